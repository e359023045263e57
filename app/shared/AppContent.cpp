/*
 * Locates the content folder and loads pages, pictures and the ads settings from it. ContentDir
 * settles the folder on first use, and the loaders build their paths on its answer. Most picture
 * functions call LoadPngTexture each time and hand the result to the caller, while BlankSheet
 * shares one texture among its current holders.
 */
#include "app/shared/AppContent.h"

#include <algorithm>
#include <memory>
#include <string>
#include <system_error>

#include "artwork/ArtworkThumbnail.h"
#include "artwork/PageCatalog.h"
#include "engine/core/Log.h"
#include "engine/io/ContentFolder.h"
#include "engine/io/DataPaths.h"

namespace app {
std::filesystem::path ContentDir() {
    // The static runs the search once, so a failed search is also logged once and its fallback
    // kept until the program ends.
    static const std::filesystem::path folder = [] {
        const auto candidates =
            engine::ContentFolderCandidates(engine::ProgramFolder(), engine::kAppFolderName);
        if (auto found = engine::FindContentFolder(candidates, "pages/pages.txt")) return *found;
        std::string places;
        for (const auto& candidate : candidates) places += " " + candidate.string();
        engine::Log::Error("The app's pictures are missing: none in" + places);
        // Needs at least one candidate, as front() on an empty list is undefined.
        return candidates.front();
    }();
    return folder;
}

std::vector<ColoringPage> LoadPages() {
    return artwork::LoadColoringPages(ContentDir());
}

engine::TextureHandle BlankSheetThumbnail() {
    engine::TextureHandle sheet =
        artwork::LoadPngTexture(ContentDir() / "thumbs" / "blank_sheet.png", kBlankSheetName);
    if (!sheet) return sheet;
    // Shown on white paper, as the canvas shows it.
    std::vector<uint8_t> paper(sheet->RawData().size(), 255);
    // `paper` starts as opaque white with exactly the texture's byte count, so the blended result
    // can be loaded back in its place.
    artwork::DrawOver(paper, sheet->RawData());
    sheet->LoadRawTextureData(paper);
    sheet->Apply();
    return sheet;
}

engine::TextureHandle BlankSheet() {
    // Shared while a screen holds it, then freed like a page's outline: a
    // full-size sheet kept for good would weigh on every other page.
    static std::weak_ptr<engine::Texture2D> held;
    // Null on the first call and again once the last holder has let go; the file is then loaded
    // anew.
    engine::TextureHandle sheet = held.lock();
    if (!sheet) {
        sheet =
            artwork::LoadPngTexture(ContentDir() / "pages" / "blank_sheet.png", kBlankSheetName);
        held = sheet;
    }
    return sheet;
}

// The frame is measured from the top but UVs from the bottom, so the rows are flipped: a 1000 x
// 800 sheet with frame 100, 200, 500, 300 has bottom 300 and gives 0.1, 0.375, 0.5, 0.375.
engine::Rect PageFrameUv() {
    constexpr float sheet[] = {TINTWELL_PAGE_SHEET};
    constexpr float frame[] = {TINTWELL_PAGE_FRAME};  // left, top, width, height
    const float bottom = sheet[1] - frame[1] - frame[3];
    return {frame[0] / sheet[0], bottom / sheet[1], frame[2] / sheet[0], frame[3] / sheet[1]};
}

engine::TextureHandle MenuPicture(const char* name) {
    return artwork::LoadPngTexture(ContentDir() / "ui" / (std::string(name) + ".png"), name);
}

engine::TextureHandle ToolPicture(const char* name) {
    return artwork::LoadPngTexture(ContentDir() / "icons" / (std::string(name) + ".png"), name);
}

std::vector<engine::TextureHandle> ContentPictures(const char* folder) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    // With the error code, a folder that cannot be opened yields no entries instead of throwing,
    // and the result is empty.
    for (const auto& entry : std::filesystem::directory_iterator(ContentDir() / folder, error))
        if (entry.path().extension() == ".png") files.push_back(entry.path());
    // Directory order is unspecified; sorting gives each picture a stable index as long as the
    // files stay the same.
    std::sort(files.begin(), files.end());
    std::vector<engine::TextureHandle> pictures;
    for (const auto& file : files)
        if (engine::TextureHandle picture = artwork::LoadPngTexture(file, file.stem().string()))
            pictures.push_back(std::move(picture));
    return pictures;
}

const AdsAccount& AdsAccountSettings() {
    static const AdsAccount account = ReadAdsAccount(ContentDir() / "ads" / "account.json");
    return account;
}

}  // namespace app
