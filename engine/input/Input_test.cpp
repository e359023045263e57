/*
 * Feeds hand-made event lists to Input and checks what it reports after each frame. One BeginFrame
 * call stands for one frame, so the number and order of calls is part of what is tested, and an
 * empty list lets a frame pass. Event coordinates count down from the top while the expected ones
 * count up from the bottom, so the expected y is the window height minus the event's y.
 */
#include "engine/input/Input.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

InputEvent At(InputEventType type, float x, float y) {
    InputEvent e;
    e.type = type;
    e.x = x;
    e.y = y;
    return e;
}
InputEvent Finger(InputEventType type, int64_t id, float x, float y) {
    InputEvent e = At(type, x, y);
    e.fingerId = id;
    return e;
}
// The button is the event's number, where 3 is right, not the index that the Input getters take.
InputEvent Mouse(InputEventType type, int button, float x, float y) {
    InputEvent e = At(type, x, y);
    e.button = button;
    return e;
}
InputEvent Key(InputEventType type, const char* key) {
    InputEvent e;
    e.type = type;
    e.key = key;
    return e;
}

// The framework builds a new fixture for each test, so no presses or fingers carry over. The
// height of 600 is behind the expected y values.
class InputTest : public ::testing::Test {
protected:
    void SetUp() override { input.SetScreenSize(800, 600); }
    Input input;
};

TEST_F(InputTest, PositionsAreBottomLeftWithTheCurrentWindowHeight) {
    input.BeginFrame({Mouse(InputEventType::MouseMove, 0, 10, 100)});
    EXPECT_EQ(input.mousePosition(), (Vector3{10, 500, 0}));
    InputEvent resize;
    resize.type = InputEventType::Resize;
    resize.width = 1024;
    resize.height = 768;
    // The resize stands first in the list, so the move after it gives 768 - 100 = 668, where the
    // frame before gave 600 - 100 = 500.
    input.BeginFrame({resize, Mouse(InputEventType::MouseMove, 0, 10, 100)});
    EXPECT_EQ(input.mousePosition(), (Vector3{10, 668, 0}));
    EXPECT_EQ(input.screenWidth(), 1024);
}

TEST_F(InputTest, TouchPhasesOverFrames) {
    using P = TouchPhase;
    using T = InputEventType;
    // One row is one frame on the same Input, so a row starts from the state the rows above left;
    // reordering them changes the results.
    struct FrameCase {
        std::vector<InputEvent> events;
        std::vector<P> phases;
        Vector2 firstDelta;
    };
    // In the second row y goes from 500 to 510 because the event's y falls from 100 to 90. In the
    // fourth, finger 900 ends but stays first in the list, as touches keep the order in which
    // fingers went down.
    const FrameCase frames[] = {
        {{Finger(T::FingerDown, 900, 100, 100)}, {P::Began}, {0, 0}},
        {{Finger(T::FingerMove, 900, 110, 90)}, {P::Moved}, {10, 10}},
        {{}, {P::Stationary}, {0, 0}},
        {{Finger(T::FingerDown, 42, 5, 5), Finger(T::FingerUp, 900, 120, 90)},
         {P::Ended, P::Began},
         {10, 0}},
        {{}, {P::Stationary}, {0, 0}},
        {{Finger(T::FingerUp, 42, 5, 5)}, {P::Ended}, {0, 0}},
        {{}, {}, {0, 0}},
    };
    int i = 0;
    for (const FrameCase& f : frames) {
        SCOPED_TRACE(i++);
        input.BeginFrame(f.events);
        std::vector<P> phases;
        for (const Touch& t : input.touches()) phases.push_back(t.phase);
        EXPECT_EQ(phases, f.phases);
        // The last row has no touches, so its delta is not compared.
        if (!input.touches().empty()) {
            EXPECT_EQ(input.touches()[0].deltaPosition, f.firstDelta);
        }
    }
}

TEST_F(InputTest, FingerIdsAreSmallNumbersReusedWhenFree) {
    using T = InputEventType;
    input.BeginFrame({Finger(T::FingerDown, 7001, 0, 0), Finger(T::FingerDown, 7002, 0, 0)});
    EXPECT_EQ(input.GetTouch(0).fingerId, 0);
    EXPECT_EQ(input.GetTouch(1).fingerId, 1);
    input.BeginFrame({Finger(T::FingerUp, 7001, 0, 0)});
    // A frame after the lift, the ended finger has been erased and number 0 is free. In the lift
    // frame itself the new finger would have got 2. It sits at index 1 because it landed after
    // 7002.
    input.BeginFrame({Finger(T::FingerDown, 7003, 0, 0)});
    ASSERT_EQ(input.touchCount(), 2);
    EXPECT_EQ(input.GetTouch(1).fingerId, 0);
}

