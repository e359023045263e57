/*
 * Opens the consent form in a test scene and answers it by working its buttons and switches,
 * looked up by object name. Open clears the last answer and draws a frame, Press clicks and draws
 * another, and the callback stores what the form reports in `answer`. An empty `answer` thus means
 * that nothing was reported since Open.
 */
#include "app/ads/ConsentDialog.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiTestScene_test.h"

namespace engine::testing {
namespace {

using Answer = ads::ConsentAnswer;
using Kind = Answer::Kind;

// Depth first: a child's own name is tested before its subtree, and the first match wins. `under`
// itself is not tested.
SceneObject* Search(SceneObject& under, const std::string& name) {
    for (const auto& child : under.children()) {
        if (child->name() == name) return child.get();
        if (SceneObject* found = Search(*child, name)) return found;
    }
    return nullptr;
}

// The consent form as the app draws it, answered through its own buttons.
class ConsentDialogTest : public UiTestScene {
protected:
    void Open(bool privacyOptions, const Answer& current) {
        answer.reset();
        dialog.Show(privacyOptions, current, [this](Answer a) { answer = a; });
        Frame();
    }
    // Null both when the form is closed and when the current page has no such control.
    SceneObject* Control(const std::string& name) {
        SceneObject* form = Engine::Find("Consent Form");
        return form ? Search(*form, name) : nullptr;
    }
    void Press(const std::string& name) {
        // A failed ASSERT here leaves only Press; the test that called it goes on.
        SceneObject* control = Control(name);
        ASSERT_NE(control, nullptr) << name;
        control->GetComponent<Button>()->onClick.Invoke();
        Frame();
    }
    // Needs the manage page open and the name of a switch that is on it.
    Toggle& Switch(const std::string& name) { return *Control(name)->GetComponent<Toggle>(); }

    app::ConsentDialog dialog;
    std::optional<Answer> answer;
};

TEST_F(ConsentDialogTest, ManageOptionsHasRejectAllAndBackAndNothingOnIsRejectAll) {
    Open(false, {Kind::Custom, {}, {}});
    Press("Manage");
    for (const char* name : {"Purpose 1", "Purpose 2", "Interest 2", "Interest 7", "Interest 10"})
        EXPECT_FALSE(Switch(name).isOn()) << name << ": off until a grown-up switches it on";
    EXPECT_EQ(Control("Interest 1"), nullptr) << "purpose 1 never rests on legitimate interest";
    Press("Save Choices");
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->kind, Kind::RejectAll) << "saving with nothing on";
    EXPECT_EQ(Engine::Find("Consent Form"), nullptr) << "the form is gone";

    Open(false, {Kind::Custom, {}, {}});
    Press("Manage");
    Press("Back");
    EXPECT_NE(Control("Accept All"), nullptr) << "back on the first page";
    EXPECT_FALSE(answer) << "going back answers nothing";
    Press("Manage");
    Press("Reject All");
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->kind, Kind::RejectAll);
}

// From purposes {1, 2} and interests {7}, switching interest 2 on and purpose 1 off must give {2}
// and {2, 7}. Id 7 starts in one set and id 2 in the other, so mixed-up columns would show.
TEST_F(ConsentDialogTest, PrivacyChoicesOpenWithTheStoredAnswersAndSaveWhatIsOn) {
    Open(true, {Kind::Custom, {1, 2}, {7}});
    Press("Manage");
    EXPECT_TRUE(Switch("Purpose 1").isOn());
    EXPECT_TRUE(Switch("Purpose 2").isOn());
    EXPECT_FALSE(Switch("Purpose 7").isOn());
    EXPECT_TRUE(Switch("Interest 7").isOn());
    EXPECT_FALSE(Switch("Interest 2").isOn());
    Switch("Interest 2").SetIsOn(true);
    Switch("Purpose 1").SetIsOn(false);
    Press("Save Choices");
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->kind, Kind::Custom);
    EXPECT_EQ(answer->purposes, (std::set<int>{2}));
    EXPECT_EQ(answer->legitimateInterests, (std::set<int>{2, 7}));
}

}  // namespace
}  // namespace engine::testing
