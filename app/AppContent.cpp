/*
 * Locates the bundled content under a folder fixed at build time and loads its PNG files as
 * textures. Apart from BlankSheet, which keeps its texture, the loaders read their files again on
 * each call, so callers should hold on to the result.
 */
#include "app/AppContent.h"

#include <algorithm>
#include <system_error>

#include "artwork/ArtworkThumbnail.h"
#include "artwork/PageCatalog.h"

namespace app {
namespace {

constexpr const char* kBlankSheetName = "blank_sheet";

}  // namespace

std::filesystem::path ContentDir() {
    return TINTWELL_CONTENT_DIR;
}

std::vector<ColoringPage> LoadPages() {
    return LoadColoringPages(ContentDir());
}

engine::TextureHandle BlankSheetThumbnail() {
    engine::TextureHandle sheet =
        LoadPngTexture(ContentDir() / "thumbs" / "blank_sheet.png", kBlankSheetName);
    if (!sheet) return sheet;
    // Shown on white paper, as the canvas shows it.
    std::vector<uint8_t> paper(sheet->RawData().size(), 255);
    // The paper starts with every byte at 255, which is opaque white, and the drawing is laid over
    // it.
    DrawOver(paper, sheet->RawData());
    sheet->LoadRawTextureData(paper);
    sheet->Apply();
    return sheet;
}

engine::TextureHandle BlankSheet() {
    // Decoded once: every painting scene asks for it.
    static const engine::TextureHandle sheet =
        LoadPngTexture(ContentDir() / "pages" / "blank_sheet.png", kBlankSheetName);
    return sheet;
}

// The frame is measured from the top but UVs from the bottom. With a sheet 100 high and a frame at
// top 10, height 60, bottom is 30 and the rectangle starts at 0.3.
engine::Rect PageFrameUv() {
    constexpr float sheet[] = {TINTWELL_PAGE_SHEET};
    constexpr float frame[] = {TINTWELL_PAGE_FRAME};  // left, top, width, height
    const float bottom = sheet[1] - frame[1] - frame[3];
    return {frame[0] / sheet[0], bottom / sheet[1], frame[2] / sheet[0], frame[3] / sheet[1]};
}

engine::TextureHandle MenuPicture(const char* name) {
    return LoadPngTexture(ContentDir() / "ui" / (std::string(name) + ".png"), name);
}

engine::TextureHandle ToolPicture(const char* name) {
    return LoadPngTexture(ContentDir() / "icons" / (std::string(name) + ".png"), name);
}

// A missing folder gives an empty list, and a picture that fails to load is left out.
std::vector<engine::TextureHandle> ContentPictures(const char* folder) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(ContentDir() / folder, error))
        if (entry.path().extension() == ".png") files.push_back(entry.path());
    // Directory order is unspecified; sorting keeps the pictures in a fixed order.
    std::sort(files.begin(), files.end());
    std::vector<engine::TextureHandle> pictures;
    for (const auto& file : files)
        if (engine::TextureHandle picture = LoadPngTexture(file, file.stem().string()))
            pictures.push_back(std::move(picture));
    return pictures;
}

}  // namespace app
