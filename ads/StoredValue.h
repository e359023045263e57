#pragma once

#include <optional>
#include <string>

#include "engine/io/Png.h"
#include "engine/render/Texture2D.h"

// One settings-store entry of the ads library, read and written with no
// caching: every Get goes to the store. Booleans are the texts "True" and
// "False" read back in any casing (missing reads false); numbers read 0 and
// strings empty when missing.
struct StoredBool {
    const char* key;
    bool Get() const;
    void Set(bool value) const;
};

struct StoredInt {
    const char* key;
    int Get() const;
    void Set(int value) const;
};

struct StoredFloat {
    const char* key;
    float Get() const;
    void Set(float value) const;
};

struct StoredString {
    const char* key;
    std::string Get() const;
    void Set(std::string value) const;
};

// A string that a document may leave out: nullopt is not written, unless the
// entry writes null as an empty text (writesNull).
struct StoredOptionalString {
    const char* key;
    bool writesNull = false;
    std::string Get() const;
    void Set(std::optional<std::string> value) const;
};

// A picture kept as the Base64 text of an RGBA PNG, within `limits`. Get
// decodes it into a new texture (nullptr when missing, empty, unreadable or
// past the limits); Set of nullptr stores nothing. A picture that is only
// shown comes from PromotionPictures, decoded off the main thread; writing
// or deleting the entry tells it.
struct StoredImage {
    const char* key;
    engine::PngLimits limits = {};
    engine::TextureHandle Get() const;
    bool IsStored() const;
    void Set(const engine::TextureHandle& texture) const;
    // Stores text already made (see DownloadedImage.h).
    void SetText(std::string base64Png) const;
    void Delete() const;
};

// Entries of one list item: the base key followed by the index in decimal.
std::string IndexedKey(const char* base, int index);
