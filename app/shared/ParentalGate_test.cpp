/*
 * Checks the three-second hold at two levels. A table of presses, releases and time steps drives
 * the timer alone; then the whole gate, built in a test scene, is driven by simulated fingers and
 * the mouse. The fixture opens the gate with a request that counts its runs, and the tests compare
 * that counter after each gesture.
 */
#include <gtest/gtest.h>

#include "app/shared/HoldToConfirm.h"
#include "app/shared/ParentalGatePanel.h"
#include "engine/core/Engine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTestScene_test.h"

namespace {

TEST(HoldToConfirm, PassesOnlyAfterThreeSecondsOfOnePointerWithoutLettingGo) {
    // Only a press reads pointer and only an advance reads dt; the other steps leave them at 0.
    struct Step {
        char what;  // 'p' press, 'r' release, 'a' advance
        int pointer;
        float dt;
    };
    // In the second-finger cases the press of pointer 1 breaks the hold of pointer 0, so the 5 s
    // after it count for nothing. After a new press, 2.5 s and 0.5 s make the three seconds
    // exactly.
    const struct {
        const char* name;
        std::vector<Step> steps;
        int passes;
    } cases[] = {
        {"held 3 s", {{'p', 0, 0}, {'a', 0, 1.5f}, {'a', 0, 1.5f}}, 1},
        {"held 2.9 s", {{'p', 0, 0}, {'a', 0, 2.9f}}, 0},
        {"let go at 2 s, held 2 s more",
         {{'p', 0, 0}, {'a', 0, 2}, {'r', 0, 0}, {'p', 0, 0}, {'a', 0, 2}},
         0},
        {"taps", {{'p', 0, 0}, {'a', 0, 0.1f}, {'r', 0, 0}, {'p', 0, 0}, {'a', 0, 0.1f}}, 0},
        {"time without a press", {{'a', 0, 10}}, 0},
        {"passes once, then needs a new press", {{'p', 0, 0}, {'a', 0, 3}, {'a', 0, 5}}, 1},
        {"a second finger at 1 s breaks it",
         {{'p', 0, 0}, {'a', 0, 1}, {'p', 1, 0}, {'a', 0, 5}},
         0},
        {"a new press after the second finger counts from 0",
         {{'p', 0, 0}, {'a', 0, 1}, {'p', 1, 0}, {'p', 0, 0}, {'a', 0, 2.5f}, {'a', 0, 0.5f}},
         1},
        {"the mouse holds as a finger does", {{'p', -1, 0}, {'a', -1, 3}}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HoldToConfirm hold;
        int passes = 0;
        for (const Step& step : c.steps) {
            if (step.what == 'p') hold.Press(step.pointer);
            if (step.what == 'r') hold.Release();
            // Advance gives true on the step that completes the hold, which adds 1 here.
            if (step.what == 'a') passes += hold.Advance(step.dt);
        }
        EXPECT_EQ(passes, c.passes);
    }
}

// The gate as the screens build it, driven by fingers and the mouse.
class ParentalGateTest : public engine::testing::UiTestScene {
protected:
    ParentalGateTest() : gate(app::AddParentalGate(engine.scenes().activeScene())) {
        gate.Ask([this](const engine::GrownUpPass&) { ++passed; });
        Frame();
        const engine::Rect r = engine::ScreenRect(*gate.button);
        button = {r.x + r.width / 2, r.y + r.height / 2};
        // Just 4 units inside the right side, so a finger there is still on the button.
        edge = {r.x + r.width - 4, button.y};
        backdrop = {20, 20};
    }
    // The instance is static and outlives the fixture, so it is cleared for the next test.
    ~ParentalGateTest() override { ParentalGatePanel::instance.Reset(); }

    // Fifty frames make a second. The added half rounds to the nearest frame, so 2.9 s gives 145
    // even if the float product falls just below it.
    void Seconds(float seconds) {
        for (int i = 0; i < int(seconds * 50 + 0.5f); ++i) Frame();
    }
    // Each finger event takes a frame of its own, which counts towards a running hold.
    void Finger(engine::InputEventType type, int id, engine::Vector2 at) {
        Frame({UiTestScene::Finger(type, id, at.x, at.y)});
    }
    bool Open() const { return gate.owner().activeSelf(); }

    ParentalGatePanel& gate;
    int passed = 0;
    engine::Vector2 button, edge, backdrop;
};

TEST_F(ParentalGateTest, PassesAfterThreeSecondsOfOneFingerOnTheButton) {
    using T = engine::InputEventType;
    Finger(T::FingerDown, 0, button);
    Finger(T::FingerMove, 0, edge);  // still on the button
    // The press, the move and these 145 frames make 147, short of the 150 that three seconds need;
    // the next 0.2 s adds ten and crosses the mark.
    Seconds(2.9f);
    EXPECT_EQ(passed, 0);
    Seconds(0.2f);
    EXPECT_EQ(passed, 1);
    EXPECT_FALSE(Open());
}

TEST_F(ParentalGateTest, AFingerThatLeavesTheButtonOrASecondFingerStartsItAgain) {
    using T = engine::InputEventType;
    const struct {
        const char* name;
        engine::Vector2 secondFinger;  // where a second finger goes down at 1 s
        bool slideOff;                 // the first finger slides onto the backdrop at 1 s
    } cases[] = {
        {"slid off onto the backdrop, still pressing", {}, true},
        {"a second finger on the button", {1, 0}, false},
        {"a second finger beside the button", {0, 1}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        passed = 0;
        // Asked anew for each case, since the pass that ends a case uses up the request and hides
        // the panel.
        gate.Ask([this](const engine::GrownUpPass&) { ++passed; });
        Frame();
        Finger(T::FingerDown, 0, button);
        Seconds(1);
        if (c.slideOff) {
            Finger(T::FingerMove, 0, {button.x, button.y + 300});
        } else {
            // Only the sign of x is read: above 0 the finger lands on the button, 100 left of its
            // middle, otherwise 150 away in y.
            const engine::Vector2 at = c.secondFinger.x > 0
                                           ? engine::Vector2{button.x - 100, button.y}
                                           : engine::Vector2{button.x, button.y + 150};
            Finger(T::FingerDown, 1, at);
            Seconds(0.2f);
            Finger(T::FingerUp, 1, at);
        }
        // Longer than a whole hold, so a hold that went on or resumed by itself would pass and
        // fail the test.
        Seconds(4);  // the first finger stays down
        EXPECT_EQ(passed, 0);
        EXPECT_TRUE(Open());
        const engine::Vector2 last =
            c.slideOff ? engine::Vector2{button.x, button.y + 300} : button;
        Finger(T::FingerUp, 0, last);
        // A new press of one finger counts from the start.
        Finger(T::FingerDown, 0, button);
        Seconds(3.1f);
        // Lifted so that the next case starts with no finger down; one left over would count as a
        // second finger.
        Finger(T::FingerUp, 0, button);
        EXPECT_EQ(passed, 1);
    }
}

TEST_F(ParentalGateTest, TheMouseHoldsLikeAFingerAndDraggingOffBreaksIt) {
    Press(button.x, button.y);
    Seconds(1);
    // The height stays the button's; only x leaves it.
    MoveTo(backdrop.x + 300, button.y);
    Seconds(3);
    EXPECT_EQ(passed, 0);
    MoveTo(button.x, button.y);  // back on, but no new press
    Seconds(3);
    EXPECT_EQ(passed, 0);
    Release(button.x, button.y);
    Press(button.x, button.y);
    Seconds(3.1f);
    EXPECT_EQ(passed, 1);
}

TEST_F(ParentalGateTest, ClosingThePanelDropsTheRequest) {
    using T = engine::InputEventType;
    Finger(T::FingerDown, 0, button);
    Seconds(1);
    // Hiding runs OnDisable, which drops both the hold and the request. The panel is shown again
    // without Ask, so even the full hold at the end has nothing to run.
    gate.owner().SetActive(false);  // closed by the child
    gate.owner().SetActive(true);
    Seconds(3);
    Finger(T::FingerUp, 0, button);
    Finger(T::FingerDown, 0, button);
    Seconds(3.1f);
    EXPECT_EQ(passed, 0);
}

}  // namespace
