#include "engine/ui/ControlId.h"

#include <gtest/gtest.h>

#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiTestScene_test.h"

namespace engine {
namespace {

using testing::UiTestScene;

class ControlIdTest : public UiTestScene {
protected:
    // A named rectangle with an id, its bottom-left corner at (x, y) of its
    // parent (y up, as the UI counts).
    SceneObject& Control(const std::string& id, float x, float y, float w, float h,
                         SceneObject* parent = nullptr) {
        return WithId(Panel(id, x, y, w, h, parent), id);
    }

    std::vector<ShownControl> Shown() { return ControlsOnScreen(kWidth, kHeight); }
};

bool SameControls(const std::vector<ShownControl>& a, const std::vector<ShownControl>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].id != b[i].id || !(a[i].window == b[i].window)) return false;
    return true;
}

std::string Describe(const std::vector<ShownControl>& controls) {
    std::string out;
    for (const ShownControl& c : controls)
        out += c.id + " " + std::to_string(c.window.x) + "," + std::to_string(c.window.y) + " " +
               std::to_string(c.window.width) + "x" + std::to_string(c.window.height) + "\n";
    return out;
}

// On screen: active, and with some of it inside the window and its scroll
// views; the rectangle is that part, in window pixels from the top left.
TEST_F(ControlIdTest, ListsWhatIsOnScreenWithTheVisiblePartInWindowPixels) {
    Control("whole", 100, 600, 80, 40);               // window y = 800 - 600 - 40
    Control("past the right edge", 1250, 0, 60, 30);  // 30 of its 60 inside
    Control("off the window", 1300, 100, 50, 50);
    Control("hidden", 10, 10, 20, 20).SetActive(false);
    SceneObject& closed = Panel("Closed Panel", 400, 400, 200, 200);
    Control("in a hidden panel", 10, 10, 50, 50, &closed);
    closed.SetActive(false);

    // A scroll view at (200, 100) of 300 x 100: a child reaching 30 below it is cut
    // at its foot, one wholly beside it is not on screen.
    SceneObject& view = Panel("View", 200, 100, 300, 100);
    SceneObject& content = Rectangle("Content", &view, 0, 0, 300, 100);
    view.AddComponent<ScrollRect>().content = &content;
    Control("half scrolled out", 20, -30, 60, 60, &content);
    Control("scrolled away", 400, 20, 60, 60, &content);

    // A pop-up's backdrop over everything: what lies under it is on screen still.
    Panel("Backdrop", 0, 0, kWidth, kHeight);
    Frame();

    const std::vector<ShownControl> expected = {
        {"whole", {100, 160, 80, 40}},
        {"past the right edge", {1250, 770, 30, 30}},
        {"half scrolled out", {220, 670, 60, 30}},  // y 100..130 up is 670..700 down
    };
    EXPECT_TRUE(SameControls(Shown(), expected)) << Describe(Shown());
}

TEST_F(ControlIdTest, FindsTheTopmostOfTwoWithTheSameId) {
    // A canvas drawn under the main one, made after it: scene order loses to sortingOrder.
    SceneObject& below = Engine::CreateObject("Below");
    below.AddComponent<Canvas>().sortingOrder = -1;
    Control("close", 10, 10, 40, 40, &below);
    Control("close", 300, 300, 40, 40);
    Control("close", 600, 300, 40, 40).SetActive(false);
    Frame();

    const std::optional<ShownControl> found = FindControlOnScreen("close", kWidth, kHeight);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->window, (Rect{300, 460, 40, 40}));
    EXPECT_EQ(found->Centre(), (Vector2{320, 480}));
    EXPECT_FALSE(FindControlOnScreen("open", kWidth, kHeight));

    // Later siblings lie over earlier ones.
    Control("close", 900, 300, 40, 40);
    Frame();
    EXPECT_EQ(FindControlOnScreen("close", kWidth, kHeight)->window, (Rect{900, 460, 40, 40}));
}

TEST_F(ControlIdTest, AnIdGivenTwiceIsTheLastOne) {
    SceneObject& button = Control("first", 0, 0, 10, 10);
    WithId(button, "second");
    EXPECT_EQ(button.GetComponents<ControlId>().size(), 1u);
    EXPECT_EQ(button.GetComponent<ControlId>()->id, "second");
}

TEST(ControlListJson, OneLineEachSortedWithNumbersAsNumbersTopmostKept) {
    const std::vector<ShownControl> controls = {
        {"paint.swatch.10", {640, 724, 64, 64}}, {"paint.back", {16, 8, 96, 96}},
        {"paint.swatch.2", {128, 724, 64, 64}},  {"dialog.close", {10, 10, 80, 80}},
        {"dialog.close", {600, 20, 80, 80.5f}},  // drawn later: the one a tap reaches
    };
    EXPECT_EQ(
        ControlListJson(controls),
        "[\n"
        " {\"id\":\"dialog.close\",\"x\":600.0,\"y\":20.0,\"width\":80.0,\"height\":80.5},\n"
        " {\"id\":\"paint.back\",\"x\":16.0,\"y\":8.0,\"width\":96.0,\"height\":96.0},\n"
        " {\"id\":\"paint.swatch.2\",\"x\":128.0,\"y\":724.0,\"width\":64.0,\"height\":64.0},\n"
        " {\"id\":\"paint.swatch.10\",\"x\":640.0,\"y\":724.0,\"width\":64.0,\"height\":64.0}\n"
        "]\n");
    EXPECT_EQ(ControlListJson({}), "[\n]\n");
}

}  // namespace
}  // namespace engine
