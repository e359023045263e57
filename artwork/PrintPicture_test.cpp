/*
 * Composes tiny pages by hand and checks single pixels of the printed result. Put writes with y
 * counted from the bottom, as the layers are stored, while At takes y as the row number of the
 * image, which for a composed picture counts from the top; the same corner therefore has different
 * y values on the two sides. The last test leaves composing aside and checks the round trip of a
 * stored text.
 */
#include "artwork/PrintPicture.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "artwork/ArtworkStore.h"
#include "engine/render/Texture2D.h"

namespace {

using Pixel = std::array<uint8_t, 4>;
const Pixel kWhite{255, 255, 255, 255}, kRed{255, 0, 0, 255}, kBlack{0, 0, 0, 255},
    kBlue{0, 0, 255, 255};

// All bytes 0 means fully transparent, so an untouched pixel lets the white paper show.
std::vector<uint8_t> Clear(int width, int height) {
    return std::vector<uint8_t>(size_t(width) * size_t(height) * 4, 0);
}

// Sets pixel (x, y) of a canvas-layout buffer (row 0 at the bottom).
void Put(std::vector<uint8_t>& layer, int width, int x, int y, Pixel p) {
    std::copy(p.begin(), p.end(), layer.begin() + std::ptrdiff_t((y * width + x) * 4));
}

// Pixel (x, y) of the result, y from the top.
Pixel At(const engine::RgbaImage& picture, int x, int y) {
    const uint8_t* p = &picture.pixels[(size_t(y) * size_t(picture.width) + size_t(x)) * 4];
    return {p[0], p[1], p[2], p[3]};
}

TEST(PrintPicture, ADrawingSlotIsItsWholeSheetOnWhitePaperRowsFromTheTop) {
    artwork::PageLayers layers;
    layers.width = 4, layers.height = 2;
    layers.paint = Clear(4, 2);
    // In a sheet of height 2, y = 0 here comes out as row 1 of the picture.
    Put(layers.paint, 4, 0, 0, kRed);                   // bottom-left
    Put(layers.paint, 4, 3, 1, Pixel{255, 0, 0, 128});  // top-right, half see-through
    const engine::RgbaImage picture = artwork::ComposePrintPicture(layers);
    ASSERT_EQ(picture.width, 4);
    ASSERT_EQ(picture.height, 2);
    EXPECT_EQ(At(picture, 0, 1), kRed);
    // Half red over white paper: 255 and (255 * 127 + 127) / 255, rounded.
    EXPECT_EQ(At(picture, 3, 0), (Pixel{255, 127, 127, 255}));
    EXPECT_EQ(At(picture, 1, 0), kWhite);
}

// Each column adds one layer: paint alone, paint under an outline, then both under a sticker.
TEST(PrintPicture, OutlinesLieOverThePaintAndStickersOverBoth) {
    artwork::PageLayers layers;
    layers.width = 3, layers.height = 1;
    layers.paint = Clear(3, 1);
    layers.lineArt = Clear(3, 1);
    layers.stickers = Clear(3, 1);
    for (int x = 0; x < 3; ++x) Put(layers.paint, 3, x, 0, kRed);
    Put(layers.lineArt, 3, 1, 0, kBlack);
    Put(layers.lineArt, 3, 2, 0, kBlack);
    Put(layers.stickers, 3, 2, 0, kBlue);
    const engine::RgbaImage picture = artwork::ComposePrintPicture(layers);
    EXPECT_EQ(At(picture, 0, 0), kRed);
    EXPECT_EQ(At(picture, 1, 0), kBlack);
    EXPECT_EQ(At(picture, 2, 0), kBlue);
}

TEST(PrintPicture, AColouringPageIsCutToItsFrameGrownToWhatLiesOutside) {
    // An 8 x 4 sheet whose frame is its middle half: x 2..5, y 1..2.
    struct Case {
        const char* name;
        bool paintOutside;
        int width, height;
        Pixel topLeft;
    };
    // The sizes follow from the crop: 6 - 2 by 3 - 1 for the frame, and 8 - 2 by 3 - 0 once the
    // corner is taken in.
    const Case cases[] = {
        {"the frame alone", false, 4, 2, kBlack},
        // Paint at (7, 0), the bottom-right corner, takes in x 2..7, y 0..2.
        {"paint on the margin", true, 6, 3, kBlack},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        artwork::PageLayers layers;
        layers.width = 8, layers.height = 4;
        layers.frame = engine::Rect{0.25f, 0.25f, 0.5f, 0.5f};
        layers.lineArt = Clear(8, 4);
        // The crop's left and top edges are the same in both cases, so this pixel is at (0, 0) of
        // either picture.
        Put(layers.lineArt, 8, 2, 2, kBlack);  // the frame's top-left pixel
        layers.paint = Clear(8, 4);
        if (c.paintOutside) Put(layers.paint, 8, 7, 0, kRed);
        const engine::RgbaImage picture = artwork::ComposePrintPicture(layers);
        ASSERT_EQ(picture.width, c.width);
        ASSERT_EQ(picture.height, c.height);
        EXPECT_EQ(At(picture, 0, 0), c.topLeft);
        // The last pixel is sheet pixel (5, 1), which is bare, or (7, 0), where the paint lies.
        EXPECT_EQ(At(picture, c.width - 1, c.height - 1), c.paintOutside ? kRed : kWhite);
    }
}

TEST(PrintPicture, LayersOfTheWrongSizeAreLeftOut) {
    artwork::PageLayers layers;
    layers.width = 2, layers.height = 2;
    // Nine pixels make 36 bytes, while a 2 x 2 layer needs 16.
    layers.paint = Clear(3, 3);
    layers.stickers = {1, 2, 3};
    const engine::RgbaImage picture = artwork::ComposePrintPicture(layers);
    // The result has the size of the sheet even with no layer drawn.
    ASSERT_EQ(picture.pixels.size(), 16u);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x) EXPECT_EQ(At(picture, x, y), kWhite);
}

// Two opposite corners in different colours would show a flip in either direction.
TEST(PrintPicture, StoredTextDecodesWholeInTheCanvasLayout) {
    auto texture = engine::Texture2D::Create(2, 2, "art");
    texture->SetPixel(0, 0, {1, 0, 0, 1});  // bottom-left red
    texture->SetPixel(1, 1, {0, 0, 1, 1});  // top-right blue
    const std::string text = artwork::ImageText(*texture);
    ASSERT_FALSE(text.empty());
    const auto picture = artwork::DecodeStoredPicture(text);
    ASSERT_TRUE(picture);
    ASSERT_EQ(picture->width, 2);
    EXPECT_EQ(Pixel(At(*picture, 0, 0)), kRed);  // row 0 is the bottom
    EXPECT_EQ(Pixel(At(*picture, 1, 1)), kBlue);
    EXPECT_FALSE(artwork::DecodeStoredPicture(""));
    EXPECT_FALSE(artwork::DecodeStoredPicture("not base64 at all"));
}

}  // namespace
