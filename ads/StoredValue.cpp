/*
 * Carries typed entries to and from the Prefs store, which is the one place their values live. The
 * simple types pass straight through to the matching Prefs call. StoredImage adds a pipeline:
 * texture to PNG to Base64 on writing, and the reverse on reading. Its writers also tell
 * PromotionPictures to forget the key once the store has changed.
 */
#include "ads/StoredValue.h"

#include "ads/PromotionPictures.h"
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

// An empty text is a value and is written; nullopt writes only where writesNull is set.
void StoredOptionalString::Set(std::optional<std::string> value) const {
    if (value)
        Prefs::SetString(key, std::move(*value));
    else if (writesNull)
        Prefs::SetString(key, "");
}

// Each call decodes again and makes a new texture, so a caller that needs it repeatedly should
// keep the handle.
engine::TextureHandle StoredImage::Get() const {
    const std::string text = Prefs::GetString(key);
    if (text.empty()) return nullptr;
    engine::Result<std::vector<uint8_t>> bytes = engine::DecodeBase64(text);
    if (!bytes) {
        engine::Log::Warning(std::string("The stored image \"") + key + "\" is not Base64");
        return nullptr;
    }
    // The row order must match the one in Set, or pictures come back upside down.
    engine::Result<engine::RgbaImage> image =
        engine::DecodePng(*bytes, engine::RowOrder::BottomFirst, limits);
    if (!image) return nullptr;
    auto texture = engine::Texture2D::Create(image->width, image->height, key);
    texture->LoadRawTextureData(image->pixels);
    texture->Apply();
    return texture;
}

// Tests for text, not for a picture: a damaged entry counts as stored although Get returns
// nullptr.
bool StoredImage::IsStored() const {
    return !Prefs::GetString(key).empty();
}

void StoredImage::Set(const engine::TextureHandle& texture) const {
    if (!texture) return;
    engine::Result<std::vector<uint8_t>> png =
        engine::EncodePng(texture->RawData(), texture->Width(), texture->Height(),
                          engine::RowOrder::BottomFirst, engine::PngSpeed::Small);
    // Leaving here keeps the earlier picture, both in the store and in PromotionPictures.
    if (!png) {
        engine::Log::Warning(std::string("The image for \"") + key + "\" could not be encoded");
        return;
    }
    Prefs::SetString(key, engine::EncodeBase64(*png));
    PromotionPictures::Forget(key);
}

void StoredImage::SetText(std::string base64Png) const {
    Prefs::SetString(key, std::move(base64Png));
    PromotionPictures::Forget(key);
}

void StoredImage::Delete() const {
    Prefs::DeleteKey(key);
    PromotionPictures::Forget(key);
}

// No separator is added: "Url Of AdsPromoteManager" with index 2 gives "Url Of
// AdsPromoteManager2".
std::string IndexedKey(const char* base, int index) {
    return base + std::to_string(index);
}
