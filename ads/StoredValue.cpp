#include "ads/StoredValue.h"

#include "engine/core/Log.h"
#include "engine/io/Base64.h"
#include "engine/io/Png.h"
#include "engine/io/Prefs.h"

using engine::Prefs;

bool StoredBool::Get() const {
    return Prefs::GetBool(key);
}
void StoredBool::Set(bool value) const {
    Prefs::SetBool(key, value);
}
int StoredInt::Get() const {
    return Prefs::GetInt(key);
}
void StoredInt::Set(int value) const {
    Prefs::SetInt(key, value);
}
float StoredFloat::Get() const {
    return Prefs::GetFloat(key);
}
void StoredFloat::Set(float value) const {
    Prefs::SetFloat(key, value);
}
std::string StoredString::Get() const {
    return Prefs::GetString(key);
}
void StoredString::Set(std::string value) const {
    Prefs::SetString(key, std::move(value));
}
std::string StoredOptionalString::Get() const {
    return Prefs::GetString(key);
}

void StoredOptionalString::Set(std::optional<std::string> value) const {
    if (value)
        Prefs::SetString(key, std::move(*value));
    else if (writesNull)
        Prefs::SetString(key, "");
}

engine::TextureHandle StoredImage::Get() const {
    const std::string text = Prefs::GetString(key);
    if (text.empty()) return nullptr;
    engine::Result<std::vector<uint8_t>> bytes = engine::DecodeBase64(text);
    if (!bytes) {
        engine::Log::Warning(std::string("The stored image \"") + key + "\" is not Base64");
        return nullptr;
    }
    engine::Result<engine::RgbaImage> image =
        engine::DecodePng(*bytes, engine::RowOrder::BottomFirst, limits);
    if (!image) return nullptr;
    auto texture = engine::Texture2D::Create(image->width, image->height, key);
    texture->LoadRawTextureData(image->pixels);
    texture->Apply();
    return texture;
}

namespace {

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

bool StoredImage::IsStored() const {
    return !Prefs::GetString(key).empty();
}

engine::TextureHandle StoredImage::GetForShowing() const {
    const std::string text = Prefs::GetString(key);
    if (text.empty()) return nullptr;
    engine::Result<std::vector<uint8_t>> bytes = engine::DecodeBase64(text);
    PictureSize size;
    if (!bytes || !engine::DecodePngRows(*bytes, size, limits) || size.width <= 0) {
        engine::Log::Warning(std::string("The stored image \"") + key +
                             "\" is not a picture within its limits");
        return nullptr;
    }
    auto texture = engine::Texture2D::Create(size.width, size.height, key);
    texture->KeepPixelsOnlyOnHost([key = std::string(key), limits = limits] {
        // What is stored then: a newer picture of another size reads as see-through.
        const auto again = engine::DecodeBase64(Prefs::GetString(key));
        if (!again) return std::vector<uint8_t>{};
        auto image = engine::DecodePngQuietly(*again, engine::RowOrder::BottomFirst, limits);
        return image ? std::move(image->pixels) : std::vector<uint8_t>{};
    });
    return texture;
}

void StoredImage::Set(const engine::TextureHandle& texture) const {
    if (!texture) return;
    engine::Result<std::vector<uint8_t>> png =
        engine::EncodePng(texture->RawData(), texture->Width(), texture->Height(),
                          engine::RowOrder::BottomFirst, engine::PngSpeed::Small);
    if (!png) {
        engine::Log::Warning(std::string("The image for \"") + key + "\" could not be encoded");
        return;
    }
    Prefs::SetString(key, engine::EncodeBase64(*png));
}

void StoredImage::SetText(std::string base64Png) const {
    Prefs::SetString(key, std::move(base64Png));
}

void StoredImage::Delete() const {
    Prefs::DeleteKey(key);
}

std::string IndexedKey(const char* base, int index) {
    return base + std::to_string(index);
}
