/*
 * Exercises Toggle and ToggleGroup together through taps and direct calls. The fixture builds
 * three grouped toggles whose listeners write to one shared journal, so the tests can check the
 * order of events across toggles as well as the final states.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiTestScene_test.h"

namespace engine::testing {
namespace {

class ToggleGroupTest : public UiTestScene {
protected:
    // Toggles A, B, C side by side, 100 wide, A on.
    ToggleGroupTest() {
        SceneObject& groupObject = Rectangle("Group", nullptr, 0, 0, 300, 100);
        group = &groupObject.AddComponent<ToggleGroup>();
        const char* names[] = {"A", "B", "C"};
        for (int i = 0; i < 3; ++i) {
            Toggle& t =
                Panel(names[i], float(i) * 100, 0, 100, 100, &groupObject).AddComponent<Toggle>();
            // A new toggle is on. B and C are turned off before they join, while no group rule
            // applies to them, and A simply stays on.
            t.SetIsOnWithoutNotify(i == 0);
            t.SetGroup(group);
            t.onValueChanged.Add([this, name = std::string(names[i])](bool on) {
                journal.push_back(name + (on ? ":on" : ":off"));
            });
            toggles.push_back(&t);
        }
        Frame();
    }
    Journal journal;
    ToggleGroup* group = nullptr;
    std::vector<Toggle*> toggles;
};

TEST_F(ToggleGroupTest, ClicksKeepOneOnAndReportTheOldBeforeTheNew) {
    struct Case {
        const char* name;
        bool allowSwitchOff;
        float x;
        Journal expected;
        std::vector<bool> on;
    };
    // The cases run in order on the same toggles, each starting from the state the one before
    // left: the second taps B because the first turned it on. An x of 150 falls in B, which spans
    // 100 to 200.
    const Case cases[] = {
        {"B takes over from A", false, 150, {"A:off", "B:on"}, {false, true, false}},
        {"clicking the one that is on keeps it", false, 150, {}, {false, true, false}},
        {"C takes over from B", false, 250, {"B:off", "C:on"}, {false, false, true}},
        {"switching off allowed", true, 250, {"C:off"}, {false, false, false}},
        {"then A comes on alone", true, 50, {"A:on"}, {true, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        journal.clear();
        group->allowSwitchOff = c.allowSwitchOff;
        Tap(c.x, 50);
        EXPECT_EQ(journal, c.expected);
        for (size_t i = 0; i < toggles.size(); ++i) EXPECT_EQ(toggles[i]->isOn(), c.on[i]) << i;
    }
}

TEST_F(ToggleGroupTest, CheckMarkShowsOnlyWhileOn) {
    SceneObject& mark = Panel("Mark", 0, 0, 10, 10, &toggles[1]->owner());
    // Assigning graphic does not refresh the mark; the SetIsOn call below does, since B is off
    // until then.
    toggles[1]->graphic = mark.GetComponent<Image>();
    toggles[1]->SetIsOn(true);
    EXPECT_TRUE(mark.GetComponent<Image>()->enabled());
    // B is never touched directly here: the group turns it off, and that hides its mark too.
    toggles[0]->SetIsOn(true);
    EXPECT_FALSE(mark.GetComponent<Image>()->enabled());
}

TEST_F(ToggleGroupTest, ProgrammaticOffOfTheLastOneIsRefusedWithoutSwitchOff) {
    toggles[0]->SetIsOn(false);
    EXPECT_TRUE(toggles[0]->isOn());
    EXPECT_EQ(journal, Journal{});
    // The same toggle that refused above now goes off, because the group lifts its rule while it
    // clears itself, and the change is still reported.
    group->SetAllTogglesOff();
    EXPECT_EQ(journal, Journal{"A:off"});
}

}  // namespace
}  // namespace engine::testing