TEST_F(InputTest, FirstFingerDrivesMouseButtonZero) {
    using T = InputEventType;
    input.BeginFrame({Finger(T::FingerDown, 1, 50, 100)});
    EXPECT_TRUE(input.GetMouseButtonDown(0));
    EXPECT_TRUE(input.GetMouseButton(0));
    EXPECT_EQ(input.mousePosition(), (Vector3{50, 500, 0}));
    input.BeginFrame({Finger(T::FingerDown, 2, 300, 300), Finger(T::FingerMove, 1, 60, 100)});
    // Finger 1 is still held, but its down flag lasted one frame and finger 2 does not press the
    // button again.
    EXPECT_FALSE(input.GetMouseButtonDown(0));
    EXPECT_EQ(input.mousePosition(), (Vector3{60, 500, 0}));  // the second finger does not move it
    input.BeginFrame({Finger(T::FingerUp, 1, 60, 100)});
    EXPECT_TRUE(input.GetMouseButtonUp(0));
    EXPECT_FALSE(input.GetMouseButton(0));
}

TEST_F(InputTest, MouseEventsCreateNoTouches) {
    input.BeginFrame({Mouse(InputEventType::MouseDown, 3, 1, 1)});
    EXPECT_EQ(input.touchCount(), 0);
    EXPECT_TRUE(input.GetMouseButtonDown(1));  // right button
    EXPECT_FALSE(input.GetMouseButton(0));
}

TEST_F(InputTest, PressAndReleaseInOneFrameAreSeenOverTwoFrames) {
    using T = InputEventType;
    input.BeginFrame({Mouse(T::MouseDown, 1, 1, 1), Mouse(T::MouseUp, 1, 1, 1),
                      Key(T::KeyDown, "u"), Key(T::KeyUp, "u")});
    EXPECT_TRUE(input.GetMouseButtonDown(0));
    EXPECT_TRUE(input.GetMouseButton(0));
    EXPECT_FALSE(input.GetMouseButtonUp(0));
    EXPECT_TRUE(input.GetKeyDown("u"));
    input.BeginFrame({});
    EXPECT_TRUE(input.GetMouseButtonUp(0));
    EXPECT_FALSE(input.GetMouseButton(0));
    EXPECT_TRUE(input.GetKeyUp("u"));
    EXPECT_FALSE(input.GetKey("u"));
    // A third frame shows that the delayed up also lasts just one frame.
    input.BeginFrame({});
    EXPECT_FALSE(input.GetMouseButtonUp(0));
}

TEST_F(InputTest, KeyRepeatIsNotANewPressAndTextIsPerFrame) {
    using T = InputEventType;
    InputEvent text;
    text.type = T::TextInput;
    text.text = "hé";
    input.BeginFrame({Key(T::KeyDown, "escape"), text});
    EXPECT_EQ(input.inputString(), "hé");
    // No KeyUp came between, so this KeyDown counts as a repeat: held stays set and down does not
    // return.
    input.BeginFrame({Key(T::KeyDown, "escape")});
    EXPECT_FALSE(input.GetKeyDown("escape"));
    EXPECT_TRUE(input.GetKey("escape"));
    EXPECT_EQ(input.inputString(), "");
}

TEST_F(InputTest, BackgroundCancelsTouchesAndReleasesTheMouse) {
    using T = InputEventType;
    input.BeginFrame({Finger(T::FingerDown, 1, 0, 0)});
    InputEvent bg;
    bg.type = T::Background;
    // The press was a frame earlier, so the button's up shows at once; in the same frame as the
    // press it would be held back to the next.
    input.BeginFrame({bg});
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Canceled);
    EXPECT_TRUE(input.GetMouseButtonUp(0));
    EXPECT_EQ(input.appEvents(), (std::vector<InputEventType>{T::Background}));
    input.BeginFrame({});
    EXPECT_EQ(input.touchCount(), 0);
}

}  // namespace
}  // namespace engine
