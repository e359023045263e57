// A toast never lies over a control a finger can use, at every window shape:
// with a pop-up up, none of the pop-up's controls (the rating prompt's stars,
// Later and Send, the share dialog's buttons); with none, none of the
// screen's (the upright palette's rows, the menu's header and thumbnails).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Scenes.h"
#include "app/painting/ShareDialog.h"
#include "app/shared/DebugShow.h"
#include "app/shared/ToastPlacement.h"
#include "artwork/StarPreview.h"
#include "canvas/PaintManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiTestScene_test.h"

namespace app {
namespace {

struct Shape {
    int width, height;
};
// Landscape shapes of different proportions and one upright window.
const Shape kShapes[] = {{1280, 800}, {1280, 720}, {1024, 768}, {800, 1280}};

std::string Name(const Shape& s) {
    return std::to_string(s.width) + "x" + std::to_string(s.height);
}

// Strict comparisons, so rectangles that only share an edge don't overlap: one ending at x = 100
// is clear of one starting there.
bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

// Loads a real scene, resizes its window, and measures a toast against the controls below a given
// root.
class ToastPlacementTest : public engine::testing::UiTestScene {
protected:
    // The pointer is static and would carry over into the next test.
    ~ToastPlacementTest() override { gravlin_Tintwell::PaintManager::tintwell = nullptr; }

    void Open(int scene) {
        RegisterScenes(engine);
        engine.scenes().LoadScene(scene);
        Frame();
    }
    void ResizeTo(const Shape& s) {
        engine.SetWindowSize(s.width, s.height);
        Frame();
        // A second frame lets anything that reads the first frame's layout follow it.
        Frame();
    }
    static engine::SceneObject& Find(const char* root) {
        engine::SceneObject* found = engine::Engine::Find(root);
        EXPECT_NE(found, nullptr) << root;
        return *found;
    }

    // Shows `text` and lets it slide in; the toast's rectangle on the screen.
    engine::Rect Toast(const std::string& text) {
        // Toasts from an earlier check go first; otherwise the search below could return one of
        // them, placed for another window shape or another set of controls.
        for (const auto& old : DebugShow::instance->owner().children())
            if (old->activeSelf()) engine::Engine::Destroy(old.get());
        Frame();
        DebugShow::Message(text);
        // The position is read after these frames, since a toast still sliding in isn't at its
        // resting place.
        for (int i = 0; i < 12; ++i) Frame();
        for (const auto& toast : DebugShow::instance->owner().children())
            if (toast->activeSelf() && !toast->IsDestroying()) return engine::ScreenRect(*toast);
        ADD_FAILURE() << "no toast";
        return {};
    }

    // The toast lies inside the window and over none of `root`'s controls.
    void ExpectClearOfControls(const engine::Rect& toast, engine::SceneObject& root,
                               const Shape& s) {
        // Half a pixel of slack on each side for rounding in the layout.
        EXPECT_GE(toast.x, -0.5f);
        EXPECT_GE(toast.y, -0.5f);
        EXPECT_LE(toast.x + toast.width, float(s.width) + 0.5f);
        EXPECT_LE(toast.y + toast.height, float(s.height) + 0.5f);
        // Counted so that the check can't pass by finding nothing to compare with, as it would if
        // the root held no controls besides the backdrop.
        int controls = 0;
        for (engine::Selectable* control : root.GetComponentsInChildren<engine::Selectable>()) {
            if (control->gameObject().name() == "Backdrop") continue;  // the pop-up's own dimming
            ++controls;
            EXPECT_FALSE(Overlap(toast, engine::ScreenRect(control->gameObject())))
                << control->gameObject().name();
        }
        EXPECT_GT(controls, 0);
    }
};

// One scene serves every shape, so each round has to put the prompt away again before the next one
// measures the menu alone.
TEST_F(ToastPlacementTest, OnTheMenuAndOverTheRatingPrompt) {
    Open(kMenuScene);
    StarPreview* prompt = engine::Engine::FindObjectOfType<StarPreview>();
    ASSERT_NE(prompt, nullptr);
    engine::SceneObject& panel = *prompt->background;
    for (const Shape& s : kShapes) {
        SCOPED_TRACE(Name(s));
        ResizeTo(s);
        {
            SCOPED_TRACE("the menu alone");
            ExpectClearOfControls(Toast("SAVED TEXTURE"), Find("Menu Canvas"), s);
        }
        prompt->ShowBG();
        Frame();
        // Stops here if the prompt didn't open, since the check below would then say nothing about
        // a toast over a pop-up.
        ASSERT_TRUE(panel.activeSelf());
        {
            SCOPED_TRACE("the rating prompt");
            ExpectClearOfControls(Toast("SAVED TEXTURE"), panel, s);
        }
        // Closed directly rather than through its buttons. The static flag is cleared along with
        // the panel, so the next shape starts as the first did.
        panel.SetActive(false);
        StarPreview::Preview = false;
    }
}

// The same two checks as on the menu, with a longer message: first against the screen's own
// controls, then against those of the dialog opened over them.
TEST_F(ToastPlacementTest, OnThePaintingScreenAndOverTheShareDialog) {
    Open(kPaintingScene);
    for (const Shape& s : kShapes) {
        SCOPED_TRACE(Name(s));
        ResizeTo(s);
        {
            SCOPED_TRACE("the painting screen");
            ExpectClearOfControls(Toast("SAVED, Check your Gallery"), Find("Controls"), s);
        }
        // The dialog's object is expected to exist from the scene's load; Show() only fills and
        // opens it.
        ASSERT_NE(ShareDialog::instance.get(), nullptr);
        ShareDialog::instance->Show({"/tmp/sharedImage.png", "This is my score",
                                     "https://example.org/app", "Look at my art work!"});
        Frame();
        {
            SCOPED_TRACE("the share dialog");
            ExpectClearOfControls(Toast("SAVED, Check your Gallery"),
                                  ShareDialog::instance->owner(), s);
        }
        // Hidden again so that the next shape's first toast is placed with no pop-up up.
        ShareDialog::instance->owner().SetActive(false);
    }
}

}  // namespace
}  // namespace app
