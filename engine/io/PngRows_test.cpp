/*
 * Tests decoding a PNG row by row into a sink. RowRecorder copies each row it is handed, and the
 * tests compare the copy with the pixels that were encoded, or check that nothing was delivered.
 * Begin has to come before the first Row, because Row takes the row length from the width stored
 * there.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Log.h"
#include "engine/io/Png.h"

namespace {

using engine::RowOrder;

// Keeps every row it is given; stops at Begin when asked to.
class RowRecorder final : public engine::PngRowSink {
public:
    // Makes Begin return false, which asks the decoder to deliver no rows.
    bool stop = false;
    int width = 0, height = 0;
    std::vector<int> order;
    std::vector<uint8_t> pixels;

    bool Begin(int w, int h) override {
        width = w;
        height = h;
        return !stop;
    }
    void Row(int y, const uint8_t* rgba) override {
        order.push_back(y);
        pixels.insert(pixels.end(), rgba, rgba + size_t(width) * 4);
    }
};

std::vector<uint8_t> Picture(int w, int h) {
    std::vector<uint8_t> pixels(size_t(w) * size_t(h) * 4);
    // The i / 7 term shifts the pattern, since i * 13 alone repeats every 256 bytes and could hide
    // a misplaced row.
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = uint8_t(i * 13 + i / 7);
    return pixels;
}

TEST(DecodePngRows, DeliversTheRowsTopFirstAsTheWholeDecodeHasThem) {
    for (auto speed : {engine::PngSpeed::Fast, engine::PngSpeed::Small}) {
        SCOPED_TRACE(int(speed));
        const auto pixels = Picture(33, 20);
        auto png = engine::EncodePng(pixels, 33, 20, RowOrder::TopFirst, speed);
        ASSERT_TRUE(png.ok());
        RowRecorder rows;
        ASSERT_TRUE(engine::DecodePngRows(*png, rows));
        EXPECT_EQ(rows.width, 33);
        EXPECT_EQ(rows.height, 20);
        ASSERT_EQ(rows.order.size(), 20u);
        for (int y = 0; y < 20; ++y) EXPECT_EQ(rows.order[size_t(y)], y);
        EXPECT_EQ(rows.pixels, pixels);
    }
}

TEST(DecodePngRows, BadDataFailsQuietlyAndAStopAtBeginIsNoFailure) {
    auto png =
        engine::EncodePng(Picture(16, 16), 16, 16, RowOrder::TopFirst, engine::PngSpeed::Small);
    ASSERT_TRUE(png.ok());
    // Half the file still has a valid signature, so it fails later in the decoder than the junk
    // does.
    const std::vector<uint8_t> cut(png->begin(), png->begin() + long(png->size() / 2));
    const std::vector<uint8_t> junk{'n', 'o', 't', ' ', 'a', ' ', 'p', 'n', 'g'};
    for (const auto* data : {&cut, &junk}) {
        engine::LogCapture log;
        RowRecorder rows;
        EXPECT_FALSE(engine::DecodePngRows(*data, rows));
        EXPECT_TRUE(log.Messages().empty());  // the caller reports it
    }
    engine::PngLimits small;
    small.maxWidth = 8;
    RowRecorder refused;
    engine::LogCapture log;
    // The image is 16 pixels wide against a limit of 8, so it is refused before any row is
    // delivered.
    EXPECT_FALSE(engine::DecodePngRows(*png, refused, small));
    EXPECT_TRUE(refused.order.empty());

    RowRecorder stopping;
    stopping.stop = true;
    // A sink that declines the image gets true and its size, but no rows.
    EXPECT_TRUE(engine::DecodePngRows(*png, stopping));
    EXPECT_EQ(stopping.width, 16);
    EXPECT_TRUE(stopping.order.empty());
}

}  // namespace
