/*
 * Tests the PNG encoder and decoder with round trips, files built by hand and damaged files.
 * WriteRaw drives libpng directly to make layouts such as palette or 16-bit grey, while helpers
 * like Chunks, ChunkBytes and WithDeclaredSize take finished files apart or build and patch chunks
 * with matching CRCs. Most pictures come from DistinctPixels, whose varied values make a swapped
 * row or channel visible. Bad input goes through ExpectRejected, which ties the returned error to
 * the logged line.
 */
#include "engine/io/Png.h"

#include <png.h>
#include <zlib.h>

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "testsupport/RefusingThreads.h"

namespace engine {
namespace {

using Bytes = std::vector<uint8_t>;

// A PNG written directly with libpng in any layout, to feed the decoder.
struct RawPng {
    // The height follows from the number of rows. Each row must already hold width pixels packed
    // at the given depth and rounded up to whole bytes, because libpng reads that many from it.
    RawPng(int width, int colorType, int bitDepth, std::vector<Bytes> rows)
        : width(width),
          height(int(rows.size())),
          colorType(colorType),
          bitDepth(bitDepth),
          rows(std::move(rows)) {}
    // Returns a changed copy, so a table of cases can build its picture in one expression. The
    // alpha list may be shorter than the palette; colours beyond its end are opaque.
    RawPng WithPalette(std::vector<png_color> colors, Bytes alpha = {}) const {
        RawPng copy = *this;
        copy.palette = std::move(colors);
        copy.paletteAlpha = std::move(alpha);
        return copy;
    }
    // The same key structure serves both kinds of picture: libpng takes the grey value for grey
    // images and the three colours for RGB. The leading 0 is the palette index, which neither
    // uses.
    RawPng WithColorKey(png_uint_16 red, png_uint_16 green, png_uint_16 blue,
                        png_uint_16 grey) const {
        RawPng copy = *this;
        copy.colorKey = png_color_16{0, red, green, blue, grey};
        return copy;
    }

