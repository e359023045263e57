#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "canvas/CanvasObject.h"
#include "canvas/PaintManager.h"
#include "canvas/Tintwell.h"
#include "engine/io/Prefs.h"
#include "engine/io/SettingsStore.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTestScene_test.h"
#include "stickers/EditImage.h"
#include "stickers/EditText.h"
#include "stickers/ImageManager.h"
#include "stickers/TextManager.h"

namespace {

using gravlin_Tintwell::DrawMode;
using stickers::ImageStickerValues;
using stickers::TextStickerValues;

std::optional<std::string> PageKey() {
    return std::string("page3");
}

class StickerLayers : public engine::testing::UiTestScene {
protected:
    StickerLayers() {
        engine::Prefs::SetCurrent(store.get());
        stickers::StickerManager::artworkKey = &PageKey;
        engine::SceneObject& canvasHolder = engine::Engine::CreateObject("Drawing Canvas");
        tintwell = &gravlin_Tintwell::AddCanvasComponents(canvasHolder);
        engine::Engine::CreateObject("PaintManager")
            .AddComponent<gravlin_Tintwell::PaintManager>()
            .tintwellReference = tintwell;
        gravlin_Tintwell::PaintManager::tintwell = tintwell;
        texts = &Layer("Text Layer").AddComponent<stickers::TextManager>();
        images = &Layer("Image Layer").AddComponent<stickers::ImageManager>();
        for (int i = 0; i < 24; ++i)
            images->sprites.push_back(
                engine::Texture2D::Create(8, 8, "sticker" + std::to_string(i)));
        Frame();
    }
    ~StickerLayers() override {
        stickers::StickerManager::artworkKey = nullptr;
        engine::Prefs::SetCurrent(nullptr);
    }
    engine::SceneObject& Layer(const char* name) {
        // Over the whole screen, its pivot in the middle.
        engine::SceneObject& layer = Rectangle(name, nullptr, 0, 0, kWidth, kHeight);
        auto& r = engine::RectTransform::Of(layer);
        r.pivot = {0.5f, 0.5f};
        r.anchoredPosition = {kWidth / 2.0f, kHeight / 2.0f};
        return layer;
    }

    std::unique_ptr<engine::SettingsStore> store = engine::SettingsStore::OpenInMemory();
    gravlin_Tintwell::Tintwell* tintwell = nullptr;
    stickers::TextManager* texts = nullptr;
    stickers::ImageManager* images = nullptr;
};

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
        {10, 20, 45, 3}, {-300, 200, 0, 7}, {400, -250.5f, 270, 23}};
    for (const auto& v : imageValues) images->AddSticker(0).Apply(v, images->sprites);
    EXPECT_EQ(Names(texts->Stickers()), (std::vector<std::string>{"Text", "Text1"}));
    EXPECT_EQ(Names(images->Stickers()), (std::vector<std::string>{"Image", "Image1", "Image2"}));

    artwork::StickerContainers::SaveAll();
    EXPECT_EQ(store->GetInt("Child Count Textpage3"), 2);
    EXPECT_EQ(store->GetInt("Child Count Imagepage3"), 3);
    artwork::StickerContainers::DeleteAll();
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
    // The template's size, not the one the child gave it.
    EXPECT_EQ(engine::RectTransform::Of(images->Stickers()[0]->gameObject()).sizeDelta,
              (engine::Vector2{200, 200}));
}

TEST_F(StickerLayers, LoadingOverStickersSwapsThemOneFrameLater) {
    tintwell->drawMode = DrawMode::Image;
    images->AddSticker(5).Apply({1, 2, 0, 5}, images->sprites);
    images->Save();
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
    EXPECT_EQ(sticker.Read().x, 100);
    EXPECT_EQ(sticker.Read().y, 50);

    tintwell->drawMode = DrawMode::Image;
    Tap(740, 450);
    EXPECT_TRUE(sticker.selected());
    EXPECT_TRUE(sticker.panelSetting->activeSelf());
    stickers::EditImage& other = images->AddSticker(1);
    EXPECT_TRUE(other.selected());
    EXPECT_FALSE(sticker.selected());  // one per layer
    images->Allow();
    EXPECT_FALSE(other.selected());
    EXPECT_FALSE(other.panelSetting->activeSelf());
}

TEST_F(StickerLayers, HandleSizesFollowTheRuleAndTouchAreasStayFingerSized) {
    tintwell->drawMode = DrawMode::Image;
    stickers::EditImage& picture = images->AddSticker(0);
    struct Case {
        float value, side, handle;
    };
    for (const Case& c : {Case{100, 100, 20}, Case{10, 20, 10}, Case{300, 250, 25}}) {
        SCOPED_TRACE(c.value);
        picture.CallBackSlider(c.value);
        EXPECT_EQ(engine::RectTransform::Of(picture.gameObject()).sizeDelta,
                  (engine::Vector2{c.side, c.side}));
        EXPECT_EQ(picture.handleSize, c.handle);
        Frame();
        const engine::Rect touch = engine::ScreenRect(*picture.deleteButton);
        EXPECT_GE(touch.width, 64);
        EXPECT_GE(touch.height, 64);
    }
    tintwell->drawMode = DrawMode::Text;
    stickers::EditText& text = texts->AddSticker(0);
    for (const Case& c : {Case{30, 0, 15}, Case{8, 0, 10}, Case{80, 0, 25}}) {
        text.CallBackSlider(c.value);
        EXPECT_EQ(text.handleSize, c.handle);
    }
}

TEST_F(StickerLayers, TypedTextIsCleanedBeforeItIsShownOrStored) {
    tintwell->drawMode = DrawMode::Text;
    stickers::EditText& text = texts->AddSticker(0);
    text.OnWriteText("Hi\n\x1B there \xF0\x9F\x8C\x88");
    EXPECT_EQ(text.text->text, "Hi there \xF0\x9F\x8C\x88");
}

}  // namespace
