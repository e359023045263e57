#include "artwork/ArtworkStore.h"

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

engine::TextureHandle ImageFromText(std::string_view text, std::string name) {
    auto png = engine::DecodeBase64(text);
    if (!png) return nullptr;
    auto decoded = engine::DecodePngQuietly(*png, engine::RowOrder::BottomFirst, kCanvasLimits);
    if (!decoded) return nullptr;
    auto texture = engine::Texture2D::Create(decoded->width, decoded->height, std::move(name));
    texture->LoadRawTextureData(decoded->pixels);
    texture->Apply();
    return texture;
}

void StoreImageText(std::string_view key, engine::TextureHandle image) {
    if (!image) return;
    // Without a thread to spare this encodes here.
    auto text = engine::RunInBackground([image] { return EncodeText(*image); }).share();
    engine::Prefs::Current().SetStringLater(key, std::move(text));
}

std::string StoredText(std::string_view key) {
    return engine::Prefs::GetString(key);
}

}  // namespace artwork
