/*
 * Runs layout groups on real scene objects and checks where the children end up on the screen.
 * Each test builds rectangles, adds a group and layout elements, runs one Frame and only then
 * reads the results, since the layout is applied during the frame. Screen positions have y
 * pointing up, unlike the boxes the groups compute.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/UiTestScene_test.h"

namespace engine::testing {
namespace {

class LayoutGroupTest : public UiTestScene {
protected:
    // Bottom-left corner of a child's rectangle on the screen.
    static Vector2 Corner(const SceneObject& o) {
        const Rect r = LocalRect(o);
        return LocalToScreen(o).Apply({r.x, r.y});
    }
};

TEST_F(LayoutGroupTest, HorizontalGroupPlacesChildrenFromTheLeft) {
    SceneObject& row = Rectangle("Row", nullptr, 100, 100, 300, 100);
    HorizontalLayoutGroup& group = row.AddComponent<HorizontalLayoutGroup>();
    group.padding.left = 10;
    group.spacing = 5;
    group.childControlWidth = group.childControlHeight = true;
    group.childForceExpandWidth = false;
    std::vector<SceneObject*> children;
    for (const char* name : {"A", "B", "C"}) {
        // The children start at 1 x 1, so the sizes checked below must come from the group.
        SceneObject& child = Rectangle(name, &row, 0, 0, 1, 1);
        child.AddComponent<LayoutElement>().preferredWidth = 50;
        children.push_back(&child);
    }
    Frame();
    // The row starts at 100: 100 + 10 = 110, then each step adds 50 + 5.
    const float xs[] = {110, 165, 220};
    for (size_t i = 0; i < children.size(); ++i) {
        SCOPED_TRACE(children[i]->name());
        EXPECT_EQ(Corner(*children[i]), (Vector2{xs[i], 100}));
        EXPECT_EQ(LocalRect(*children[i]).width, 50);
        // No child asks for a height; vertical force expand, on by default, stretches them to the
        // row's 100.
        EXPECT_EQ(LocalRect(*children[i]).height, 100);
    }
}

TEST_F(LayoutGroupTest, FitterSizesAVerticalGroupToItsChildren) {
    SceneObject& column = Rectangle("Column", nullptr, 0, 0, 200, 10);
    // With the pivot on the top edge, a change of height moves only the bottom edge.
    RectTransform::Of(column).pivot = {0, 1};
    RectTransform::Of(column).anchoredPosition = {0, 800};  // top edge at the top
    VerticalLayoutGroup& group = column.AddComponent<VerticalLayoutGroup>();
    group.padding.top = group.padding.bottom = 8;
    group.spacing = 4;
    group.childControlHeight = true;
    group.childForceExpandHeight = false;
    column.AddComponent<ContentSizeFitter>().verticalFit = FitMode::PreferredSize;
    for (const char* name : {"A", "B"}) {
        Rectangle(name, &column, 0, 0, 200, 1).AddComponent<LayoutElement>().preferredHeight = 30;
    }
    Frame();
    // 8 + 30 + 4 + 30 + 8
    EXPECT_EQ(LocalRect(column).height, 80);
    // B's lower edge is 72 below the top, at 728.
    EXPECT_EQ(Corner(*column.FindChild("B")), (Vector2{0, 800 - 8 - 30 - 4 - 30}));
}

}  // namespace
}  // namespace engine::testing
