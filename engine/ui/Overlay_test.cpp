/*
 * Drives overlays with simulated key presses, taps and frames, and tells which ones closed by the
 * names their callbacks append to a shared list. A dismissed overlay deactivates its backdrop,
 * which takes it off the open list and lets the next press reach the one beneath. Looped cases
 * share one scene, so each destroys its objects and runs a frame before the next begins.
 */
#include "engine/ui/Overlay.h"

#include <string>
#include <vector>

#include "engine/ui/UiTestScene_test.h"

namespace engine::testing {
namespace {

// Two overlays over the screen, each a full-screen backdrop with a panel in
// its middle; each writes its name when it is dismissed and then closes.
class OverlayTest : public UiTestScene {
protected:
    Overlay& Add(const std::string& name, bool backdropTap) {
        SceneObject& backdrop = Panel(name, 0, 0, kWidth, kHeight);
        // The panel spans 440 to 840 by 200 to 600, so (640, 400) is its centre and (100, 100)
        // lies on bare backdrop.
        Panel(name + " Panel", 440, 200, 400, 400, &backdrop);
        Overlay& overlay = backdrop.AddComponent<Overlay>();
        overlay.dismissOnBackdropTap = backdropTap;
        Ref<SceneObject> self = &backdrop;
        overlay.onDismiss = [this, self, name] {
            dismissed.push_back(name);
            // The Ref is tested first because the callback may outlive the backdrop.
            if (self) self->SetActive(false);
        };
        return overlay;
    }
    std::vector<std::string> dismissed;
};

TEST_F(OverlayTest, EscapeAndTheBackKeyCloseTheLastOpenedOneAtATime) {
    for (const char* key : {"escape", "ac back"}) {
        SCOPED_TRACE(key);
        dismissed.clear();
        Overlay& first = Add("First", false);
        Overlay& second = Add("Second", false);
        Frame();
        EXPECT_EQ(Overlay::Topmost(), &second);
        PressKey("u");
        EXPECT_TRUE(dismissed.empty());
        // Closing Second makes First the topmost within the same frame; the press remembered for
        // that frame keeps First open even if it updates later.
        PressKey(key);
        EXPECT_EQ(dismissed, (std::vector<std::string>{"Second"}));
        EXPECT_EQ(Overlay::Topmost(), &first);
        // Second is inactive but still exists, so what lets this press through is its new frame
        // number.
        PressKey(key);
        EXPECT_EQ(dismissed, (std::vector<std::string>{"Second", "First"}));
        EXPECT_EQ(Overlay::Topmost(), nullptr);
        PressKey(key);
        EXPECT_EQ(dismissed.size(), 2u);
        Engine::Destroy(&first.owner());
        Engine::Destroy(&second.owner());
        Frame();
    }
}

TEST_F(OverlayTest, ReopenedOverlayIsTheTopmostAgain) {
    Overlay& first = Add("First", false);
    Overlay& second = Add("Second", false);
    // Switching off removes First from the list and switching on appends it at the back, above
    // Second.
    first.owner().SetActive(false);
    first.owner().SetActive(true);
    Frame();
    EXPECT_EQ(Overlay::Topmost(), &first);
    PressKey("escape");
    EXPECT_EQ(dismissed, (std::vector<std::string>{"First"}));
    EXPECT_EQ(Overlay::Topmost(), &second);
    Engine::Destroy(&second.owner());
    Frame();
    EXPECT_EQ(Overlay::Topmost(), nullptr);
}

TEST_F(OverlayTest, OnlyATapThatBeginsAndEndsOnTheBackdropDismisses) {
    const struct Case {
        const char* name;
        bool backdropTap;
        Vector2 press, release;
        bool dismisses;
    } cases[] = {
        {"tap on the backdrop", true, {100, 100}, {100, 100}, true},
        {"tap on the panel", true, {640, 400}, {640, 400}, false},
        {"from the panel onto the backdrop", true, {640, 400}, {100, 100}, false},
        {"from the backdrop onto the panel", true, {100, 100}, {640, 400}, false},
        {"backdrop taps off", false, {100, 100}, {100, 100}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dismissed.clear();
        Overlay& overlay = Add("Overlay", c.backdropTap);
        Frame();
        Press(c.press.x, c.press.y);
        MoveTo(c.release.x, c.release.y);
        Release(c.release.x, c.release.y);
        EXPECT_EQ(dismissed.size(), c.dismisses ? 1u : 0u);
        Engine::Destroy(&overlay.owner());
        Frame();
    }
}

}  // namespace
}  // namespace engine::testing
