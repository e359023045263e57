// The menu and the painting screen at every window shape a tablet or desktop
// gives: nothing outside the window, nothing on top of its neighbour, every
// control a finger wide (64 px at 1280 x 720, in proportion elsewhere), the
// sheet at its own aspect between the bars, and no toast over a control.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/Scenes.h"
#include "app/ads/AdCreatives.h"
#include "app/painting/ShareDialog.h"
#include "app/painting/SheetFit.h"
#include "app/shared/DebugShow.h"
#include "artwork/StarPreview.h"
#include "canvas/PaintManager.h"
#include "canvas/Tintwell.h"
#include "engine/ui/ColorPicker.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiTestScene_test.h"

namespace app {
namespace {

struct WindowCase {
    int width, height;
};
const WindowCase kWindows[] = {
    {1280, 800},  {1280, 720},  {1920, 1080}, {1024, 768},  {800, 600},
    {2560, 1600}, {2560, 1080}, {800, 1280},  {1080, 1920},
};

std::string Name(const WindowCase& w) {
    return std::to_string(w.width) + "x" + std::to_string(w.height);
}

// What 64 px at 1280 x 720 (held wide) or 720 x 1280 (upright) becomes.
float FingerFor(const WindowCase& w) {
    const float wide = float(w.width), tall = float(w.height);
    const float scale =
        tall > wide ? std::min(wide / 720, tall / 1280) : std::min(wide / 1280, tall / 720);
    return 64 * scale;
}

constexpr float kSlack = 0.5f;  // rounding of placed rectangles

void ExpectInsideWindow(const engine::Rect& r, const WindowCase& w, const std::string& what) {
    EXPECT_GE(r.x, -kSlack) << what;
    EXPECT_GE(r.y, -kSlack) << what;
    EXPECT_LE(r.x + r.width, float(w.width) + kSlack) << what;
    EXPECT_LE(r.y + r.height, float(w.height) + kSlack) << what;
}

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x + kSlack < b.x + b.width && b.x + kSlack < a.x + a.width &&
           a.y + kSlack < b.y + b.height && b.y + kSlack < a.y + a.height;
}

// Each object on screen, inside the window and clear of every other.
void ExpectLaidOut(const std::vector<engine::SceneObject*>& objects, const WindowCase& w) {
    for (size_t i = 0; i < objects.size(); ++i) {
        const engine::Rect a = engine::ScreenRect(*objects[i]);
        ExpectInsideWindow(a, w, objects[i]->name());
        for (size_t j = i + 1; j < objects.size(); ++j)
            EXPECT_FALSE(Overlap(a, engine::ScreenRect(*objects[j])))
                << objects[i]->name() << " / " << objects[j]->name();
    }
}

void ExpectFingerSized(const WindowCase& w) {
    const float finger = FingerFor(w) - kSlack;
    for (engine::Selectable* control : engine::Engine::FindObjectsOfType<engine::Selectable>()) {
        const engine::Rect r = engine::ScreenRect(control->gameObject());
        EXPECT_GE(r.width, finger) << control->gameObject().name();
        EXPECT_GE(r.height, finger) << control->gameObject().name();
    }
}

class ScreenLayoutTest : public engine::testing::UiTestScene {
protected:
    ~ScreenLayoutTest() override { gravlin_Tintwell::PaintManager::tintwell = nullptr; }
    void Open(int scene) {
        RegisterScenes(engine);
        engine.scenes().LoadScene(scene);
        Frame();
    }
    // The window turned or resized as F11 or a drag does it, in a running scene.
    void ResizeTo(const WindowCase& w) {
        engine.SetWindowSize(w.width, w.height);
        Frame();
        Frame();
    }
    static engine::SceneObject& Find(const char* root, const std::string& name) {
        engine::SceneObject* object = Search(*engine::Engine::Find(root), name);
        EXPECT_NE(object, nullptr) << name;
        return *object;
    }
    static engine::SceneObject* Search(engine::SceneObject& root, const std::string& name) {
        if (root.name() == name) return &root;
        for (const auto& child : root.children())
            if (engine::SceneObject* found = Search(*child, name)) return found;
        return nullptr;
    }
};

TEST_F(ScreenLayoutTest, MenuFitsEveryWindow) {
    Open(kMenuScene);
    for (const WindowCase& w : kWindows) {
        SCOPED_TRACE(Name(w));
        ResizeTo(w);
        std::vector<engine::SceneObject*> parts;
        for (const char* name : {"Title", "Heading", "Difficulty", "Sound", "Rate Us", "Grown-ups",
                                 "Colouring", "Drawing", "Pages"})
            parts.push_back(&Find("Menu Canvas", name));
        ExpectLaidOut(parts, w);
        ExpectLaidOut({&Find("Menu Canvas", "Slots"), &Find("Menu Canvas", "Rate Us")}, w);

        ExpectFingerSized(w);
    }
}

// With a banner asked for at the bottom, the menu lies above its strip and
// keeps every control a finger wide.
TEST_F(ScreenLayoutTest, MenuKeepsClearOfABannerAtEveryWindow) {
    AdCreatives::Install();
    ads::CreativeDisplay& creatives = *ads::CreativeDisplay::Current();
    Open(kMenuScene);
    for (const WindowCase& w : kWindows) {
        SCOPED_TRACE(Name(w));
        engine.SetWindowSize(w.width, w.height);
        creatives.ShowBanner(1, "ADMOB", false);
        ResizeTo(w);
        const float strip = AdCreatives::BannerStrips().bottom;
        EXPECT_GT(strip, 0);
        std::vector<engine::SceneObject*> parts;
        for (const char* name : {"Title", "Heading", "Difficulty", "Sound", "Grown-ups",
                                 "Colouring", "Drawing", "Pages"})
            parts.push_back(&Find("Menu Canvas", name));
        ExpectLaidOut(parts, w);
        for (engine::SceneObject* part : parts)
            EXPECT_GE(engine::ScreenRect(*part).y, strip - kSlack) << part->name();
        ExpectFingerSized(w);
        creatives.RemoveBanner(1);
    }
    ads::CreativeDisplay::Install(nullptr);
}

TEST_F(ScreenLayoutTest, PaintingScreenFitsEveryWindow) {
    Open(kPaintingScene);
    gravlin_Tintwell::Tintwell* canvas = gravlin_Tintwell::PaintManager::tintwell.get();
    ASSERT_NE(canvas, nullptr);
    // The sheet as the app gives it, 16:10 with its drawing framed inside.
    canvas->texWidth = 2048;
    canvas->texHeight = 1280;
    const SheetFit* fit = engine::Engine::FindObjectOfType<SheetFit>();
    ASSERT_NE(fit, nullptr);
    for (const WindowCase& w : kWindows) {
        SCOPED_TRACE(Name(w));
        ResizeTo(w);
        engine::SceneObject& top = Find("Controls", "Top Bar");
        engine::SceneObject& palette = Find("Controls", "Palette");
        // The zoom buttons float between the bars, clear of them.
        engine::SceneObject& zoom = Find("Controls", "Zoom Buttons");
        ExpectLaidOut({&top, &palette, &zoom}, w);
        std::vector<engine::SceneObject*> topControls, swatches, zoomButtons;
        for (const auto& child : top.children()) topControls.push_back(child.get());
        for (const auto& child : zoom.children()) zoomButtons.push_back(child.get());
        EXPECT_EQ(zoomButtons.size(), 4u);
        ExpectLaidOut(zoomButtons, w);
        for (int i = 1; i <= 20; ++i)
            swatches.push_back(&Find("Controls", "Swatch " + std::to_string(i)));
        ExpectLaidOut(topControls, w);
        ExpectLaidOut(swatches, w);
        // The sheet keeps 16:10 and shows its whole frame between the bars.
        const engine::Rect sheet = fit->Fitted();
        EXPECT_NEAR(sheet.width * 1280, sheet.height * 2048, 2048) << "aspect within a pixel";
        const engine::Rect topRect = engine::ScreenRect(top), low = engine::ScreenRect(palette);
        EXPECT_GE(sheet.y + kSheetFrameBottom * sheet.height, low.y + low.height - 1);
        EXPECT_LE(sheet.y + kSheetFrameTop * sheet.height, topRect.y + 1);
        EXPECT_GE(sheet.x + kSheetFrameLeft * sheet.width, -1);
        EXPECT_LE(sheet.x + kSheetFrameRight * sheet.width, float(w.width) + 1);
        // The controls that float beside the sheet lie in the window, clear
        // of the bars, of each other and of the frame (the drawing with its
        // margin): no part of a page is under a button.
        std::vector<engine::SceneObject*> floating;
        for (const char* name : {"Picture Tools", "Zoom Buttons", "Export Buttons"})
            floating.push_back(&Find("Controls", name));
        ExpectLaidOut({&top, &palette, floating[0], floating[1], floating[2]}, w);
        const engine::Rect frame{sheet.x + kSheetFrameLeft * sheet.width,
                                 sheet.y + kSheetFrameBottom * sheet.height,
                                 (kSheetFrameRight - kSheetFrameLeft) * sheet.width,
                                 (kSheetFrameTop - kSheetFrameBottom) * sheet.height};
        for (engine::SceneObject* control : floating)
            EXPECT_FALSE(Overlap(frame, engine::ScreenRect(*control))) << control->name();
    }
    // The picture tools' column and each of their cards, clear of the bars and of each other.
    engine::SceneObject& column = Find("Controls", "Picture Tools");
    for (const char* card : {"Stamp Choices", "Brush Choices", "Pattern Choices"}) {
        SCOPED_TRACE(card);
        engine::SceneObject& open = Find("Controls", card);
        open.SetActive(true);
        for (const WindowCase& w : kWindows) {
            SCOPED_TRACE(Name(w));
            ResizeTo(w);
            ExpectLaidOut(
                {&Find("Controls", "Top Bar"), &Find("Controls", "Palette"), &column, &open}, w);
        }
        open.SetActive(false);
    }
    // Every control, the drawer's, the sampler's, the picture cards', the
    // sound panel's and the picker's too.
    for (const char* card : {"Stamp Choices", "Brush Choices", "Pattern Choices"})
        Find("Controls", card).SetActive(true);
    Find("Controls", "Tool Drawer").SetActive(true);
    Find("Sound Settings Canvas", "Sound Settings").SetActive(true);
    Find("Controls", "Sampler").SetActive(true);
    ASSERT_TRUE(engine::ColorPicker::Open({1, 0, 0, 1}, "", nullptr, nullptr, true));
    for (const WindowCase& w : kWindows) {
        SCOPED_TRACE(Name(w));
        ResizeTo(w);
        ExpectFingerSized(w);
        ExpectInsideWindow(engine::ScreenRect(Find("Sound Settings Canvas", "Sound Card")), w,
                           "sound card");
    }
}

// A toast lies over no control a finger can use: with a pop-up up, none of
// the pop-up's own (its backdrop aside); with none, none of the screen's (the
// upright palette's rows, the menu's header and thumbnails).
const WindowCase kToastWindows[] = {{1280, 800}, {1280, 720}, {1024, 768}, {800, 1280}};

// Shows `text` after the toasts before it have gone, lets it slide in, and
// checks it against every control under `controls`.
void ExpectToastClearOf(engine::Engine& engine, const std::string& text,
                        engine::SceneObject& controls, const WindowCase& w) {
    for (const auto& old : DebugShow::instance->owner().children())
        if (old->activeSelf()) engine::Engine::Destroy(old.get());
    engine::testing::RunFrame(engine);
    DebugShow::Message(text);
    for (int i = 0; i < 12; ++i) engine::testing::RunFrame(engine);
    engine::SceneObject* toast = nullptr;
    for (const auto& shown : DebugShow::instance->owner().children())
        if (shown->activeSelf() && !shown->IsDestroying()) toast = shown.get();
    ASSERT_NE(toast, nullptr);
    const engine::Rect r = engine::ScreenRect(*toast);
    ExpectInsideWindow(r, w, "the toast");
    int checked = 0;
    for (engine::Selectable* control : controls.GetComponentsInChildren<engine::Selectable>()) {
        if (control->gameObject().name() == "Backdrop") continue;  // the pop-up's own dimming
        ++checked;
        EXPECT_FALSE(Overlap(r, engine::ScreenRect(control->gameObject())))
            << control->gameObject().name();
    }
    EXPECT_GT(checked, 0);
}

TEST_F(ScreenLayoutTest, NoToastOnTheMenuOrOverTheRatingPrompt) {
    // The menu alone: a menu left by an earlier test would let the rating
    // prompt come by itself, half a second in.
    StarPreview::Show = false;
    Open(kMenuScene);
    StarPreview* prompt = engine::Engine::FindObjectOfType<StarPreview>();
    ASSERT_NE(prompt, nullptr);
    engine::SceneObject& panel = *prompt->background;
    for (const WindowCase& w : kToastWindows) {
        SCOPED_TRACE(Name(w));
        ResizeTo(w);
        {
            SCOPED_TRACE("the menu alone");
            ExpectToastClearOf(engine, "SAVED TEXTURE", *engine::Engine::Find("Menu Canvas"), w);
        }
        prompt->ShowBG();
        Frame();
        ASSERT_TRUE(panel.activeSelf());
        {
            SCOPED_TRACE("the rating prompt");
            ExpectToastClearOf(engine, "SAVED TEXTURE", panel, w);
        }
        panel.SetActive(false);
        StarPreview::Preview = false;
    }
}

TEST_F(ScreenLayoutTest, NoToastOnThePaintingScreenOrOverTheShareDialog) {
    Open(kPaintingScene);
    for (const WindowCase& w : kToastWindows) {
        SCOPED_TRACE(Name(w));
        ResizeTo(w);
        {
            SCOPED_TRACE("the painting screen");
            ExpectToastClearOf(engine, "SAVED, Check your Gallery",
                               *engine::Engine::Find("Controls"), w);
        }
        ASSERT_NE(ShareDialog::instance.get(), nullptr);
        ShareDialog::instance->Show({"/tmp/sharedImage.png", "This is my score",
                                     "https://example.org/app", "Look at my art work!"});
        Frame();
        {
            SCOPED_TRACE("the share dialog");
            ExpectToastClearOf(engine, "SAVED, Check your Gallery", ShareDialog::instance->owner(),
                               w);
        }
        ShareDialog::instance->owner().SetActive(false);
    }
}

}  // namespace
}  // namespace app
