#include "app/painting/PaintingScene.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "app/Scenes.h"
#include "canvas/PaintManager.h"
#include "canvas/Tintwell.h"
#include "controls/DrawModePaint.h"
#include "controls/SetColor.h"
#include "engine/io/Prefs.h"
#include "engine/render/Color32.h"
#include "engine/ui/Button.h"
#include "engine/ui/ColorPicker.h"
#include "engine/ui/Icons.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/Theme.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiTestScene_test.h"
#include "stickers/EditText.h"
#include "stickers/ImageManager.h"
#include "stickers/StickerFonts.h"
#include "stickers/StickerLayerStore.h"
#include "stickers/TextManager.h"

namespace app {
namespace {

using gravlin_Tintwell::DrawMode;
using gravlin_Tintwell::Tintwell;

// Scene 1 as the app loads it, on the 1280 x 800 reference screen.
class PaintingSceneTest : public engine::testing::UiTestScene {
protected:
    PaintingSceneTest() {
        RegisterScenes(engine);
        engine.scenes().LoadScene(kPaintingScene);
        // The scene change takes effect during a frame, so the canvas can be fetched from
        // PaintManager after this one has run.
        Frame();
        canvas = gravlin_Tintwell::PaintManager::tintwell.get();
    }
    // The reference is static and outlives the fixture; clearing it keeps the next test from
    // seeing this test's canvas.
    ~PaintingSceneTest() override { gravlin_Tintwell::PaintManager::tintwell = nullptr; }
    // An object of the controls by name, shown or not.
    static engine::SceneObject& Find(const char* name) {
        engine::SceneObject* object = Search(*engine::Engine::Find("Controls"), name);
        EXPECT_NE(object, nullptr) << name;
        return *object;
    }
    // Depth first, testing the root before its children, and the first match wins. Names such as
    // "Colour" and "Number" occur more than once, so look those up from a nearer parent.
    static engine::SceneObject* Search(engine::SceneObject& root, const char* name) {
        if (root.name() == name) return &root;
        for (const auto& child : root.children())
            if (engine::SceneObject* found = Search(*child, name)) return found;
        return nullptr;
    }
    // A tap at window pixels from the top left, as scripts give them.
    void TapTop(float x, float y) { Tap(x, kHeight - y); }
    // Not owned; it points into the painting scene and must not be used after that scene is
    // replaced.
    Tintwell* canvas = nullptr;
};

TEST_F(PaintingSceneTest, BlankCanvasOpensForDrawingWithUndo) {
    ASSERT_NE(canvas, nullptr);
    EXPECT_TRUE(canvas->undoEnabled);
    EXPECT_EQ(canvas->drawMode, DrawMode::Default);
    EXPECT_EQ(canvas->texWidth, 1280);
    EXPECT_EQ(canvas->texHeight, 800);
    // The theme's first swatch, which the scene builder uses as the starting colour.
    EXPECT_EQ(canvas->paintColor, (engine::Color32{230, 25, 45, 255}));
    EXPECT_EQ(canvas->userInterface.get(), &Find("Controls"));
}

TEST_F(PaintingSceneTest, EveryControlIsAtLeastAFingerWide) {
    Find("Tool Drawer").SetActive(true);
    Find("Sampler").SetActive(true);
    ASSERT_TRUE(engine::ColorPicker::Open({1, 0, 0, 1}, "", nullptr, nullptr, true));
    Frame();
    const auto controls = engine::Engine::FindObjectsOfType<engine::Selectable>();
    EXPECT_GT(controls.size(), 35u);
    for (engine::Selectable* control : controls) {
        const engine::SceneObject& object = control->gameObject();
        const engine::Rect r = engine::ScreenRect(object);
        EXPECT_GE(r.width, 64) << object.name();
        EXPECT_GE(r.height, 64) << object.name();
    }
}

// The font's dash and drop read as nothing to a child: line and fill show
// pictures (a line with two dots, a paint bucket) instead.
TEST_F(PaintingSceneTest, ModeTogglesShowTheirIconAndSelectTheirMode) {
    const struct {
        const char* name;
        char32_t icon;
        const char* picture;  // nullptr: the font icon shows
        DrawMode mode;
        float x;  // centre, window pixels
    } modes[] = {
        {"Line", engine::icon::Line, "icon_line", DrawMode::ShapeLines, 546},
        {"Fill", engine::icon::Fill, "icon_fill", DrawMode::FloodFill, 654},
        {"Eraser", engine::icon::Eraser, nullptr, DrawMode::Eraser, 762},
        {"Brush", engine::icon::Brush, nullptr, DrawMode::Default, 438},
    };
    for (const auto& m : modes) {
        SCOPED_TRACE(m.name);
        engine::SceneObject& toggle = Find(m.name);
        const engine::Text* icon = toggle.GetComponentInChildren<engine::Text>(true);
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->font, engine::kIconFamily);
        EXPECT_EQ(icon->text, engine::IconText(m.icon));
        EXPECT_EQ(icon->gameObject().activeInHierarchy(), m.picture == nullptr);
        engine::SceneObject* picture = Search(toggle, "Picture");
        ASSERT_EQ(picture != nullptr, m.picture != nullptr);
        if (picture) {
            const engine::Image* image = picture->GetComponent<engine::Image>();
            ASSERT_TRUE(image && image->texture);
            EXPECT_EQ(image->texture->Name(), m.picture);
            EXPECT_FALSE(image->raycastTarget) << "taps go to the toggle";
        }
        EXPECT_EQ(toggle.GetComponent<DrawModePaint>()->drawMode, m.mode);
        TapTop(m.x, 56);
        EXPECT_EQ(canvas->drawMode, m.mode);
    }
    engine::SceneObject* palette = Search(Find("More Colours"), "Picture");
    ASSERT_NE(palette, nullptr);
    EXPECT_EQ(palette->GetComponent<engine::Image>()->texture->Name(), "icon_palette");
}

// The drawer's handle shows the brush: a ringed dot from 16 to 72 units
// across over the size slider's 2..100, in the paint colour at full strength.
TEST_F(PaintingSceneTest, TheDrawerHandleShowsTheBrushSizeAndColour) {
    engine::SceneObject& ring = Find("Brush Dot");
    const engine::Image* colour = ring.FindChild("Colour")->GetComponent<engine::Image>();
    const struct {
        int size;
        engine::Color32 paint;
        float diameter;
    } cases[] = {
        {2, {230, 25, 45, 255}, 16},
        {51, {30, 100, 230, 255}, 44},
        {100, {255, 255, 255, 255}, 72},
        {150, {0, 0, 0, 255}, 72},                       // past the slider's top
        {24, {30, 100, 230, 20}, 16 + 22.0f * 56 / 98},  // soft paint shows its colour
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        canvas->brushSize = c.size;
        canvas->paintColor = c.paint;
        Frame();
        EXPECT_FLOAT_EQ(engine::RectTransform::Of(ring).sizeDelta.x, c.diameter);
        EXPECT_FLOAT_EQ(engine::RectTransform::Of(ring).sizeDelta.y, c.diameter);
        EXPECT_EQ(engine::ToColor32(colour->color),
                  (engine::Color32{c.paint.r, c.paint.g, c.paint.b, 255}));
    }
}

// Start again (in the drawer) asks first: the cross, Escape and a tap beside the card keep
// the picture; the tick clears it as one step that undo takes back.
TEST_F(PaintingSceneTest, StartAgainClearsOnlyOnTheTickAndUndoTakesItBack) {
    canvas->DrawCircle(canvas->texWidth / 2, canvas->texHeight / 2);
    const std::vector<uint8_t> painted = canvas->pixels;
    engine::SceneObject& question = Find("Start Again");
    TapTop(176, 56);  // the drawer, where the button lies
    for (int i = 0; i < 15; ++i) Frame();
    const struct {
        const char* name;
        std::function<void()> answer;
    } keeps[] = {
        {"the cross", [&] { TapTop(520, 474); }},
        {"Escape", [&] { PressKey("escape"); }},
        {"beside the card", [&] { TapTop(100, 300); }},
    };
    for (const auto& k : keeps) {
        SCOPED_TRACE(k.name);
        TapTop(428, 544);
        ASSERT_TRUE(question.activeSelf());
        k.answer();
        EXPECT_FALSE(question.activeSelf());
        EXPECT_EQ(canvas->pixels, painted);
    }
    TapTop(428, 544);
    TapTop(760, 474);
    EXPECT_FALSE(question.activeSelf());
    EXPECT_NE(canvas->pixels, painted);
    EXPECT_TRUE(std::all_of(canvas->pixels.begin(), canvas->pixels.end(), [](uint8_t b) {
        return b == 255;
    })) << "white paper";
    canvas->DoUndo();
    EXPECT_EQ(canvas->pixels, painted);
}

// The zoom hint goes on its OK, on Escape and on the back key alike, and
// once gone it stays gone at the next turns of the zoom mode.
TEST_F(PaintingSceneTest, ZoomHintAnswersItsOkEscapeAndTheBackKeyAlike) {
    engine::Toggle* mode = Find("Zoom Mode").GetComponent<engine::Toggle>();
    ASSERT_NE(mode, nullptr);
    engine::SceneObject& hint = Find("Zoom Hint");
    const struct {
        const char* name;
        std::function<void()> answer;
    } answers[] = {
        {"OK",
         [&] {
             const engine::Rect ok = engine::ScreenRect(Find("Zoom Hint OK"));
             Tap(ok.x + ok.width / 2, ok.y + ok.height / 2);
         }},
        {"Escape", [&] { PressKey("escape"); }},
        {"the back key", [&] { PressKey("ac back"); }},
    };
    for (const auto& a : answers) {
        SCOPED_TRACE(a.name);
        engine::Prefs::DeleteKey("Anim Zoom");
        mode->SetIsOn(true);
        Frame();
        ASSERT_TRUE(hint.activeInHierarchy());
        a.answer();
        EXPECT_FALSE(hint.activeInHierarchy());
        EXPECT_EQ(engine::Prefs::GetInt("Anim Zoom"), 1);
        mode->SetIsOn(false);
        Frame();
        mode->SetIsOn(true);
        Frame();
        EXPECT_FALSE(hint.activeInHierarchy()) << "shown again after it was answered";
        mode->SetIsOn(false);
        Frame();
    }
}

TEST_F(PaintingSceneTest, DrawerSlidersDriveTheCanvas) {
    TapTop(176, 56);  // drawer handle
    for (int i = 0; i < 15; ++i) Frame();
    EXPECT_TRUE(Find("Tool Drawer").activeSelf());
    // Size slider: x 44..475 (after the drawer's slide to x 20), 2..100.
    TapTop(475, 296);
    EXPECT_EQ(canvas->brushSize, 100);
    EXPECT_EQ(Find("Size").parent()->FindChild("Number")->GetComponent<engine::Text>()->text,
              "100");
    // Opacity slider at its start: strength 0.00001, blending on.
    TapTop(44, 432);
    EXPECT_FLOAT_EQ(canvas->brushAlphaStrength, 0.00001f);
    EXPECT_TRUE(canvas->useAdditiveColors);
}

// Undo and redo sit at the right end of the top bar; each is greyed out and
// ignores taps while it has nothing to do.
TEST_F(PaintingSceneTest, UndoAndRedoWorkOnlyWhenThereIsSomethingToDo) {
    engine::Button& undo = *Find("Undo").GetComponent<engine::Button>();
    engine::Button& redo = *Find("Redo").GetComponent<engine::Button>();
    EXPECT_EQ(Find("Redo").GetComponentInChildren<engine::Text>()->text,
              engine::IconText(engine::icon::Redo));
    const engine::Graphic& undoFace = *Find("Undo").GetComponent<engine::Graphic>();
    const engine::Graphic& redoFace = *Find("Redo").GetComponent<engine::Graphic>();
    const engine::Color grey = engine::Theme::Current().disabledTint;
    const engine::Color normal = engine::Theme::Current().normalTint;
    const std::vector<uint8_t> blank = canvas->pixels;
    const auto state = [&] {
        return std::vector<bool>{undo.interactable, redo.interactable, undoFace.stateTint == normal,
                                 redoFace.stateTint == normal};
    };
    const std::vector<bool> none{false, false, false, false}, onlyUndo{true, false, true, false},
        onlyRedo{false, true, false, true};

    EXPECT_EQ(state(), none);
    EXPECT_EQ(undoFace.stateTint, grey);
    TapTop(1134, 56);  // greyed: nothing happens
    TapTop(1224, 56);
    EXPECT_EQ(state(), none);
    EXPECT_TRUE(canvas->pixels == blank);

    Press(300, 400);
    MoveTo(500, 400);
    Release(500, 400);
    EXPECT_EQ(state(), onlyUndo);
    const std::vector<uint8_t> painted = canvas->pixels;
    ASSERT_FALSE(painted == blank);

    TapTop(1224, 56);  // redo, greyed
    EXPECT_TRUE(canvas->pixels == painted);
    TapTop(1134, 56);
    EXPECT_TRUE(canvas->pixels == blank);
    EXPECT_EQ(state(), onlyRedo);
    TapTop(1134, 56);  // greyed now
    EXPECT_TRUE(canvas->pixels == blank);
    TapTop(1224, 56);
    EXPECT_TRUE(canvas->pixels == painted);
    EXPECT_EQ(state(), onlyUndo);

    // A tap of the bucket that changes nothing takes no step: redo stays.
    TapTop(1134, 56);
    canvas->drawMode = DrawMode::FloodFill;
    canvas->paintColor = {255, 255, 255, 255};
    TapTop(900, 600);
    EXPECT_TRUE(canvas->pixels == blank);
    EXPECT_EQ(state(), onlyRedo);
}

TEST_F(PaintingSceneTest, BackLoadsTheMenuAtTheEndOfTheFrame) {
    bool sawPainting = false;
    engine::Button* back = Find("Back").GetComponent<engine::Button>();
    // Added after the scene's own listener, which has by then asked for the menu, so this records
    // whether the painting scene is still the active one.
    back->onClick.Add([&] { sawPainting = engine.scenes().activeSceneIndex() == kPaintingScene; });
    TapTop(64, 56);
    EXPECT_TRUE(sawPainting);
    EXPECT_EQ(engine.scenes().activeSceneIndex(), kMenuScene);
}

// A selected text sticker takes the colour the child chooses on the screen:
// any swatch (the one already in use too), and its own colour button opens
// the screen's picker on the sticker's colour. Unselected, it keeps its colour.
TEST_F(PaintingSceneTest, TextStickersTakeTheScreensPaletteAndPicker) {
    const std::vector<SetColor*> swatches = engine::Engine::FindObjectsOfType<SetColor>();
    ASSERT_GE(swatches.size(), 2u);
    const auto asLabel = [](engine::Color32 c) {
        return engine::Color{c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, 1};
    };
    swatches[0]->SetColors();  // the brush's colour before the sticker is made
    const engine::Color32 first = canvas->paintColor;
    canvas->drawMode = DrawMode::Text;
    stickers::EditText& sticker = stickers::TextManager::instance->AddSticker(0);
    Frame();
    const engine::Color grey = sticker.text->color;
    ASSERT_NE(grey, asLabel(first));

    struct Case {
        const char* name;
        SetColor* swatch;
        bool selected;
        bool recoloured;
    };
    const Case cases[] = {
        {"the colour already in use", swatches[0], true, true},
        {"another swatch", swatches[1], true, true},
        {"no sticker selected", swatches[0], false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sticker.SetColor(grey);
        if (c.selected) {
            canvas->drawMode = DrawMode::Text;
            sticker.OnDown();
        } else {
            sticker.OnAllowButton();
        }
        ASSERT_EQ(sticker.selected(), c.selected);
        c.swatch->ButtonColor->onClick.Invoke();
        EXPECT_EQ(sticker.text->color, c.recoloured ? asLabel(canvas->paintColor) : grey);
    }

    canvas->drawMode = DrawMode::Text;
    sticker.OnDown();
    sticker.SetColor(grey);
    const engine::Color32 brush = canvas->paintColor;
    Frame();
    engine::SceneObject* handles = engine::Engine::Find("Sticker Handles");
    ASSERT_NE(handles, nullptr);
    engine::SceneObject* colour = handles->children().front()->FindChild("Color");
    ASSERT_NE(colour, nullptr);
    ASSERT_TRUE(colour->activeInHierarchy());
    colour->GetComponent<engine::Button>()->onClick.Invoke();
    engine::ColorPicker* picker = engine::ColorPicker::instance.get();
    ASSERT_NE(picker, nullptr);
    ASSERT_TRUE(picker->isOpen());
    EXPECT_EQ(picker->title->text, "Drag Here to move panel");
    EXPECT_EQ(picker->color(), grey);
    EXPECT_FALSE(picker->useAlpha());
    picker->SetColor({0, 0, 1, 1});
    EXPECT_EQ(sticker.text->color, (engine::Color{0, 0, 1, 1}));
    picker->SetColor({0, 1, 0, 1});
    picker->Confirm();
    EXPECT_EQ(sticker.text->color, (engine::Color{0, 1, 0, 1}));
    EXPECT_EQ(canvas->paintColor, brush) << "the sticker's picker leaves the brush alone";
}

// Each font button shows its sample in its own font, though the panel was
// built hidden.
TEST_F(PaintingSceneTest, EveryFontButtonShowsItsOwnFont) {
    for (size_t i = 0; i < stickers::kStickerFonts.size(); ++i) {
        SCOPED_TRACE(i);
        auto* label = Find(("Font " + std::to_string(i + 1)).c_str())
                          .GetComponentInChildren<engine::Text>(true);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text, "Aa");
        EXPECT_EQ(label->font, stickers::kStickerFonts[i]);
    }
}

// A page holds at most 100 stickers of each kind: the 101st picture is
// refused and the panel says so with its picture; texts can still be added,
// and once a picture goes there is room again.
TEST_F(PaintingSceneTest, TheHundredAndFirstStickerOfAKindIsRefusedWithANote) {
    stickers::ImageManager& images = *stickers::ImageManager::instance;
    canvas->drawMode = DrawMode::Image;
    for (int i = 0; i < stickers::kMaxStickersPerLayer; ++i) images.AddSticker(i % 9);
    Frame();
    engine::SceneObject& panel = Find("Sticker Panel");
    engine::SceneObject& note = Find("Stickers Full");
    Find("Stickers").GetComponent<engine::Button>()->onClick.Invoke();
    Frame();
    ASSERT_TRUE(panel.activeSelf());
    EXPECT_FALSE(note.activeSelf());
    Find("Picture 1").GetComponent<engine::Button>()->onClick.Invoke();
    Frame();
    EXPECT_EQ(images.StickerCount(), size_t(stickers::kMaxStickersPerLayer));
    EXPECT_TRUE(note.activeInHierarchy());
    EXPECT_TRUE(panel.activeSelf()) << "the panel stays, with its note";
    for (int i = 0; i < 200; ++i) Frame();  // 4 s
    EXPECT_FALSE(note.activeSelf());

    Find("Font 1").GetComponent<engine::Button>()->onClick.Invoke();
    Frame();
    EXPECT_EQ(stickers::TextManager::instance->StickerCount(), 1u);
    images.Stickers()[0]->OnDeleteButton();
    Frame();
    Find("Stickers").GetComponent<engine::Button>()->onClick.Invoke();
    Frame();
    Find("Picture 1").GetComponent<engine::Button>()->onClick.Invoke();
    Frame();
    EXPECT_EQ(images.StickerCount(), size_t(stickers::kMaxStickersPerLayer));
    EXPECT_FALSE(note.activeSelf());
}

// A page stored with 103 pictures (before the panel stopped at 100) shows
// them all; no picture can be added until the layer is below 100 again.
TEST_F(PaintingSceneTest, APageStoredPastTheLimitKeepsItsStickersAndTakesNoMore) {
    stickers::ImageManager& images = *stickers::ImageManager::instance;
    const auto screenKey = stickers::StickerManager::artworkKey;
    stickers::StickerManager::artworkKey = [] { return std::optional<std::string>("page"); };
    std::vector<stickers::ImageStickerValues> stored;
    for (int i = 0; i < 103; ++i) stored.push_back({float(i), float(-i), 0, i % 9});
    stickers::SaveImageLayer(engine::Prefs::Current(), "page", stored);
    images.Load();
    Frame();
    ASSERT_EQ(images.StickerCount(), 103u);
    Find("Stickers").GetComponent<engine::Button>()->onClick.Invoke();
    Frame();
    const auto pickFirst = [&] {
        Find("Picture 1").GetComponent<engine::Button>()->onClick.Invoke();
        Frame();
    };
    pickFirst();
    EXPECT_EQ(images.StickerCount(), 103u);
    EXPECT_TRUE(Find("Stickers Full").activeInHierarchy());
    for (int i = 0; i < 3; ++i) images.Stickers()[0]->OnDeleteButton();
    Frame();
    pickFirst();
    EXPECT_EQ(images.StickerCount(), 100u) << "at 100 the page is still full";
    images.Stickers()[0]->OnDeleteButton();
    Frame();
    pickFirst();
    EXPECT_EQ(images.StickerCount(), 100u) << "below 100 one more fits";
    images.Save();
    EXPECT_EQ(engine::Prefs::GetInt("Child Count Imagepage"), 100);
    stickers::StickerManager::artworkKey = screenKey;
}

// One panel at a time: the sticker button sends the drawer away, and the
// drawer's handle closes the sticker panel.
TEST_F(PaintingSceneTest, TheDrawerAndTheStickerPanelMakeWayForEachOther) {
    engine::SceneObject& drawer = Find("Tool Drawer");
    engine::SceneObject& panel = Find("Sticker Panel");
    const auto press = [&](const char* name) {
        Find(name).GetComponent<engine::Button>()->onClick.Invoke();
        for (int i = 0; i < 30; ++i) Frame();  // the drawer slides
    };
    press("Drawer Handle");
    ASSERT_TRUE(drawer.activeSelf());
    press("Stickers");
    EXPECT_TRUE(panel.activeSelf());
    EXPECT_FALSE(drawer.activeSelf()) << "the drawer made way";
    press("Drawer Handle");
    EXPECT_TRUE(drawer.activeSelf());
    EXPECT_FALSE(panel.activeSelf()) << "the panel made way";
}

// A picture chosen while another is selected comes beside it; a new text
// leaves the field empty, so the first key replaces "New Text", and an
// emptied field shows "New Text" again.
TEST_F(PaintingSceneTest, PicturesAddAndTheFirstKeyReplacesThePlaceholder) {
    const auto press = [&](const char* name) {
        Find(name).GetComponent<engine::Button>()->onClick.Invoke();
        Frame();
    };
    stickers::ImageManager& images = *stickers::ImageManager::instance;
    press("Stickers");
    press("Picture 1");
    press("Stickers");
    ASSERT_NE(images.SelectedImage(), nullptr);
    press("Picture 2");
    ASSERT_EQ(images.StickerCount(), 2u);
    EXPECT_EQ(images.Stickers()[0]->indexImage, 0);
    EXPECT_EQ(images.Stickers()[1]->indexImage, 1);

    press("Stickers");
    press("Font 1");
    stickers::EditText* text = stickers::TextManager::instance->SelectedText();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text->text, "New Text");
    engine::InputField* field = Find("Sticker Text").GetComponent<engine::InputField>();
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->text(), "");
    EXPECT_TRUE(field->isFocused());
    field->SetText("H");  // the first key
    EXPECT_EQ(text->text->text, "H");
    field->SetText("");
    EXPECT_EQ(text->text->text, "New Text");
}

}  // namespace
}  // namespace app
