/*
 * Checks the on-screen messages from call to removal: DebugShow copies its toast template for each
 * message, the copy slides in and then destroys itself, and DebugTest adds coloured log entries in
 * a similar way. The toast tests share a fixture with the standard toast layer, while the slide
 * and the warnings run in bare engines of their own. Timings are counted in frames of 0.02 s.
 */
#include "app/shared/DebugShow.h"

#include "app/shared/DebugTest.h"
#include "app/shared/MessageAnimation.h"
#include "app/shared/SharedUi.h"
#include "engine/core/Log.h"
#include "engine/ui/UiTestScene_test.h"

namespace engine::testing {
namespace {

class ToastTest : public UiTestScene {
protected:
    ToastTest() {
        show = &app::AddToastLayer(engine.scenes().activeScene());
        Frame();
    }
    // Collects the toasts now on screen: hidden children and those already being destroyed are
    // left out, so the result can be counted directly.
    std::vector<SceneObject*> Toasts() const {
        std::vector<SceneObject*> out;
        for (const auto& child : show->owner().children())
            if (child->activeSelf() && !child->IsDestroying()) out.push_back(child.get());
        return out;
    }
    static std::string TextOf(SceneObject& toast) {
        return toast.GetComponentInChildren<Text>()->text;
    }
    DebugShow* show = nullptr;
};

// Both messages pass through the same template, so the first toast keeping its own text shows that
// a copy does not follow later changes to the template.
TEST_F(ToastTest, EachMessageAddsAToastWithItsText) {
    DebugShow::Message("SAVED TEXTURE");
    DebugShow::Message("Second");
    const std::vector<SceneObject*> toasts = Toasts();
    ASSERT_EQ(toasts.size(), 2u);
    EXPECT_EQ(TextOf(*toasts[0]), "SAVED TEXTURE");
    EXPECT_EQ(TextOf(*toasts[1]), "Second");
    // The template keeps the last text.
    EXPECT_EQ(show->toast->GetComponentInChildren<Text>(true)->text, "Second");
}

TEST_F(ToastTest, ToastSlidesInThenGoesAfterItsLifetime) {
    DebugShow::Message("Hello");
    SceneObject& toast = *Toasts().at(0);
    EXPECT_FLOAT_EQ(toast.transform().localPosition.y, -21);  // first step at once
    Ref<SceneObject> alive = &toast;
    for (int frame = 1; frame <= 9; ++frame) Frame();
    EXPECT_FLOAT_EQ(toast.transform().localPosition.y, 0);
    Frame();
    EXPECT_FLOAT_EQ(toast.transform().localPosition.y, 0);
    // It starts in frame 1 and goes at the end of the frame 2.5 s (125 frames
    // of 0.02 s) later.
    int frames = 10;
    // The reference reads as absent once the toast is destroyed, which ends the loop. The limit of
    // 200 stops the test from hanging if the toast stays.
    while (alive && frames < 200) {
        Frame();
        ++frames;
    }
    // Ten frames have run before the loop, and the toast lives through its starting frame plus 125
    // more: 1 + 125 = 126.
    EXPECT_EQ(frames, 126);
    EXPECT_TRUE(show->toast);
}

// The slide moves by whole steps and is not clamped to its end. From -500, ten steps of 50 land on
// 0 exactly, but with steps of 60 the eighth reaches -20 and the ninth overshoots to 40, where it
// stays. A slide that starts at its end does not move.
TEST(MessageAnimation, StopsAtTheFirstStepAtOrPastTheEnd) {
    struct Case {
        float start, end, speed;
        int steps;
        float last;
    };
    const Case cases[] = {
        {-500, 0, 50, 10, 0},
        {-500, 0, 60, 9, 40},
        {0, 0, 50, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speed);
        Engine engine;
        SceneObject& panel = Engine::CreateObject("Panel");
        SceneObject& host = Engine::CreateObject("Animation");
        // The host stays inactive while the fields are filled in, so the animation starts with the
        // case's values and not its defaults.
        host.SetActive(false);
        auto& slide = host.AddComponent<MessageAnimation>();
        slide.panel = &panel;
        slide.startAnim = c.start;
        slide.endAnim = c.end;
        slide.speed = c.speed;
        host.SetActive(true);
        // This first height is read after activation but before a frame has run, so it already
        // includes the first step. Ten steps therefore end at index 9.
        std::vector<float> heights{panel.transform().localPosition.y};
        for (int i = 0; i < 12; ++i) {
            RunFrame(engine, 0.02);
            heights.push_back(panel.transform().localPosition.y);
        }
        const int moves = c.steps == 0 ? 0 : c.steps - 1;  // the first move is at once
        EXPECT_FLOAT_EQ(heights[size_t(moves)], c.last);
        EXPECT_FLOAT_EQ(heights.back(), c.last);
        if (moves > 0) {
            // The height just before the last must still be short of the end, which proves that
            // the slide did not stop late.
            EXPECT_LT(heights[size_t(moves) - 1], c.end);
        }
    }
}

TEST(SharedMessages, WithoutTheirComponentTheyWarnAndShowNothing) {
    Engine engine;
    LogCapture log;
    DebugShow::Message("SAVED TEXTURE");
    DebugTest::Log("entry");
    EXPECT_EQ(log.Messages(LogLevel::Warning),
              (std::vector<std::string>{"No toast to show the message: SAVED TEXTURE",
                                        "No on-screen log for: entry"}));
}

// The red entry is logged first and must stay red after the second call turns the template white,
// the colour used when none is given.
TEST_F(UiTestScene, DebugLogAddsEntriesInTheirColours) {
    SceneObject& area = Rectangle("Log", nullptr, 0, 0, 400, 400);
    DebugTest& log = app::AddDebugLog(area);
    Frame();
    DebugTest::Log("red", {1, 0, 0, 1});
    DebugTest::Log("plain");
    std::vector<Text*> labels = log.parent->GetComponentsInChildren<Text>();
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(labels[0]->text, "red");
    EXPECT_EQ(labels[0]->color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(labels[1]->text, "plain");
    EXPECT_EQ(labels[1]->color, (Color{1, 1, 1, 1}));
}

}  // namespace
}  // namespace engine::testing
