#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/io/Png.h"
#include "engine/render/Texture2D.h"

namespace artwork {

// The blank-canvas image's key.
inline constexpr std::string_view kCleanCanvasKey = "Clean Canvas";

// Stored image text: the Base64 of an 8-bit RGBA PNG showing the picture
// upright (the buffer's bottom row is the PNG's last row). The encoder is
// deterministic: the same pixels always give the same text, which is how the
// gallery recognises a blank canvas. Empty when it cannot be encoded (logged).
std::string ImageText(const engine::Texture2D& image);

// The one rule for reading stored image text, for the page and the gallery
// alike: strict Base64 of a PNG that decodes whole, no larger than a canvas.
// Feeds the picture to `sink`; false (and nothing logged) when the text breaks
// the rule.
bool DecodeImageText(std::string_view text, engine::PngRowSink& sink);
// The same for a picture that must also keep within `limits`.
bool DecodeImageText(std::string_view text, engine::PngRowSink& sink,
                     const engine::PngLimits& limits);

// A stored image text (a page's artwork, its stickers' picture) whole, in the
// canvas layout; nullopt when the text is empty, breaks the stored-image rule
// (DecodeImageText) or does not fit in memory. Safe on any thread.
std::optional<engine::RgbaImage> DecodeStoredPicture(std::string_view text);

// The picture of a stored image text as a new texture named `name`, or nullptr
// when DecodeImageText refuses it (nothing logged: the caller says what it was
// reading).
engine::TextureHandle ImageFromText(std::string_view text, std::string name);

// Writes the image text of `image` under `key` in the current settings store.
// The encoding runs off the main thread; from this call on a read of the key
// waits for it and sees the new text, and the store's Save() (background,
// quit) waits for it too. The store commits it with the first frame end after
// it is made. The caller must not change `image` afterwards.
void StoreImageText(std::string_view key, engine::TextureHandle image);

// "Sticker Picture" + artwork key: the page's stickers as the menu's
// thumbnails show them, a picture of the page (a quarter of its size in each
// direction) clear but for the stickers, as stored image text. Written beside
// the stickers at every save; removed while the page has none.
inline std::string StickerPictureKey(std::string_view artworkKey) {
    return std::string("Sticker Picture").append(artworkKey);
}
// No stickers' picture is larger than a quarter of the largest canvas.
inline constexpr engine::PngLimits kStickerPictureLimits{1024, 1024, size_t(1024) * 1024 * 4};

// The stored text under key; empty when missing (or not a string).
std::string StoredText(std::string_view key);

}  // namespace artwork
