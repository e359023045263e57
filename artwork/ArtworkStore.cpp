/*
 * Turns canvas textures into Base64 PNG text for the settings store, and such text back into
 * pixels or textures. Saving goes from StoreImageText through EncodeText, as a background task, to
 * a pending entry in the store. Loading goes from ImageFromText through DecodeStoredPicture to
 * DecodeImageText, which feeds a WholePicture sink. PNG rows run from the top and the canvas
 * buffer from the bottom, so both directions convert the order.
 */
#include "artwork/ArtworkStore.h"

#include <algorithm>
#include <future>
#include <new>

#include "engine/core/Log.h"
#include "engine/io/Background.h"
#include "engine/io/Base64.h"
#include "engine/io/Png.h"
#include "engine/io/Prefs.h"
#include "engine/io/SettingsStore.h"

namespace artwork {
namespace {

// The canvas never exceeds 4096 x 4096; anything larger is not ours.
constexpr engine::PngLimits kCanvasLimits{4096, 4096, size_t(4096) * 4096 * 4};

// Logs from whichever thread it runs on (the log is guarded).
std::optional<std::string> EncodeText(const engine::Texture2D& image) {
    // Running out of memory ends as nullopt just like a failed encoding, so callers have one kind
    // of failure to handle.
    try {
        auto png = engine::EncodePng(image.RawData(), image.Width(), image.Height(),
                                     engine::RowOrder::BottomFirst, engine::PngSpeed::Fast);
        if (!png) {
            engine::Log::Error("Could not encode " + image.Name() + ": " + png.error());
            return std::nullopt;
        }
        return engine::EncodeBase64(*png);
    } catch (const std::bad_alloc&) {
        engine::Log::Error("Could not encode " + image.Name() + ": out of memory");
        return std::nullopt;
    }
}

}  // namespace

std::string ImageText(const engine::Texture2D& image) {
    return EncodeText(image).value_or(std::string());
}

bool DecodeImageText(std::string_view text, engine::PngRowSink& sink) {
    return DecodeImageText(text, sink, kCanvasLimits);
}

bool DecodeImageText(std::string_view text, engine::PngRowSink& sink,
                     const engine::PngLimits& limits) {
    // The smaller bound wins on each count, so a caller can tighten the canvas limits but not
    // loosen them: a width of 1024 stays 1024, while 8192 would become 4096.
    const engine::PngLimits within{std::min(limits.maxWidth, kCanvasLimits.maxWidth),
                                   std::min(limits.maxHeight, kCanvasLimits.maxHeight),
                                   std::min(limits.maxDecodedBytes, kCanvasLimits.maxDecodedBytes)};
    auto png = engine::DecodeBase64(text);
    return png && engine::DecodePngRows(*png, sink, within);
}

namespace {

// Collects the picture in the canvas's row order (bottom row first).
class WholePicture final : public engine::PngRowSink {
public:
    bool Begin(int width, int height) override {
        image.width = width;
        image.height = height;
        return true;
    }
    void Row(int y, const uint8_t* rgba) override {
        // Allocated at the first row: a picture that comes whole needs no second buffer.
        if (image.pixels.empty()) image.pixels.assign(size_t(image.width) * image.height * 4, 0);
        const size_t bytes = size_t(image.width) * 4;
        // y counts from the top, so in a picture 3 rows high row 0 lands in buffer row 2 and row 2
        // in buffer row 0.
        std::copy(rgba, rgba + bytes, &image.pixels[size_t(image.height - 1 - y) * bytes]);
    }
    std::optional<engine::RowOrder> WholeImageOrder() const override {
        return engine::RowOrder::BottomFirst;
    }
    void Whole(engine::RgbaImage whole) override { image = std::move(whole); }

    engine::RgbaImage image;
};

}  // namespace

std::optional<engine::RgbaImage> DecodeStoredPicture(std::string_view text) {
    if (text.empty()) return std::nullopt;
    WholePicture picture;
    try {
        if (!DecodeImageText(text, picture)) return std::nullopt;
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
    // A member is not moved implicitly on return; without std::move the pixels, up to 4096 * 4096
    // * 4 bytes (64 MiB), would be copied.
    return std::move(picture.image);
}

engine::TextureHandle ImageFromText(std::string_view text, std::string name) {
    std::optional<engine::RgbaImage> picture = DecodeStoredPicture(text);
    if (!picture) return nullptr;
    engine::RgbaImage& decoded = *picture;
    auto texture = engine::Texture2D::Create(decoded.width, decoded.height, std::move(name));
    texture->LoadRawTextureData(decoded.pixels);
    texture->Apply();
    return texture;
}

void StoreImageText(std::string_view key, engine::TextureHandle image) {
    if (!image) return;
    // Without a thread to spare this encodes here.
    auto text = engine::RunInBackground([image] { return EncodeText(*image); }).share();
    // The task holds its own copy of the handle and the shared future can be read more than once,
    // so the text can still be delivered after this call returns.
    engine::Prefs::Current().SetStringLater(key, std::move(text));
}

std::string StoredText(std::string_view key) {
    return engine::Prefs::GetString(key);
}

}  // namespace artwork
