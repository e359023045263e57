#include "artwork/ArtworkThumbnail.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <thread>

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
    auto small = DecodeThumbnail(engine::EncodeBase64(*png), 2, 1);
    ASSERT_TRUE(small.has_value());
    // Row 0 (bottom) is red, row 1 blue: one row of their means.
    EXPECT_EQ(small->pixels, (Bytes{128, 0, 128, 255, 128, 0, 128, 255}));

    engine::LogCapture log;
    EXPECT_FALSE(DecodeThumbnail("not Base64!", 2, 1).has_value());
    EXPECT_FALSE(DecodeThumbnail(engine::EncodeBase64(std::string_view("hello")), 2, 1));
    EXPECT_FALSE(DecodeThumbnail("", 2, 1).has_value());
}

TEST(ThumbnailDecode, RunsAwayFromTheCallerAndACopyStartsEmpty) {
    ThumbnailDecode decode;
    EXPECT_FALSE(decode.Pending());
    decode.Start("####", 1, 1);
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
            p[3] = uint8_t((x + y) % 3 == 0 ? 0 : 128 + (x % 128));
        }
    return image;
}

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
        auto whole = engine::DecodePng(*png, engine::RowOrder::BottomFirst);
        ASSERT_TRUE(whole.ok());
        auto rows = DecodeThumbnail(engine::EncodeBase64(*png), c.w, c.h);
        ASSERT_TRUE(rows.has_value());
        EXPECT_EQ(rows->pixels, ScalePicture(*whole, c.w, c.h).pixels);
    }
}

}  // namespace
