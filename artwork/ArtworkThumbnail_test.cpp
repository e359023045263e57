/*
 * Checks how stored artwork text becomes a thumbnail: scaling, blending, decoding and the decode
 * on a worker thread. The early cases compare small hand-computed buffers byte for byte, while
 * later ones encode a picture, feed it through DecodeThumbnail and compare it with ScalePicture on
 * the fully decoded file. The last test builds altered PNG files, chunk checksums included, and
 * puts each to both the page loader and the thumbnail decode, so that the two cannot drift apart
 * in what they accept.
 */
#include "artwork/ArtworkThumbnail.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <thread>

#include "artwork/ArtworkStore.h"
#include "engine/core/Log.h"
#include "engine/io/Background.h"
#include "engine/io/Base64.h"
#include "testsupport/RefusingThreads.h"

using artwork::DecodeThumbnail;
using artwork::DrawOver;
using artwork::ScalePicture;
using artwork::ThumbnailDecode;

namespace {

using Bytes = std::vector<uint8_t>;

engine::RgbaImage Image(int w, int h, Bytes pixels) {
    return {w, h, std::move(pixels)};
}

// In the first case the three opaque pixels add up to 255 in each colour, and dividing by the
// three gives 85; alpha is averaged over all four, 765 / 4 = 191.25, stored as 191. In the second
// the sizes do not divide evenly: target 0 takes source 0 alone and target 1 takes sources 1 and
// 2, so its red is (100 + 200) / 2 = 150.
TEST(ScalePicture, AveragesCoveredPixelsByAlphaAndRepeatsWhenEnlarging) {
    const struct {
        const char* name;
        engine::RgbaImage source;
        int width, height;
        Bytes expected;
    } cases[] = {
        {"four to one, a transparent pixel adds no colour",
         Image(2, 2, {255, 0, 0, 255, 0, 0, 255, 255, 0, 255, 0, 255, 0, 0, 0, 0}),
         1,
         1,
         {85, 85, 85, 191}},
        {"three to two: one pixel, then the mean of two",
         Image(3, 1, {10, 20, 30, 255, 100, 100, 100, 255, 200, 0, 50, 255}),
         2,
         1,
         {10, 20, 30, 255, 150, 50, 75, 255}},
        {"two to four: nearest pixel",
         Image(2, 1, {1, 2, 3, 4, 5, 6, 7, 8}),
         4,
         1,
         {1, 2, 3, 4, 1, 2, 3, 4, 5, 6, 7, 8, 5, 6, 7, 8}},
        {"all transparent stays transparent black",
         Image(2, 2, {9, 9, 9, 0, 9, 9, 9, 0, 9, 9, 9, 0, 9, 9, 9, 0}),
         1,
         1,
         {0, 0, 0, 0}},
        {"source bytes that do not match its size give a transparent picture",
         Image(2, 2, {255, 255, 255, 255}),
         1,
         1,
         {0, 0, 0, 0}},
        {"empty source", Image(0, 0, {}), 1, 2, {0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::RgbaImage out = ScalePicture(c.source, c.width, c.height);
        EXPECT_EQ(out.width, c.width);
        EXPECT_EQ(out.height, c.height);
        EXPECT_EQ(out.pixels, c.expected);
    }
}

// Half white over black gives 255 * 128 / 255 = 128 in each colour, while the opaque base keeps
// alpha at 255. Over a fully transparent base the top's colour must come back undimmed, which
// needs the blend divided by the resulting alpha: 200 stays 200 rather than becoming about 100.
TEST(DrawOver, BlendsStraightAlphaAndIgnoresMismatchedSizes) {
    const struct {
        const char* name;
        Bytes base, top, expected;
    } cases[] = {
        {"opaque ink covers", {10, 20, 30, 255}, {0, 0, 0, 255}, {0, 0, 0, 255}},
        {"clear top keeps the base", {10, 20, 30, 255}, {0, 0, 0, 0}, {10, 20, 30, 255}},
        {"half white over black", {0, 0, 0, 255}, {255, 255, 255, 128}, {128, 128, 128, 255}},
        {"over nothing keeps the top", {0, 0, 0, 0}, {200, 100, 0, 128}, {200, 100, 0, 128}},
        {"sizes differ", {1, 2, 3, 4}, {0, 0, 0, 255, 0, 0, 0, 255}, {1, 2, 3, 4}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Bytes base = c.base;
        DrawOver(base, c.top);
        EXPECT_EQ(base, c.expected);
    }
}

TEST(DecodeThumbnail, StoredTextBecomesAScaledPictureAndBadTextNothing) {
    const engine::RgbaImage red =
        Image(4, 2, Bytes{255, 0, 0,   255, 255, 0, 0,   255, 255, 0, 0,   255, 255, 0, 0,   255,
                          0,   0, 255, 255, 0,   0, 255, 255, 0,   0, 255, 255, 0,   0, 255, 255});
    auto png =
        engine::EncodePng(red.pixels, 4, 2, engine::RowOrder::BottomFirst, engine::PngSpeed::Fast);
    ASSERT_TRUE(png.ok());
    // Each target pixel covers a 2 x 2 block of two red and two blue pixels, so red and blue are
    // 510 / 4 = 127.5, expected as 128.
    auto small = DecodeThumbnail(engine::EncodeBase64(*png), 2, 1);
    ASSERT_TRUE(small.has_value());
    // Row 0 (bottom) is red, row 1 blue: one row of their means.
    EXPECT_EQ(small->pixels, (Bytes{128, 0, 128, 255, 128, 0, 128, 255}));

    engine::LogCapture log;
    EXPECT_FALSE(DecodeThumbnail("not Base64!", 2, 1).has_value());
    EXPECT_FALSE(DecodeThumbnail(engine::EncodeBase64(std::string_view("hello")), 2, 1));
    EXPECT_FALSE(DecodeThumbnail("", 2, 1).has_value());
}

// The stickers' picture is a quarter of the page each way at most: wider or
// taller than a quarter of the largest canvas it is not ours and shows
// nothing, while a page's artwork of that size is read.
TEST(DecodeThumbnail, AStickersPictureKeepsWithinAQuarterOfTheLargestCanvas) {
    const auto text = [](int w, int h) {
        // Every byte is 200, alpha included, so shrinking to one pixel must give 200 again
        // whatever the size.
        const Bytes pixels(size_t(w) * size_t(h) * 4, 200);
        return engine::EncodeBase64(*engine::EncodePng(pixels, w, h, engine::RowOrder::BottomFirst,
                                                       engine::PngSpeed::Fast));
    };
    const auto stickers = artwork::ThumbnailKind::Stickers;
    // 1024 is a quarter of 4096, the widest canvas accepted further down. Width and height are
    // tried apart, with the other side at 2, so each limit is checked on its own.
    const auto largest = DecodeThumbnail(text(1024, 2), 1, 1, stickers);
    ASSERT_TRUE(largest.has_value());
    EXPECT_EQ(largest->pixels, Bytes(4, 200));
    EXPECT_TRUE(DecodeThumbnail(text(2, 1024), 1, 1, stickers).has_value());
    EXPECT_FALSE(DecodeThumbnail(text(1025, 2), 1, 1, stickers).has_value());
    EXPECT_FALSE(DecodeThumbnail(text(2, 1025), 1, 1, stickers).has_value());
    EXPECT_TRUE(DecodeThumbnail(text(1025, 2), 1, 1).has_value()) << "as a page's artwork";

    ThumbnailDecode decode;
    decode.Start(text(1025, 2), 1, 1, stickers);
    EXPECT_FALSE(decode.Wait().has_value());
}

TEST(ThumbnailDecode, RunsAwayFromTheCallerAndACopyStartsEmpty) {
    ThumbnailDecode decode;
    EXPECT_FALSE(decode.Pending());
    decode.Start("####", 1, 1);
    // Pending means that a result is waiting to be taken, not that work is still running, so this
    // holds even if the worker has already finished.
    EXPECT_TRUE(decode.Pending());
    ThumbnailDecode copy = decode;
    EXPECT_FALSE(copy.Pending());
    EXPECT_FALSE(decode.Wait().has_value());
    EXPECT_FALSE(decode.Pending());
}

TEST(ThumbnailDecode, DroppingOneMidDecodeDoesNotWaitForIt) {
    std::promise<void> gate;
    std::shared_future<void> opened = gate.get_future().share();
    auto released = std::make_shared<std::atomic<bool>>(false);
    {
        // Its thread holds the decode until the gate opens.
        engine::ScopedThreadStarter holding([opened, released](std::function<void()> work) {
            return std::thread([opened, released, work = std::move(work)] {
                // The time limit keeps a drop that waits from hanging the test: after five seconds
                // the worker goes on, sets the flag and the check below fails.
                opened.wait_for(std::chrono::seconds(5));
                released->store(true);
                work();
            });
        });
        ThumbnailDecode decode;
        decode.Start("####", 1, 1);
    }  // the panel that owned it closes
    EXPECT_FALSE(released->load()) << "dropping waited for the decode";
    gate.set_value();
}

TEST(ThumbnailDecode, WithoutAThreadToSpareDecodesHereAndIsDoneAtOnce) {
    const engine::RgbaImage white = Image(2, 2, Bytes(16, 255));
    auto png = engine::EncodePng(white.pixels, 2, 2, engine::RowOrder::BottomFirst,
                                 engine::PngSpeed::Fast);
    ASSERT_TRUE(png.ok());
    testsupport::RefusingThreads refusing;
    ThumbnailDecode decode;
    decode.Start(engine::EncodeBase64(*png), 1, 1);
    // Taken straight after Start, without waiting. The outer optional says the decode has
    // finished, the inner one that the text was readable.
    auto done = decode.TakeIfDone();
    ASSERT_TRUE(done.has_value());
    ASSERT_TRUE(done->has_value());
    EXPECT_EQ((*done)->pixels, Bytes(4, 255));
    EXPECT_FALSE(decode.Pending());
}

}  // namespace

namespace {

// A picture with detail in every pixel, so that any misplaced row shows.
engine::RgbaImage Busy(int w, int h) {
    engine::RgbaImage image{w, h, std::vector<uint8_t>(size_t(w) * size_t(h) * 4)};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t* p = &image.pixels[(size_t(y) * size_t(w) + size_t(x)) * 4];
            p[0] = uint8_t(x * 7 + y);
            p[1] = uint8_t(y * 5);
            p[2] = uint8_t(x ^ y);
            // Every third diagonal is transparent and the rest have alpha from 128 to 255, so
            // weighting by alpha matters in the comparison: x = 1, y = 2 gives 0 and x = 1, y = 0
            // gives 129.
            p[3] = uint8_t((x + y) % 3 == 0 ? 0 : 128 + (x % 128));
        }
    return image;
}

// The sizes cover shrinking by a whole factor (64 to 8), uneven ratios (37 to 5), enlarging (10 to
// 25), no change, and a tall narrow source. Both PNG speeds appear, so rows from either kind of
// file are checked.
TEST(DecodeThumbnail, RowByRowGivesTheSameBytesAsScalingTheWholePicture) {
    const struct {
        int sw, sh, w, h;
        engine::PngSpeed speed;
    } cases[] = {
        {64, 48, 8, 6, engine::PngSpeed::Fast},       {64, 48, 8, 6, engine::PngSpeed::Small},
        {37, 23, 5, 7, engine::PngSpeed::Fast},       {10, 6, 25, 13, engine::PngSpeed::Small},
        {256, 192, 256, 192, engine::PngSpeed::Fast}, {3, 200, 2, 9, engine::PngSpeed::Fast},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.sw) + "x" + std::to_string(c.sh) + " to " +
                     std::to_string(c.w) + "x" + std::to_string(c.h));
        const engine::RgbaImage source = Busy(c.sw, c.sh);
        auto png =
            engine::EncodePng(source.pixels, c.sw, c.sh, engine::RowOrder::BottomFirst, c.speed);
        ASSERT_TRUE(png.ok());
        // The reference is the decoded file rather than `source`, so both sides start from the
        // same bytes and only the way of decoding and scaling differs.
        auto whole = engine::DecodePng(*png, engine::RowOrder::BottomFirst);
        ASSERT_TRUE(whole.ok());
        auto rows = DecodeThumbnail(engine::EncodeBase64(*png), c.w, c.h);
        ASSERT_TRUE(rows.has_value());
        EXPECT_EQ(rows->pixels, ScalePicture(*whole, c.w, c.h).pixels);
    }
}

}  // namespace

