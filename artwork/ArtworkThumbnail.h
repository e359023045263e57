#pragma once

#include <cstdint>
#include <future>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/io/Png.h"

namespace artwork {

// Pictures for the gallery thumbnails, made from the stored artwork text.
// Buffers keep the canvas layout (row 0 at the bottom).

// Each target pixel is the alpha-weighted mean of the source pixels it covers
// (the nearest source pixel when enlarging). Any sizes; an empty source or
// target size gives a transparent image of the target size.
engine::RgbaImage ScalePicture(const engine::RgbaImage& source, int width, int height);

// Draws `top` over `base` (both width * height * 4 bytes, straight alpha).
// Buffers of different sizes leave `base` unchanged.
void DrawOver(std::span<uint8_t> base, std::span<const uint8_t> top);

// What a thumbnail decode reads: a page's artwork, or the small picture of
// its stickers (within kStickerPictureLimits).
enum class ThumbnailKind { Artwork, Stickers };

// Base64 text of a PNG to a picture of width x height; nullopt when the text
// is not valid Base64 or not a decodable PNG within the kind's limits.
std::optional<engine::RgbaImage> DecodeThumbnail(std::string_view text, int width, int height,
                                                 ThumbnailKind kind = ThumbnailKind::Artwork);

// Thumbnails of each kind decoding at the same time, at most. Memory is held
// elsewhere (rows stream into the sums; a whole interlaced picture waits for
// the PNG reader's budget), so this bounds busy threads: six open a full
// gallery in about 65 ms where three took 101. The stickers' pictures have
// lanes of their own: small by their limits, they never wait behind the
// pages' artwork.
inline constexpr int kThumbnailDecodesAtOnce = 6;

// DecodeThumbnail on a worker thread, so that a gallery's thumbnails decode
// side by side while the menu keeps drawing. Dropping one mid-decode does not
// wait for the decode. A copy starts empty.
class ThumbnailDecode {
public:
    ThumbnailDecode() = default;
    ThumbnailDecode(const ThumbnailDecode&) {}
    ThumbnailDecode& operator=(const ThumbnailDecode&) { return *this; }
    ThumbnailDecode(ThumbnailDecode&&) = default;
    ThumbnailDecode& operator=(ThumbnailDecode&&) = default;

    void Start(std::string text, int width, int height,
               ThumbnailKind kind = ThumbnailKind::Artwork);
    bool Pending() const { return result_.valid(); }
    // The result once the work has finished (it is then no longer pending).
    std::optional<std::optional<engine::RgbaImage>> TakeIfDone();
    // Waits for the work and returns its result.
    std::optional<engine::RgbaImage> Wait();

private:
    std::future<std::optional<engine::RgbaImage>> result_;
};

}  // namespace artwork
