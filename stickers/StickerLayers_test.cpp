/*
 * Drives the text and image layers of one test scene through storing, loading, deleting,
 * selecting, dragging and sizing. Results are checked through what the layers report, the live
 * objects and the counts in the store. Frame() stands between a deletion or a load and the check
 * that depends on it, wherever the work ends only on a later frame.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/RectTransform.h"
#include "stickers/EditImage.h"
#include "stickers/EditText.h"
#include "stickers/StickerTestScene_test.h"

namespace {

using gravlin_Tintwell::DrawMode;
using stickers::ImageStickerValues;
using stickers::TextStickerValues;

using StickerLayers = stickers::testing::StickerTestScene;

std::vector<std::string> Names(const auto& stickers) {
    std::vector<std::string> names;
    for (auto* s : stickers) names.push_back(s->gameObject().name());
    return names;
}

TEST_F(StickerLayers, SavedLayersComeBackWithEveryFieldAfterTheLayerWasEmptied) {
    tintwell->drawMode = DrawMode::Text;
    const std::vector<TextStickerValues> textValues = {
        {-200.5f, 120, 1, 0, 0, 330, "Hello", 64, 2},
        {150, -80.25f, 0, 0.5f, 1, 15, "\xF0\x9F\x90\xB1 Mia", 40, 3}};
    for (const auto& v : textValues) texts->AddSticker(0).Apply(v);
    tintwell->drawMode = DrawMode::Image;
    const std::vector<ImageStickerValues> imageValues = {
        {10, 20, 45, 3, 320}, {-300, 200, 0, 7, 96.5f}, {400, -250.5f, 270, 23, 400}};
    for (const auto& v : imageValues) images->AddSticker(0).Apply(v, images->sprites);
    EXPECT_EQ(Names(texts->Stickers()), (std::vector<std::string>{"Text", "Text1"}));
    EXPECT_EQ(Names(images->Stickers()), (std::vector<std::string>{"Image", "Image1", "Image2"}));

    artwork::StickerContainers::SaveAll();
    EXPECT_EQ(store->GetInt("Child Count Textpage3"), 2);
    EXPECT_EQ(store->GetInt("Child Count Imagepage3"), 3);
    artwork::StickerContainers::DeleteAll();
    // Load creates stickers at once only when the layer has no children. This frame lets the
    // deleted ones leave, so the layers can be read right after LoadAll without another frame.
    Frame();
    ASSERT_EQ(texts->StickerCount(), 0u);

    artwork::StickerContainers::LoadAll();
    std::vector<TextStickerValues> readText;
    for (auto* s : texts->Stickers()) readText.push_back(s->Read());
    std::vector<ImageStickerValues> readImages;
    for (auto* s : images->Stickers()) readImages.push_back(s->Read());
    EXPECT_EQ(readText, textValues);
    EXPECT_EQ(readImages, imageValues);
    EXPECT_EQ(texts->Stickers()[1]->text->font, "Quicksand");
    // The size the child gave it.
    EXPECT_EQ(engine::RectTransform::Of(images->Stickers()[1]->gameObject()).sizeDelta,
              (engine::Vector2{96.5f, 96.5f}));
}

TEST_F(StickerLayers, LoadingOverStickersSwapsThemOneFrameLater) {
    tintwell->drawMode = DrawMode::Image;
    images->AddSticker(5).Apply({1, 2, 0, 5}, images->sprites);
    images->Save();
    // These two are never saved, so the store still holds a single sticker when Load runs.
    images->AddSticker(6);
    images->AddSticker(7);
    images->Load();
    EXPECT_EQ(images->StickerCount(), 0u);  // the old ones are going
    Frame();
    ASSERT_EQ(images->StickerCount(), 1u);
    EXPECT_EQ(images->Stickers()[0]->Read(), (ImageStickerValues{1, 2, 0, 5}));
    EXPECT_EQ(images->Stickers()[0]->gameObject().name(), "Image");
}

TEST_F(StickerLayers, AStoredCountOfZeroLeavesTheLayerAlone) {
    images->AddSticker(1);
    store->SetInt("Child Count Imagepage3", 0);
    // With a zero count there is nothing to restore, and Load returns before it destroys what lies
    // on the layer.
    images->Load();
    Frame();
    EXPECT_EQ(images->StickerCount(), 1u);
}

TEST_F(StickerLayers, DeletingAllStickersStoresAnEmptyLayer) {
    tintwell->drawMode = DrawMode::Text;
    texts->AddSticker(0);
    texts->AddSticker(1);
    texts->Save();
    for (auto* s : texts->Stickers()) s->OnDeleteButton();
    Frame();
    texts->Save();
    // The first save stored two stickers, so the second must overwrite the count. The default of
    // -1 tells a stored 0 from a missing entry.
    EXPECT_EQ(store->GetInt("Child Count Textpage3", -1), 0);
    texts->Load();
    Frame();
    EXPECT_EQ(texts->StickerCount(), 0u);
}

TEST_F(StickerLayers, SelectingNeedsTheLayersModeAndDraggingDoesNot) {
    tintwell->drawMode = DrawMode::Default;
    stickers::EditImage& sticker = images->AddSticker(0);
    EXPECT_FALSE(sticker.selected());
    Frame();
    // The sticker lies in the middle of the screen.
    Press(640, 400);
    EXPECT_FALSE(sticker.selected());
    MoveTo(700, 420);
    MoveTo(740, 450);
    Release(740, 450);
    // The drag went from (640, 400) to (740, 450) and the sticker started in the middle, so its
    // offset is the same 100 and 50.
    EXPECT_EQ(sticker.Read().x, 100);
    EXPECT_EQ(sticker.Read().y, 50);

    tintwell->drawMode = DrawMode::Image;
    Tap(740, 450);
    EXPECT_TRUE(sticker.selected());
    stickers::EditImage& other = images->AddSticker(1);
    EXPECT_TRUE(other.selected());
    EXPECT_FALSE(sticker.selected());  // one per layer
    images->Allow();
    EXPECT_FALSE(other.selected());
}

// A text takes taps on its letters and a finger's margin (16 pixels) round
// them, turned with it; further out the taps go past it.
TEST_F(StickerLayers, ATextTakesTapsOnItsLettersTurnedWithIt) {
    tintwell->drawMode = DrawMode::Text;
    stickers::EditText& text = texts->AddSticker(0);
    text.OnWriteText("Hi");
    text.Resize(100);
    Frame();
    const engine::Vector2 letters = text.text->PreferredSize();
    ASSERT_GT(letters.x, 0);
    const float right = 640 + letters.x / 2, top = 400 + letters.y / 2;
    struct Case {
        const char* name;
        float turn, x, y;
        bool taken;
    };
    // y grows upwards. At 90 degrees the long side stands upright, so the point 10 pixels right of
    // the old edge misses, and the one 10 pixels beyond the upper end lies within the 16-pixel
    // margin.
    const Case cases[] = {
        {"on the letters", 0, 640, 400, true},
        {"within the margin, right", 0, right + 10, 400, true},
        {"past the margin, right", 0, right + 30, 400, false},
        {"past the margin, above", 0, 640, top + 30, false},
        {"turned: right of it now is past it", 90, right + 10, 400, false},
        {"turned: its end now above", 90, 640, 400 + letters.x / 2 + 10, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        text.transform().localRotation = c.turn;
        // AddSticker and a tap that lands both leave the text selected; without deselecting first,
        // a missed tap would still read as taken.
        text.OnAllowButton();
        Frame();
        Tap(c.x, c.y);
        EXPECT_EQ(text.selected(), c.taken);
    }
}

// The picture's side is clamp(value, 32, 400) picture pixels; the handles
// follow what the screen shows: clamp(side / 5, 10, 25) for a picture and
// clamp(font size / 2, 10, 25) for a text, in units of the controls.
TEST_F(StickerLayers, SizesAndHandleSidesFollowTheRules) {
    tintwell->drawMode = DrawMode::Image;
    stickers::EditImage& picture = images->AddSticker(0);
    struct Case {
        float value, side, handle;
    };
    // 100 gives 100 / 5 = 20. 10 is raised to 32, and 32 / 5 = 6.4 is raised to 10. 500 is cut to
    // 400, and 400 / 5 = 80 is cut to 25.
    for (const Case& c : {Case{100, 100, 20}, Case{10, 32, 10}, Case{500, 400, 25}}) {
        SCOPED_TRACE(c.value);
        picture.CallBackSlider(c.value);
        EXPECT_EQ(engine::RectTransform::Of(picture.gameObject()).sizeDelta,
                  (engine::Vector2{c.side, c.side}));
        EXPECT_EQ(picture.HandleSide(1), c.handle);
    }
    picture.CallBackSlider(100);
    EXPECT_EQ(picture.HandleSide(0.5f), 10);  // a 100-pixel picture shown 50 units wide
    tintwell->drawMode = DrawMode::Text;
    stickers::EditText& text = texts->AddSticker(0);
    // The side is not used for texts. 30 / 2 = 15 stands, 8 / 2 = 4 is raised to 10 and 80 / 2 =
    // 40 is cut to 25; the font size itself stays as given.
    for (const Case& c : {Case{30, 0, 15}, Case{8, 0, 10}, Case{80, 0, 25}}) {
        SCOPED_TRACE(c.value);
        text.Resize(c.value);
        EXPECT_EQ(text.text->fontSize, int(c.value));
        EXPECT_EQ(text.HandleSide(1), c.handle);
    }
    text.Resize(80);
    // A size of 80 shown at half scale counts as 40, and 40 / 2 = 20 lies inside the limits; at
    // full scale it was cut to 25.
    EXPECT_EQ(text.HandleSide(0.5f), 20);
}

TEST_F(StickerLayers, TypedTextIsCleanedBeforeItIsShownOrStored) {
    tintwell->drawMode = DrawMode::Text;
    stickers::EditText& text = texts->AddSticker(0);
    // The line break and the control character are dropped, not replaced: the one space after "Hi"
    // is the one typed before "there". The four-byte emoji must come through whole.
    text.OnWriteText("Hi\n\x1B there \xF0\x9F\x8C\x88");
    EXPECT_EQ(text.text->text, "Hi there \xF0\x9F\x8C\x88");
}

}  // namespace
