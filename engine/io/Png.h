#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/io/Result.h"

namespace engine {

// 8-bit RGBA pixels, width * height * 4 bytes, in the row order the caller chose.
struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;
};

// Which buffer row holds the top of the picture. The canvas keeps row 0 at the
// bottom; a PNG file always starts at the top.
enum class RowOrder { TopFirst, BottomFirst };

// Checked against the header before any pixel memory is allocated.
struct PngLimits {
    int maxWidth = 8192;
    int maxHeight = 8192;
    size_t maxDecodedBytes = size_t(128) << 20;  // RGBA8 output
};

// Fast: what artwork saves use (Sub filter, fastest zlib level, row bands
// compressed in parallel). Small: for exports (every filter, level 9).
// Both are deterministic: the same pixels give the same bytes on any machine.
enum class PngSpeed { Fast, Small };

// Any PNG (grey, palette, truecolour, with or without alpha, 1 to 16 bits,
// interlaced) to RGBA8. Truncated, corrupt, oversized or non-PNG data gives an
// error and one logged line; there is never a partial image.
Result<RgbaImage> DecodePng(std::span<const uint8_t> data, RowOrder order,
                            const PngLimits& limits = {});

// Takes a PNG's rows one at a time from DecodePngRows.
class PngRowSink {
public:
    virtual ~PngRowSink() = default;
    // The picture's size, before any row; returning false stops the decode.
    virtual bool Begin(int width, int height) = 0;
    // Row y (0 is the top) as width * 4 RGBA8 bytes; rows come top to bottom.
    virtual void Row(int y, const uint8_t* rgba) = 0;
    // A sink that keeps the whole picture anyway may take it in one piece, in
    // the row order it names: our own artwork files then decode on several
    // threads. After Begin, either Whole or the rows arrive.
    virtual std::optional<RowOrder> WholeImageOrder() const { return std::nullopt; }
    virtual void Whole(RgbaImage) {}
};

// Decodes like DecodePngWithLibrary without holding the whole picture (an
// interlaced file is decoded whole first). On failure: false and no further
// rows; nothing is logged, the caller reports it in its own words. A sink that
// stops at Begin is no failure.
bool DecodePngRows(std::span<const uint8_t> data, PngRowSink& sink, const PngLimits& limits = {});

// RGBA8 pixels (width * height * 4 bytes in the given row order) to PNG bytes.
Result<std::vector<uint8_t>> EncodePng(std::span<const uint8_t> rgba, int width, int height,
                                       RowOrder order, PngSpeed speed);

// The same pixels as a 24-bit RGB PNG: the alpha bytes are left out (screen
// captures, whose alpha means nothing). Fast is libpng with the Sub filter and
// the fastest zlib level, Small as for EncodePng.
Result<std::vector<uint8_t>> EncodePngRgb(std::span<const uint8_t> rgba, int width, int height,
                                          RowOrder order, PngSpeed speed);

// DecodePng without the logged line, for callers that report the failure in
// their own words.
Result<RgbaImage> DecodePngQuietly(std::span<const uint8_t> data, RowOrder order,
                                   const PngLimits& limits = {});

// The libpng decoder alone, without the fast path for our own artwork files;
// for tests that compare the two.
Result<RgbaImage> DecodePngWithLibrary(std::span<const uint8_t> data, RowOrder order,
                                       const PngLimits& limits = {});

// Exposed for the benchmark that compares the fast setting with the library's
// own default compression and filtering.
Result<std::vector<uint8_t>> EncodePngWithLibraryDefaults(std::span<const uint8_t> rgba, int width,
                                                          int height, RowOrder order);

}  // namespace engine