namespace {

uint32_t Crc32(const std::string& bytes) {
    uint32_t crc = 0xFFFFFFFFu;
    for (const char c : bytes) {
        crc ^= uint8_t(c);
        // The bracket holds a mask: 0 - 1 wraps to all ones and lets the polynomial through, while
        // 0 - 0 leaves it out.
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

std::string BigEndian(uint32_t n) {
    return {char(n >> 24), char(n >> 16), char(n >> 8), char(n)};
}

// The PNG with one more chunk right after its header chunk.
std::string WithChunkAfterHeader(const std::string& png, const std::string& type,
                                 const std::string& data) {
    // 8 bytes of signature, 12 of length, type and checksum around the header chunk, and its 13
    // bytes of data: 33 in all.
    const size_t afterHeader = 8 + 12 + 13;
    // The checksum covers type and data but not the length. It is correct here, so a refusal comes
    // from the chunk itself and not from a damaged checksum.
    return png.substr(0, afterHeader) + BigEndian(uint32_t(data.size())) + type + data +
           BigEndian(Crc32(type + data)) + png.substr(afterHeader);
}

std::string PngOf(int width, int height, engine::PngSpeed speed) {
    const Bytes pixels(size_t(width) * size_t(height) * 4, 120);
    auto png = engine::EncodePng(pixels, width, height, engine::RowOrder::BottomFirst, speed);
    EXPECT_TRUE(png.ok());
    return png.ok() ? std::string(png->begin(), png->end()) : std::string();
}

}  // namespace

// The page and its gallery thumbnail read stored text by the same rule: what
// one shows, the other shows, and what one refuses, the other refuses.
TEST(DecodeImageText, ThePageAndTheThumbnailTakeAndRefuseTheSameTexts) {
    const std::string own = PngOf(64, 40, engine::PngSpeed::Fast);  // what saves write
    const std::string other = PngOf(64, 40, engine::PngSpeed::Small);
    const std::string header = own.substr(16, 13);
    struct Case {
        const char* name;
        std::string png;
        bool shown;
    };
    // 4096 passes and 4097 does not, in width and in height. The text chunk gives its length as 3
    // because its data holds a zero byte. Cutting 20 bytes removes the 12-byte end chunk and 8
    // bytes of the chunk before it.
    const Case cases[] = {
        {"the app's own file", own, true},
        {"a file of another encoder", other, true},
        {"as wide as a canvas may be", PngOf(4096, 2, engine::PngSpeed::Fast), true},
        {"wider than a canvas", PngOf(4097, 2, engine::PngSpeed::Fast), false},
        {"taller than a canvas", PngOf(2, 4097, engine::PngSpeed::Small), false},
        {"an ancillary text chunk", WithChunkAfterHeader(own, "tEXt", std::string("a\0b", 3)),
         true},
        {"a second header", WithChunkAfterHeader(own, "IHDR", header), false},
        {"a second header in another encoder's file", WithChunkAfterHeader(other, "IHDR", header),
         false},
        {"an unknown critical chunk", WithChunkAfterHeader(own, "ZZZZ", "data"), false},
        {"cut short", own.substr(0, own.size() - 20), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Log::SetQuiet(true);
        const std::string text = engine::EncodeBase64(c.png);
        const engine::TextureHandle page = artwork::ImageFromText(text, "page");
        const std::optional<engine::RgbaImage> thumbnail = DecodeThumbnail(text, 8, 5);
        engine::Log::SetQuiet(false);
        EXPECT_EQ(page != nullptr, c.shown) << "page";
        EXPECT_EQ(thumbnail.has_value(), c.shown) << "thumbnail";
        // Only the 64 x 40 files are checked further. Colour and alpha are both 120, so a first
        // byte of 120 also shows that the colour was not multiplied by its alpha, which would give
        // about 56.
        if (page && page->Width() == 64) {
            EXPECT_EQ(page->Height(), 40);
            EXPECT_EQ(page->RawData()[0], 120);
        }
    }
}
