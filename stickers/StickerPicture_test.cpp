#include "stickers/StickerPicture.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "artwork/ArtworkStore.h"
#include "stickers/StickerTestScene_test.h"

namespace {

using Pixel = std::array<uint8_t, 4>;

Pixel At(const engine::RgbaImage& image, int x, int y) {
    const uint8_t* p = &image.pixels[(size_t(y) * size_t(image.width) + size_t(x)) * 4];
    return {p[0], p[1], p[2], p[3]};
}

engine::RgbaImage Clear(int w, int h) {
    return {w, h, std::vector<uint8_t>(size_t(w) * size_t(h) * 4, 0)};
}

// A 4 x 2 sticker, red on its left half and blue on its right (row 0 at the
// bottom), drawn with its middle on a pixel corner of an 8 x 8 picture: turned
// a quarter counter-clockwise its right half points up, turned half round it
// points left; nothing lands outside the turned box.
TEST(StickerPicture, StickersAreDrawnTurnedAboutTheirMiddle) {
    engine::RgbaImage sticker = Clear(4, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x) {
            uint8_t* p = &sticker.pixels[(size_t(y) * 4 + size_t(x)) * 4];
            p[0] = x < 2 ? 255 : 0, p[2] = x < 2 ? 0 : 255, p[3] = 255;
        }
    const Pixel red{255, 0, 0, 255}, blue{0, 0, 255, 255}, clear{0, 0, 0, 0};
    struct Case {
        float degrees;
        std::vector<std::pair<std::array<int, 2>, Pixel>> pixels;
    };
    const Case cases[] = {
        {0, {{{2, 3}, red}, {{3, 4}, red}, {{4, 3}, blue}, {{5, 4}, blue}, {{4, 5}, clear}}},
        {90, {{{3, 2}, red}, {{4, 3}, red}, {{3, 4}, blue}, {{4, 5}, blue}, {{5, 4}, clear}}},
        {180, {{{2, 3}, blue}, {{3, 4}, blue}, {{4, 3}, red}, {{5, 4}, red}, {{4, 5}, clear}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.degrees);
        engine::RgbaImage picture = Clear(8, 8);
        stickers::DrawTurned(picture, sticker, 4, 4, c.degrees);
        for (const auto& [xy, expected] : c.pixels) {
            SCOPED_TRACE(std::to_string(xy[0]) + "," + std::to_string(xy[1]));
            EXPECT_EQ(At(picture, xy[0], xy[1]), expected);
        }
        int covered = 0;
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) covered += At(picture, x, y)[3] > 0;
        EXPECT_EQ(covered, 8);
    }
}

// A 2 x 2 sticker, red column then blue, four times its size about (8, 8):
// a pixel three eighths into its left half takes 7/8 red and 1/8 blue.
TEST(StickerPicture, AScaledStickerIsSampledBetweenItsPixels) {
    engine::RgbaImage sticker = Clear(2, 2);
    for (int y = 0; y < 2; ++y) {
        sticker.pixels[size_t(y) * 8 + 0] = 255, sticker.pixels[size_t(y) * 8 + 3] = 255;
        sticker.pixels[size_t(y) * 8 + 6] = 255, sticker.pixels[size_t(y) * 8 + 7] = 255;
    }
    engine::RgbaImage picture = Clear(16, 16);
    stickers::DrawTurned(picture, sticker, 8, 8, 0, 4);
    // (6.5, 8.5) turns back to (0.625, 1.125) of the sticker.
    EXPECT_EQ(At(picture, 6, 8), (Pixel{223, 0, 32, 255}));
    EXPECT_EQ(At(picture, 9, 8), (Pixel{32, 0, 223, 255}));
    EXPECT_EQ(At(picture, 2, 8), (Pixel{0, 0, 0, 0}));
}

using StickerPictureStore = stickers::testing::StickerTestScene;

// Saving stores the page's stickers, a quarter of the page's size, under
// "Sticker Picture" + the artwork key, where the sticker lies on the page;
// with no sticker left, the picture goes.
TEST_F(StickerPictureStore, SavingStoresThePictureOfTheStickersForTheMenu) {
    tintwell->SetMaskImage(engine::Texture2D::Create(64, 40, "page3"));
    tintwell->InitializeEverything();
    auto& picture =
        engine::Engine::CreateObject("Picture").AddComponent<stickers::StickerPicture>();
    picture.canvas = tintwell;
    images->sprites[3] = engine::Texture2D::Create(8, 8, "red");
    auto& red = *images->sprites[3];
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) red.SetPixel(x, y, {1, 0, 0, 1});
    tintwell->drawMode = gravlin_Tintwell::DrawMode::Image;
    stickers::EditImage& sticker = images->AddSticker(3);
    sticker.Apply({-16, 8, 0, 3}, images->sprites);  // left of the middle, above it
    sticker.CallBackSlider(32);                      // 8 x 8 in the quarter-size picture

    artwork::StickerContainers::SaveAll();
    engine::TextureHandle stored =
        artwork::ImageFromText(artwork::StoredText("Sticker Picturepage3"), "stickers");
    ASSERT_NE(stored, nullptr);
    ASSERT_EQ(stored->Width(), 16);
    ASSERT_EQ(stored->Height(), 10);
    // The middle of the page is (8, 5); the sticker's is 4 left and 2 up of it.
    EXPECT_EQ(stored->GetPixel32(4, 7), (engine::Color32{255, 0, 0, 255}));
    EXPECT_EQ(stored->GetPixel32(0, 3), (engine::Color32{255, 0, 0, 255}));
    EXPECT_EQ(stored->GetPixel32(8, 7).a, 0);

    sticker.OnDeleteButton();
    Frame();
    artwork::StickerContainers::SaveAll();
    EXPECT_FALSE(store->HasKey("Sticker Picturepage3"));
}

}  // namespace
