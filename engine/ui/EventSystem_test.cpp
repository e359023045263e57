/*
 * Sends mouse and finger input through whole frames and checks which objects receive which events.
 * Two overlapping panels write to one shared journal, so a comparison covers the receivers and
 * also the order of events across objects. Other tests put real controls on the panels and check
 * clicks, values and the selected object.
 */
#include "engine/ui/EventSystem.h"

#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiTestScene_test.h"

namespace engine::testing {
namespace {

class EventRouting : public UiTestScene {
protected:
    // Back (0,0)-(200,200) and Front (100,100)-(300,300), Front the later sibling.
    EventRouting() {
        back = &Panel("Back", 0, 0, 200, 200);
        front = &Panel("Front", 100, 100, 200, 200);
        // Both journals write to the same list, in the order in which events arrive.
        back->AddComponent<PointerJournal>(&journal);
        front->AddComponent<PointerJournal>(&journal);
    }
    Journal journal;
    SceneObject* back = nullptr;
    SceneObject* front = nullptr;
};

TEST_F(EventRouting, TapGoesToTheTopmostGraphicUnderThePointer) {
    struct Case {
        const char* name;
        Vector2 point;
        Journal expected;
    };
    // The panels overlap in 100..200 on both axes, so (150, 150) lies in both. Front ends at x
    // 300, and that edge no longer belongs to it.
    const Case cases[] = {
        {"overlap: later sibling on top", {150, 150}, {"Front.Down", "Front.Up", "Front.Click"}},
        {"only the back one", {50, 50}, {"Back.Down", "Back.Up", "Back.Click"}},
        {"only the front one", {250, 250}, {"Front.Down", "Front.Up", "Front.Click"}},
        {"nothing there", {600, 600}, {}},
        {"right edge is outside", {300, 250}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The journal keeps growing across taps, so it is emptied before each case.
        journal.clear();
        Tap(c.point.x, c.point.y);
        EXPECT_EQ(journal, c.expected);
    }
}

TEST_F(EventRouting, IgnoredGraphicsLetPointersThrough) {
    struct Case {
        const char* name;
        std::function<void()> change;
    };
    // Each change makes Front invisible to the hit test in a different way; the tap at (150, 150)
    // must then reach Back.
    const Case cases[] = {
        {"raycastTarget off", [&] { front->GetComponent<Image>()->raycastTarget = false; }},
        {"graphic disabled", [&] { front->GetComponent<Image>()->SetEnabled(false); }},
        {"object inactive", [&] { front->SetActive(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases alter the same panel, so the effects of the previous one are undone first.
        front->SetActive(true);
        front->GetComponent<Image>()->raycastTarget = true;
        front->GetComponent<Image>()->SetEnabled(true);
        c.change();
        journal.clear();
        Tap(150, 150);
        EXPECT_EQ(journal, (Journal{"Back.Down", "Back.Up", "Back.Click"}));
    }
}

TEST_F(EventRouting, ReleaseAwayFromThePressedControlIsNoClick) {
    Press(150, 150);
    // Far beyond the drag threshold of 10, so this single move brings both BeginDrag and Drag.
    MoveTo(600, 600);
    Release(600, 600);
    // Up and EndDrag still go to Front although the pointer is over nothing by then; just the
    // click is missing.
    EXPECT_EQ(journal, (Journal{"Front.Down", "Front.BeginDrag", "Front.Drag", "Front.Up",
                                "Front.EndDrag"}));
}

TEST_F(EventRouting, LaterCanvasWithHigherSortingOrderIsOnTop) {
    SceneObject& overlay = Engine::CreateObject("Overlay");
    // Created later, yet the negative order puts it below the test canvas. Cover spans the tapped
    // point in both halves of the test, so the order alone decides.
    overlay.AddComponent<Canvas>().sortingOrder = -1;
    SceneObject& cover = Panel("Cover", 0, 0, 400, 400, &overlay);
    cover.AddComponent<PointerJournal>(&journal);
    Tap(150, 150);
    EXPECT_EQ(journal, (Journal{"Front.Down", "Front.Up", "Front.Click"}));
    journal.clear();
    overlay.GetComponent<Canvas>()->sortingOrder = 1;
    Tap(150, 150);
    EXPECT_EQ(journal, (Journal{"Cover.Down", "Cover.Up", "Cover.Click"}));
}

TEST_F(EventRouting, TwoFingersOnTwoControlsAreRoutedApart) {
    // The device's finger numbers 71 and 72 become the fingerIds 0 and 1, in the order the fingers
    // went down.
    Frame({Finger(InputEventType::FingerDown, 71, 50, 50),
           Finger(InputEventType::FingerDown, 72, 250, 250)});
    EXPECT_EQ(journal, (Journal{"Back.Down", "Front.Down"}));
    EXPECT_TRUE(events->IsPointerOverGameObject(0));
    EXPECT_TRUE(events->IsPointerOverGameObject(1));
    // While fingers are down the mouse is not routed, so it is over nothing.
    EXPECT_FALSE(events->IsPointerOverGameObject(kMousePointerId));
    journal.clear();
    // The second finger is lifted first; each release must click its own panel, whatever the
    // order.
    Frame({Finger(InputEventType::FingerUp, 72, 250, 250)});
    Frame({Finger(InputEventType::FingerUp, 71, 50, 50)});
    EXPECT_EQ(journal, (Journal{"Front.Up", "Front.Click", "Back.Up", "Back.Click"}));
    // The touches are gone from this frame's input, so neither finger may still count as over the
    // UI.
    Frame();
    EXPECT_FALSE(events->IsPointerOverGameObject(0));
    EXPECT_FALSE(events->IsPointerOverGameObject(1));
}

TEST_F(EventRouting, PointerOverAnswersForTheMouse) {
    struct Case {
        const char* name;
        Vector2 point;
        bool over;
    };
    const Case cases[] = {
        {"over the back panel", {10, 10}, true},
        {"over empty canvas", {700, 100}, false},
        {"over a raycast-less image", {1000, 700}, false},
    };
    // Decor covers (1000, 700), so the last case fails if an image with raycastTarget off still
    // counts.
    Panel("Decor", 900, 600, 200, 200).GetComponent<Image>()->raycastTarget = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MoveTo(c.point.x, c.point.y);
        EXPECT_EQ(events->IsPointerOverGameObject(), c.over);
    }
}

TEST_F(EventRouting, DisabledButtonBlocksWhatLiesBelow) {
    int backClicks = 0, frontClicks = 0;
    back->AddComponent<Button>().onClick.Add([&] { ++backClicks; });
    Button& top = front->AddComponent<Button>();
    top.onClick.Add([&] { ++frontClicks; });
    // The button stops reacting, but its image still catches the pointer, so Back gets no click
    // either.
    top.interactable = false;
    Tap(150, 150);
    EXPECT_EQ(frontClicks, 0);
    EXPECT_EQ(backClicks, 0);
    // A press on a disabled button does not select it.
    EXPECT_EQ(events->currentSelectedGameObject(), nullptr);
    top.interactable = true;
    Tap(150, 150);
    EXPECT_EQ(frontClicks, 1);
    EXPECT_EQ(events->currentSelectedGameObject(), front);
    // A press on empty space clears the selection made by the tap before.
    Tap(600, 600);
    EXPECT_EQ(events->currentSelectedGameObject(), nullptr);
}

TEST_F(EventRouting, EventsReachTheNearestParentWithAHandler) {
    // The label catches the pointer but has no handler, so the events climb to Back.
    SceneObject& label = Panel("Label", 10, 10, 50, 50, back);
    (void)label;
    Tap(20, 20);
    EXPECT_EQ(journal, (Journal{"Back.Down", "Back.Up", "Back.Click"}));
}

// Each control, switched off, ignores a tap and a drag over it, and still keeps
// them from what lies below.
TEST_F(EventRouting, DisabledControlsIgnoreTapsAndDrags) {
    int backClicks = 0;
    back->AddComponent<Button>().onClick.Add([&] { ++backClicks; });
    // Area is a child of Back, so an event that a disabled control failed to keep would climb to
    // Back's button and be counted. It also lies clear of Front, which starts at y 100.
    SceneObject& area = Panel("Area", 0, 0, 200, 40, back);
    struct Case {
        const char* name;
        std::function<Selectable&()> make;
        std::function<bool()> changed;
    };
    Toggle* toggle = nullptr;
    Slider* slider = nullptr;
    InputField* field = nullptr;
    // `make` adds the control to Area and `changed` tells whether it reacted: the toggle starts
    // on, the slider at 0 and the field without focus.
    const Case cases[] = {
        {"toggle",
         [&]() -> Selectable& {
             toggle = &area.AddComponent<Toggle>();
             return *toggle;
         },
         [&] { return !toggle->isOn(); }},
        {"slider",
         [&]() -> Selectable& {
             slider = &area.AddComponent<Slider>();
             return *slider;
         },
         [&] { return slider->value() != 0; }},
        {"input field",
         [&]() -> Selectable& {
             field = &area.AddComponent<InputField>();
             return *field;
         },
         [&] { return field->isFocused(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Selectable& control = c.make();
        control.interactable = false;
        Frame();
        // On a working slider this tap would give 150 / 200 = 0.75, so a reaction could not go
        // unnoticed.
        Tap(150, 20);
        Press(20, 20);
        // Moves 160 to the right, well past the drag threshold, so drag events are tried as well
        // as taps.
        MoveTo(180, 20);
        Release(180, 20);
        EXPECT_FALSE(c.changed());
        EXPECT_EQ(backClicks, 0);
        EXPECT_EQ(events->currentSelectedGameObject(), nullptr);
        // Area is shared, so the control has to go before the next case adds its own.
        Engine::Destroy(&control);
        Frame();
    }
}

TEST_F(EventRouting, TwoFingersDragTwoSlidersApart) {
    // Two tracks 0..1 at x 400..600: one at y 400, one at y 500.
    Slider& low = Panel("Low", 400, 400, 200, 40).AddComponent<Slider>();
    Slider& high = Panel("High", 400, 500, 200, 40).AddComponent<Slider>();
    Frame();
    // Finger 5 lands on the left end of the low track, value 0. Finger 6 lands at (580 - 400) /
    // 200 = 0.9 on the high one.
    Frame({Finger(InputEventType::FingerDown, 5, 400, 420),
           Finger(InputEventType::FingerDown, 6, 580, 520)});
    EXPECT_FLOAT_EQ(low.value(), 0);
    EXPECT_FLOAT_EQ(high.value(), 0.9f);
    // Each finger leaves its track towards the other's: each slider follows
    // only its own finger.
    Frame({Finger(InputEventType::FingerMove, 5, 550, 520),
           Finger(InputEventType::FingerMove, 6, 450, 420)});
    // Finger 5 is at x 550, so low is 150 / 200 = 0.75; finger 6 at x 450 gives high 0.25. Values
    // taken from the track under each finger would be swapped.
    EXPECT_FLOAT_EQ(low.value(), 0.75f);
    EXPECT_FLOAT_EQ(high.value(), 0.25f);
    Frame({Finger(InputEventType::FingerUp, 5, 550, 520)});
    // Finger 6 goes on alone, far above both tracks. Just its x counts, 100 / 200 = 0.5, and low
    // keeps the value its lifted finger left.
    Frame({Finger(InputEventType::FingerMove, 6, 500, 700)});
    EXPECT_FLOAT_EQ(low.value(), 0.75f);
    EXPECT_FLOAT_EQ(high.value(), 0.5f);
    Frame({Finger(InputEventType::FingerUp, 6, 500, 700)});
}

}  // namespace
}  // namespace engine::testing