    int width, height, colorType, bitDepth;
    std::vector<Bytes> rows;  // packed as the format says, top row first
    bool interlaced = false;
    std::vector<png_color> palette;
    Bytes paletteAlpha;                    // tRNS for palette images
    std::optional<png_color_16> colorKey;  // tRNS for grey or RGB images
};

// libpng's write callback. The io pointer is the Bytes object that WriteRaw registered, so that
// object must outlive the writing.
void AppendToBytes(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<Bytes*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

// Takes its picture by value because libpng wants pointers to writable rows, palette and alpha.
// The header, palette and transparency are set before png_write_info, which writes them out ahead
// of the pixels.
Bytes WriteRaw(RawPng raw) {
    Bytes out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng reports an error by jumping back here, so this has to be set before the calls below
    // that can fail. The test is then marked as failed and gets an empty file.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        ADD_FAILURE() << "could not write the test image";
        return {};
    }
    png_set_write_fn(png, &out, AppendToBytes, nullptr);
    png_set_IHDR(png, info, raw.width, raw.height, raw.bitDepth, raw.colorType,
                 raw.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (!raw.palette.empty()) png_set_PLTE(png, info, raw.palette.data(), int(raw.palette.size()));
    if (!raw.paletteAlpha.empty()) {
        png_set_tRNS(png, info, raw.paletteAlpha.data(), int(raw.paletteAlpha.size()), nullptr);
    }
    if (raw.colorKey) png_set_tRNS(png, info, nullptr, 0, &*raw.colorKey);
    std::vector<png_bytep> rows;
    // These pointers refer to the rows inside raw, which must not be resized until the image is
    // written.
    for (Bytes& row : raw.rows) rows.push_back(row.data());
    png_write_info(png, info);
    // Handles the Adam7 passes itself, so interlaced pictures need no loop of their own.
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

// width * height pixels with distinct values in every channel, alpha included.
Bytes DistinctPixels(int width, int height) {
    Bytes pixels;
    for (int i = 0; i < width * height; ++i) {
        // The factors are odd, so a channel runs through all 256 values before it repeats. Pixel 0
        // is 0, 1, 255, 3 and pixel 1 is 7, 14, 254, 34.
        pixels.insert(pixels.end(),
                      {uint8_t(i * 7), uint8_t(i * 13 + 1), uint8_t(255 - i), uint8_t(i * 31 + 3)});
    }
    return pixels;
}

struct Chunk {
    size_t offset;  // of the length field
    size_t size;    // length + type + data + CRC
    std::string type;
};

// Walks from length field to length field, starting after the 8-byte signature. It checks neither
// CRCs nor that a chunk's data fits in the file, so it is meant for complete files.
std::vector<Chunk> Chunks(const Bytes& png) {
    std::vector<Chunk> chunks;
    // 12 bytes is the smallest chunk: length, type and CRC around no data. IEND is exactly that
    // long, so it is still listed.
    for (size_t at = 8; at + 12 <= png.size();) {
        const size_t length = size_t(png[at]) << 24 | size_t(png[at + 1]) << 16 |
                              size_t(png[at + 2]) << 8 | png[at + 3];
        chunks.push_back(
            {at, length + 12, std::string(png.begin() + at + 4, png.begin() + at + 8)});
        at += length + 12;
    }
    return chunks;
}

// Overwrites four bytes that must already exist; it never makes the buffer longer.
void PutBigEndian(Bytes& png, size_t at, uint32_t value) {
    for (int i = 0; i < 4; ++i) png[at + i] = uint8_t(value >> (24 - 8 * i));
}

// Rewrites IHDR's width and height and gives it a valid CRC again, so only the
// declared size is wrong.
Bytes WithDeclaredSize(Bytes png, uint32_t width, uint32_t height) {
    // The width follows 8 bytes of signature, 4 of length and 4 of type, hence 16, with the height
    // right after it at 20.
    PutBigEndian(png, 16, width);
    PutBigEndian(png, 20, height);
    // The CRC covers the type and the 13 data bytes, 17 from offset 12, and is stored right behind
    // them at 29.
    PutBigEndian(png, 29, uint32_t(crc32(0, png.data() + 12, 17)));
    return png;
}

// A failed encode is recorded without stopping the test, and the caller goes on with an empty
// file.
Bytes EncodeOrFail(const Bytes& pixels, int width, int height, RowOrder order, PngSpeed speed) {
    auto encoded = EncodePng(pixels, width, height, order, speed);
    EXPECT_TRUE(encoded.ok()) << encoded.error();
    return encoded.ok() ? *encoded : Bytes{};
}

TEST(Png, RoundTripsExactPixelsAtBothSpeeds) {
    const Bytes pixels = DistinctPixels(5, 3);
    for (PngSpeed speed : {PngSpeed::Fast, PngSpeed::Small}) {
        SCOPED_TRACE(speed == PngSpeed::Fast ? "fast" : "small");
        const Bytes png = EncodeOrFail(pixels, 5, 3, RowOrder::TopFirst, speed);
        auto decoded = DecodePng(png, RowOrder::TopFirst);
        ASSERT_TRUE(decoded.ok()) << decoded.error();
        EXPECT_EQ(decoded->width, 5);
        EXPECT_EQ(decoded->height, 3);
        EXPECT_EQ(decoded->pixels, pixels);
    }
}

TEST(Png, RgbEncodeLeavesTheAlphaOut) {
    Bytes pixels = DistinctPixels(5, 3);
    Bytes opaque = pixels;
    // A file without alpha decodes as opaque, so this is what must come back.
    for (size_t i = 3; i < opaque.size(); i += 4) opaque[i] = 255;
    for (PngSpeed speed : {PngSpeed::Fast, PngSpeed::Small}) {
        SCOPED_TRACE(speed == PngSpeed::Fast ? "fast" : "small");
        auto png = EncodePngRgb(pixels, 5, 3, RowOrder::BottomFirst, speed);
        ASSERT_TRUE(png.ok()) << png.error();
        // Guards the two reads below: bit depth and colour type follow the width and height, at 16
        // + 8 and the byte after.
        ASSERT_GT(png->size(), 26u);
        EXPECT_EQ((*png)[24], 8);  // bit depth
        EXPECT_EQ((*png)[25], PNG_COLOR_TYPE_RGB);
        auto decoded = DecodePng(*png, RowOrder::BottomFirst);
        ASSERT_TRUE(decoded.ok()) << decoded.error();
        EXPECT_EQ(decoded->pixels, opaque);
    }
}

// The two rows differ in colour, so a flip shows. Decoding bottom first alone would not prove
// much, since an encoder and decoder that both forgot to flip would agree; the top-first decode
// shows how the rows are really stored.
TEST(Png, BottomFirstBuffersAreStoredUpright) {
    const Bytes bottomRed = {255, 0, 0, 255}, topBlue = {0, 0, 255, 255};
    Bytes canvas = bottomRed;  // row 0 is the bottom of the picture
    canvas.insert(canvas.end(), topBlue.begin(), topBlue.end());
    const Bytes png = EncodeOrFail(canvas, 1, 2, RowOrder::BottomFirst, PngSpeed::Fast);

    auto topFirst = DecodePng(png, RowOrder::TopFirst);
    ASSERT_TRUE(topFirst.ok());
    Bytes upright = topBlue;
    upright.insert(upright.end(), bottomRed.begin(), bottomRed.end());
    EXPECT_EQ(topFirst->pixels, upright);

    auto bottomFirst = DecodePng(png, RowOrder::BottomFirst);
    ASSERT_TRUE(bottomFirst.ok());
    EXPECT_EQ(bottomFirst->pixels, canvas);
}

TEST(Png, SamePixelsGiveSameBytes) {
    const Bytes pixels = DistinctPixels(64, 48);
    // A second buffer at another address, so equal bytes can only come from equal pixels.
    const Bytes copy = pixels;
    for (PngSpeed speed : {PngSpeed::Fast, PngSpeed::Small}) {
        EXPECT_EQ(EncodeOrFail(pixels, 64, 48, RowOrder::BottomFirst, speed),
                  EncodeOrFail(copy, 64, 48, RowOrder::BottomFirst, speed));
    }
}

TEST(Png, FastPathWithoutSpareThreadsGivesTheSameBytesAndPixels) {
    const Bytes pixels = DistinctPixels(64, 48);
    // The reference is encoded before any RefusingThreads object exists.
    const Bytes threaded = EncodeOrFail(pixels, 64, 48, RowOrder::BottomFirst, PngSpeed::Fast);
    for (int allowed : {0, 1}) {
        SCOPED_TRACE(allowed);
        // Lives for one pass of the loop, so both the encode and the decode below run under it.
        testsupport::RefusingThreads refusing(allowed);
        EXPECT_EQ(EncodeOrFail(pixels, 64, 48, RowOrder::BottomFirst, PngSpeed::Fast), threaded);
        auto decoded = DecodePngQuietly(threaded, RowOrder::BottomFirst, PngLimits{});
        ASSERT_TRUE(decoded.ok()) << decoded.error();
        EXPECT_EQ(decoded->pixels, pixels);
    }
}

TEST(Png, DecodesEveryLayoutToRgba8) {
    struct Case {
        const char* name;
        RawPng raw;
        Bytes expected;
    };
    // Samples of low depth are stretched to the full range: the 4-bit values 1 and 15 become 17
    // and 255, and the bits 1, 0, 1 become 255, 0, 255. The palette row 0b00011000 holds the 2-bit
    // indices 0, 1 and 2 and then two padding bits; its alpha list has two entries, so the third
    // colour comes out with 255. Pixels equal to a transparent key keep their colour and get alpha
    // 0.
    const Case cases[] = {
        {"grey 1 bit",
         RawPng(3, PNG_COLOR_TYPE_GRAY, 1, {{0b10100000}}),
         {255, 255, 255, 255, 0, 0, 0, 255, 255, 255, 255, 255}},
        {"grey 4 bit",
         RawPng(2, PNG_COLOR_TYPE_GRAY, 4, {{0x1F}}),
         {17, 17, 17, 255, 255, 255, 255, 255}},
        {"grey 16 bit keeps the high byte",
         RawPng(1, PNG_COLOR_TYPE_GRAY, 16, {{0xAB, 0xCD}}),
         {0xAB, 0xAB, 0xAB, 255}},
        {"grey with alpha",
         RawPng(1, PNG_COLOR_TYPE_GRAY_ALPHA, 8, {{77, 128}}),
         {77, 77, 77, 128}},
        {"grey with a transparent key",
         RawPng(2, PNG_COLOR_TYPE_GRAY, 8, {{9, 10}}).WithColorKey(0, 0, 0, 9),
         {9, 9, 9, 0, 10, 10, 10, 255}},
        {"rgb without alpha", RawPng(1, PNG_COLOR_TYPE_RGB, 8, {{1, 2, 3}}), {1, 2, 3, 255}},
        {"rgb with a transparent key",
         RawPng(2, PNG_COLOR_TYPE_RGB, 8, {{1, 2, 3, 1, 2, 4}}).WithColorKey(1, 2, 3, 0),
         {1, 2, 3, 0, 1, 2, 4, 255}},
        {"rgba 16 bit",
         RawPng(1, PNG_COLOR_TYPE_RGBA, 16, {{0x10, 0x01, 0x20, 0x02, 0x30, 0x03, 0x40, 0x04}}),
         {0x10, 0x20, 0x30, 0x40}},
        {"palette with partial alpha",
         RawPng(3, PNG_COLOR_TYPE_PALETTE, 2, {{0b00011000}})
             .WithPalette({{10, 20, 30}, {200, 100, 50}, {1, 2, 3}}, {0, 128}),
         {10, 20, 30, 0, 200, 100, 50, 128, 1, 2, 3, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto decoded = DecodePng(WriteRaw(c.raw), RowOrder::TopFirst);
        ASSERT_TRUE(decoded.ok()) << decoded.error();
        EXPECT_EQ(decoded->pixels, c.expected);
    }
}

TEST(Png, DecodesInterlacedImagesLikeProgressiveOnes) {
    const int width = 9, height = 7;  // not a multiple of the 8x8 pass grid
    const Bytes pixels = DistinctPixels(width, height);
    std::vector<Bytes> rows;
    for (int y = 0; y < height; ++y) {
        // Cuts row y out of the flat buffer: 9 pixels make 36 bytes, so row 1 is bytes 36 to 71.
        rows.emplace_back(pixels.begin() + y * width * 4, pixels.begin() + (y + 1) * width * 4);
    }
    RawPng raw(width, PNG_COLOR_TYPE_RGBA, 8, rows);
    // Changes the storage order in the file only; the rows handed to WriteRaw stay in normal
    // order.
    raw.interlaced = true;
    auto decoded = DecodePng(WriteRaw(raw), RowOrder::TopFirst);
    ASSERT_TRUE(decoded.ok()) << decoded.error();
    EXPECT_EQ(decoded->pixels, pixels);
}

// Each bad input gives an error value and exactly one logged error line.
void ExpectRejected(const Bytes& data, const std::string& expectedMessage,
                    const PngLimits& limits = {}) {
    // Must exist before the decode, or the logged line would be missed.
    LogCapture capture;
    auto decoded = DecodePng(data, RowOrder::TopFirst, limits);
    // Leaves only this helper and not the calling test, which carries on with its next case.
    ASSERT_FALSE(decoded.ok());
    // Comparing the whole list checks the count as well as the text: one line, equal to the
    // returned error.
    EXPECT_EQ(capture.Messages(LogLevel::Error), std::vector<std::string>{decoded.error()});
    // An empty expectation means that the wording comes from the library and only the prefix below
    // is fixed.
    if (!expectedMessage.empty()) {
        EXPECT_EQ(decoded.error(), expectedMessage);
    }
    // Finding the prefix at position 0 makes this a starts-with check.
    EXPECT_EQ(decoded.error().rfind("Could not decode PNG image: ", 0), 0u) << decoded.error();
}

TEST(Png, RejectsDataCutAtEveryChunkBoundaryAndInsideChunks) {
    const Bytes png =
        EncodeOrFail(DistinctPixels(16, 16), 16, 16, RowOrder::TopFirst, PngSpeed::Small);
    const std::vector<Chunk> chunks = Chunks(png);
    ASSERT_EQ(chunks.front().type, "IHDR");
    ASSERT_EQ(chunks.back().type, "IEND");
    // Nothing at all, half a signature, and a signature with no chunk behind it.
    std::vector<size_t> cuts = {0, 4, 8};
    for (const Chunk& chunk : chunks) {
        cuts.push_back(chunk.offset + chunk.size);      // after the chunk
        cuts.push_back(chunk.offset + 8);               // after length and type
        cuts.push_back(chunk.offset + chunk.size - 2);  // inside the CRC
    }
    for (size_t cut : cuts) {
        // The cut after IEND is the complete file, which is valid and so must be left out.
        if (cut >= png.size()) continue;
        SCOPED_TRACE("cut at " + std::to_string(cut));
        // Below 8 bytes the signature itself is incomplete and the message is known. From 8 on the
        // file counts as a PNG and the reason depends on where it ends.
        ExpectRejected(Bytes(png.begin(), png.begin() + cut),
                       cut < 8 ? "Could not decode PNG image: not a PNG file" : "");
    }
}

TEST(Png, RejectsBrokenSizeAndChecksumData) {
    const Bytes png = EncodeOrFail(DistinctPixels(8, 8), 8, 8, RowOrder::TopFirst, PngSpeed::Fast);
    const std::vector<Chunk> chunks = Chunks(png);
    // Flips one bit in a copy, so the cases don't disturb each other or the good file.
    auto flipped = [&](size_t at) {
        Bytes copy = png;
        copy[at] ^= 0x01;
        return copy;
    };
    // The encoder's first pixel chunk comes straight after IHDR; the assertion below stops the
    // test if that changes.
    const Chunk& idat = chunks[1];
    ASSERT_EQ(idat.type, "IDAT");

    struct Case {
        const char* name;
        Bytes data;
        std::string message;  // empty: the library's own reason
    };
    // Offset 29 is the first byte of the header's CRC and 24 is the bit depth, which turns from 8
    // to 9 and no longer matches that CRC. The cases with a changed size carry a valid CRC, so
    // they must be refused for the size itself; 8193 is one above the default limit.
    const Case cases[] = {
        {"empty", {}, "Could not decode PNG image: not a PNG file"},
        {"text",
         {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd'},
         "Could not decode PNG image: not a PNG file"},
        {"IHDR CRC broken", flipped(29), ""},
        {"IHDR data changed", flipped(24), ""},
        {"IDAT CRC broken", flipped(idat.offset + idat.size - 1), ""},
        {"IDAT data changed, CRC fixed",
         [&] {
             // Lands inside the data as long as the chunk is longer than 24 bytes in all.
             Bytes copy = flipped(idat.offset + 8 + idat.size / 2);
             const size_t dataSize = idat.size - 12;
             // With the CRC made to match again, the chunk looks intact and the damage has to be
             // noticed in the compressed data.
             PutBigEndian(copy, idat.offset + 8 + dataSize,
                          uint32_t(crc32(0, copy.data() + idat.offset + 4, uInt(dataSize + 4))));
             return copy;
         }(),
         ""},
        {"zero width", WithDeclaredSize(png, 0, 8), ""},
        {"zero height", WithDeclaredSize(png, 8, 0), ""},
        {"huge declared size", WithDeclaredSize(png, 0x7FFFFFFF, 0x7FFFFFFF), ""},
        {"width above 8192", WithDeclaredSize(png, 8193, 1), ""},
        {"height above 8192", WithDeclaredSize(png, 1, 8193), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectRejected(c.data, c.message);
    }
}

TEST(Png, ChecksTheSizeLimitsBeforeDecoding) {
    const Bytes wide =
        EncodeOrFail(Bytes(8192 * 4, 200), 8192, 1, RowOrder::TopFirst, PngSpeed::Fast);
    // 8192 is exactly the default limit, so the limit itself is still allowed.
    EXPECT_TRUE(DecodePng(wide, RowOrder::TopFirst).ok());

    const Bytes png = EncodeOrFail(DistinctPixels(5, 6), 5, 6, RowOrder::TopFirst, PngSpeed::Fast);
    PngLimits limits;
    // 100 bytes, one row short of the 120 that 5 x 6 pixels need.
    limits.maxDecodedBytes = 5 * 5 * 4;
    ExpectRejected(png, "Could not decode PNG image: image of 5x6 pixels is too large", limits);
    // Exactly enough, which must be accepted.
    limits.maxDecodedBytes = 5 * 6 * 4;
    EXPECT_TRUE(DecodePng(png, RowOrder::TopFirst, limits).ok());
}

TEST(Png, EncodeRejectsAMismatchedBuffer) {
    struct Case {
        const char* name;
        size_t bytes;
        int width, height;
        const char* error;
    };
    // Each case breaks one rule. A 2 x 2 picture needs 16 bytes and gets 15. For zero width the
    // empty buffer would fit 0 x 2 x 4, so the size in pixels must be what is refused, and the
    // error has to name it.
    const Case cases[] = {
        {"short buffer", 15, 2, 2, "pixel buffer holds 15 bytes, expected 16"},
        {"zero width", 0, 0, 2, "cannot encode a PNG image of 0x2 pixels"},
        {"negative height", 16, 2, -2, "cannot encode a PNG image of 2x-2 pixels"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto encoded =
            EncodePng(Bytes(c.bytes), c.width, c.height, RowOrder::TopFirst, PngSpeed::Fast);
        ASSERT_FALSE(encoded.ok());
        EXPECT_EQ(encoded.error(), c.error);
    }
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

TEST(Png, FastPathDecodesLikeTheLibrary) {
    struct Case {
        int width, height;
    };
    // Fewer rows than bands, one row, odd sizes and a canvas-like width.
    const Case cases[] = {{1, 1}, {3, 2}, {17, 5}, {1, 40}, {64, 48}, {300, 201}, {2048, 3}};
    // CutIntoBands gives one band per row for the heights 1, 2, 3 and 5. It cuts 48 rows into 16
    // bands of 3, while 40 and 201 rows don't divide evenly and give bands of differing height.
    for (const Case& c : cases) {
        for (RowOrder order : {RowOrder::TopFirst, RowOrder::BottomFirst}) {
            SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) +
                         (order == RowOrder::TopFirst ? " top first" : " bottom first"));
            const Bytes pixels = DistinctPixels(c.width, c.height);
            const Bytes png = EncodeOrFail(pixels, c.width, c.height, order, PngSpeed::Fast);
            // libpng alone is the reference: it shows that the banded file is an ordinary PNG
            // before the normal decoder is asked for the same pixels.
            auto library = DecodePngWithLibrary(png, order);
            ASSERT_TRUE(library.ok()) << library.error();
            EXPECT_TRUE(library->pixels == pixels);
            auto fast = DecodePng(png, order);
            ASSERT_TRUE(fast.ok()) << fast.error();
            EXPECT_EQ(fast->width, c.width);
            EXPECT_EQ(fast->height, c.height);
            EXPECT_TRUE(fast->pixels == pixels);
        }
    }
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// A chunk as a file holds it: length, type, data, CRC.
Bytes ChunkBytes(const char* type, const Bytes& data) {
    // Four bytes are held free for the length, which counts the data alone and not the type or
    // CRC.
    Bytes out(4);
    PutBigEndian(out, 0, uint32_t(data.size()));
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    // Starts at 4 to leave the length field out, as a PNG's CRC covers type and data.
    const uint32_t crc = uint32_t(crc32(0, out.data() + 4, uInt(data.size() + 4)));
    out.resize(out.size() + 4);
    PutBigEndian(out, out.size() - 4, crc);
    return out;
}

// The picture with `chunks` between its header (which ends at byte 33) and its pixels.
Bytes WithChunksAfterHeader(const Bytes& png, const Bytes& chunks) {
    // 33 is the 8-byte signature and an IHDR of 25: 12 bytes of framing and 13 of data.
    Bytes out(png.begin(), png.begin() + 33);
    out.insert(out.end(), chunks.begin(), chunks.end());
    out.insert(out.end(), png.begin() + 33, png.end());
    return out;
}

// Text that inflates to 2 MiB from some 2 KB, in a compressed text chunk.
Bytes CompressedTextChunk() {
    const Bytes text(size_t(2) << 20, 'a');
    // compress2 reads this as the room available and overwrites it with the length used, so the
    // buffer is cut to size afterwards.
    uLongf size = compressBound(uLong(text.size()));
    Bytes deflated(size);
    compress2(deflated.data(), &size, text.data(), uLong(text.size()), 9);
    deflated.resize(size);
    // The keyword, the zero that ends it, and a zero naming deflate as the compression method.
    Bytes data = {'C', 'o', 'm', 'm', 'e', 'n', 't', 0, 0};
    data.insert(data.end(), deflated.begin(), deflated.end());
    return ChunkBytes("zTXt", data);
}

TEST(Png, TextAndUnknownChunksAreSkippedUnread) {
    const Bytes pixels = DistinctPixels(8, 8);
    const Bytes png = EncodeOrFail(pixels, 8, 8, RowOrder::TopFirst, PngSpeed::Small);
    Bytes extra;
    const Bytes text = CompressedTextChunk();
    for (int i = 0; i < 500; ++i) extra.insert(extra.end(), text.begin(), text.end());
    // The lower-case first letter marks the chunk as one a decoder may skip without knowing it.
    // With an upper-case letter the file would have to be refused.
    const Bytes unknown = ChunkBytes("prVt", Bytes(1000, 7));
    for (int i = 0; i < 100; ++i) extra.insert(extra.end(), unknown.begin(), unknown.end());
    // 500 x 2 MiB of text would be a gigabyte inflated; none of it is.
    auto decoded = DecodePng(WithChunksAfterHeader(png, extra), RowOrder::TopFirst);
    ASSERT_TRUE(decoded.ok()) << decoded.error();
    EXPECT_EQ(decoded->pixels, pixels);
}

TEST(Png, RefusesMoreCompressedPixelDataThanThePictureNeeds) {
    // 8 x 8 RGBA: 8 rows of 1 + 32 bytes, 264 in all; twice that and 64 KiB
    // is the most that may come, 66064 bytes.
    const Bytes png = EncodeOrFail(DistinctPixels(8, 8), 8, 8, RowOrder::TopFirst, PngSpeed::Small);
    const std::vector<Chunk> chunks = Chunks(png);
    const Chunk& iend = chunks.back();
    ASSERT_EQ(iend.type, "IEND");
    // Puts a valid IDAT of zeros just before IEND, so it follows the finished pixel stream without
    // another chunk in between.
    const auto withExtraIdat = [&](size_t bytes) {
        Bytes out(png.begin(), png.begin() + iend.offset);
        const Bytes idat = ChunkBytes("IDAT", Bytes(bytes, 0));
        out.insert(out.end(), idat.begin(), idat.end());
        out.insert(out.end(), png.begin() + iend.offset, png.end());
        return out;
    };
    // Pixel data already in the file, without the chunk's 12 bytes of framing. It counts the first
    // IDAT only, so the sums below hold as long as the encoder writes a single one here.
    const size_t original = chunks[1].size - 12;
    ASSERT_EQ(chunks[1].type, "IDAT");
    // Data after the last row is never inflated: within the budget it is let be.
    EXPECT_TRUE(DecodePng(withExtraIdat(66064 - original), RowOrder::TopFirst).ok());
    // One byte over the budget, to pin the limit exactly: 2 * 264 + 65536 is 66064, and this file
    // brings 66065.
    ExpectRejected(withExtraIdat(66064 - original + 1),
                   "Could not decode PNG image: more compressed pixel data than a 8x8 picture "
                   "needs");
}

}  // namespace
}  // namespace engine
