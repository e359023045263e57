/*
 * Reads PNG files and the page list into the pictures, textures and pages the galleries use. Both
 * full loads and draw-only loads start from the same byte reader, which logs its own warning, so
 * callers only warn about decoding. Failures come back as an empty result, and a page whose
 * pictures are missing still keeps its place in the list.
 */
#include "artwork/PageCatalog.h"

#include <fstream>
#include <iterator>
#include <optional>

#include "engine/core/Log.h"
#include "engine/io/Png.h"

namespace artwork {

namespace {

std::optional<std::vector<uint8_t>> ReadPictureFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    if (!in.good() && !in.eof()) bytes.clear();
    // An empty file counts as unreadable, so a caller that gets bytes has at least one.
    if (bytes.empty()) {
        engine::Log::Warning("Could not read the picture " + file.string());
        return std::nullopt;
    }
    return bytes;
}

void WarnUndecodable(const std::filesystem::path& file) {
    engine::Log::Warning("Could not decode the picture " + file.string());
}

// Stops the decode at the header: only the picture's size is wanted.
struct PictureSize final : engine::PngRowSink {
    int width = 0, height = 0;
    bool Begin(int w, int h) override {
        width = w;
        height = h;
        return false;
    }
    void Row(int, const uint8_t*) override {}
};

}  // namespace

std::optional<engine::RgbaImage> ReadPngPicture(const std::filesystem::path& file) {
    std::optional<std::vector<uint8_t>> bytes = ReadPictureFile(file);
    if (!bytes) return std::nullopt;
    auto image = engine::DecodePng(*bytes, engine::RowOrder::BottomFirst);
    if (!image) {
        WarnUndecodable(file);
        return std::nullopt;
    }
    return std::move(*image);
}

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
    // Only the header now: the pixels are decoded when the renderer first needs them.
    std::optional<std::vector<uint8_t>> bytes = ReadPictureFile(file);
    if (!bytes) return nullptr;
    PictureSize size;
    // The size stays 0 x 0 if the decoder never reaches Begin, so the size test also catches a
    // header that was not delivered.
    if (!engine::DecodePngRows(*bytes, size) || size.width <= 0 || size.height <= 0) {
        WarnUndecodable(file);
        return nullptr;
    }
    auto texture = engine::Texture2D::Create(size.width, size.height, name);
    // The path is captured by value because the texture keeps this function after the call
    // returns. A failed read gives an empty vector, with the warning logged by ReadPngPicture.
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
    // Only trailing carriage returns and spaces are cut: "page_a \r" becomes "page_a", while
    // leading spaces stay part of the name. A line of nothing but spaces ends up empty and is
    // skipped.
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
        // May be null when the file is missing; the page is added all the same, so positions keep
        // matching the list.
        page.thumbnail = LoadPngTexture(contentDir / "thumbs" / (name + ".png"), name);
        const std::filesystem::path outline = contentDir / "pages" / (name + ".png");
        // Copies of the path and name are captured, since both loop variables are gone by the time
        // the outline is opened.
        page.loadOutline = [outline, name] { return LoadPngTexture(outline, name); };
        pages.push_back(std::move(page));
    }
    return pages;
}

}  // namespace artwork
