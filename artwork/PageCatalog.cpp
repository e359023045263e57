#include "artwork/PageCatalog.h"

#include <fstream>
#include <iterator>
#include <optional>

#include "engine/core/Log.h"
#include "engine/io/Png.h"

namespace artwork {

namespace {

std::optional<engine::RgbaImage> ReadPngPicture(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    if (!in.good() && !in.eof()) bytes.clear();
    if (bytes.empty()) {
        engine::Log::Warning("Could not read the picture " + file.string());
        return std::nullopt;
    }
    auto image = engine::DecodePng(bytes, engine::RowOrder::BottomFirst);
    if (!image) {
        engine::Log::Warning("Could not decode the picture " + file.string());
        return std::nullopt;
    }
    return std::move(*image);
}

}  // namespace

engine::TextureHandle LoadPngTexture(const std::filesystem::path& file, const std::string& name) {
    std::optional<engine::RgbaImage> image = ReadPngPicture(file);
    if (!image) return nullptr;
    auto texture = engine::Texture2D::Create(image->width, image->height, name);
    texture->LoadRawTextureData(image->pixels);
    texture->Apply();
    return texture;
}

engine::TextureHandle LoadDrawOnlyPngTexture(const std::filesystem::path& file,
                                             const std::string& name) {
    engine::TextureHandle texture = LoadPngTexture(file, name);
    if (!texture) return texture;
    texture->KeepPixelsOnlyOnHost([file]() -> std::vector<uint8_t> {
        std::optional<engine::RgbaImage> image = ReadPngPicture(file);
        return image ? std::move(image->pixels) : std::vector<uint8_t>{};
    });
    return texture;
}

std::vector<std::string> ReadPageList(const std::filesystem::path& file) {
    std::vector<std::string> names;
    std::ifstream in(file);
    if (!in) {
        engine::Log::Warning("Could not read the page list " + file.string());
        return names;
    }
    for (std::string line; std::getline(in, line);) {
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
        if (!line.empty()) names.push_back(line);
    }
    return names;
}

std::vector<ColoringPage> LoadColoringPages(const std::filesystem::path& contentDir) {
    std::vector<ColoringPage> pages;
    for (const std::string& name : ReadPageList(contentDir / "pages" / "pages.txt")) {
        ColoringPage page;
        page.name = name;
        page.thumbnail = LoadPngTexture(contentDir / "thumbs" / (name + ".png"), name);
        const std::filesystem::path outline = contentDir / "pages" / (name + ".png");
        page.loadOutline = [outline, name] { return LoadPngTexture(outline, name); };
        pages.push_back(std::move(page));
    }
    return pages;
}

}  // namespace artwork
