/*
 * Checks the pure layout functions against boxes and sizes worked out by hand, with no scene or
 * components involved. Settings and child needs go in as plain values, and the returned boxes are
 * compared in the group's own top-left, y-down coordinates. The linear tests cover both groups
 * that size their children and groups that leave them alone, and the grid tests cover fill order
 * and the space asked for. Tests share no state, so each can be read and changed by itself.
 */
#include "engine/ui/LayoutCalculation.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// The size check comes first because the loop indexes both lists by the same i. A failed ASSERT
// leaves only this helper, not the calling test. The tolerance is there for sizes such as 122 / 3,
// which float cannot hold exactly.
void ExpectBoxes(const std::vector<LayoutBox>& actual, const std::vector<LayoutBox>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < actual.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(actual[i].x, expected[i].x, 1e-3);
        EXPECT_NEAR(actual[i].y, expected[i].y, 1e-3);
        EXPECT_NEAR(actual[i].width, expected[i].width, 1e-3);
        EXPECT_NEAR(actual[i].height, expected[i].height, 1e-3);
    }
}

// Three children that need at least 20 x 10 and prefer 50 x 30, in a row with
// padding 10/10/5/5 and spacing 4: together they need 88 wide (prefer 178).
TEST(LayoutCalculation, HorizontalGroupSizesAndPlacesChildren) {
    struct Case {
        const char* name;
        float width;
        ChildAlignment alignment;
        bool expandWidth;
        std::vector<LayoutBox> boxes;
    };
    const float third = 122.0f / 3;  // what force-expand adds to each of 300 - 178
    // Centred: the inner width is 280 and the row takes 158, so half of the 122 left over moves
    // the first child from 10 to 71; down, (50 - 30) / 2 = 10 on top of padding 5 gives 15.
    // Squeezed: 133 lies 45 above the minimum of 88 and the full range is 90, so each child gets
    // 20 + 0.5 * 30 = 35.
    const Case cases[] = {
        {"preferred sizes, upper left",
         300,
         ChildAlignment::UpperLeft,
         false,
         {{10, 5, 50, 30}, {64, 5, 50, 30}, {118, 5, 50, 30}}},
        {"preferred sizes, centred",
         300,
         ChildAlignment::MiddleCenter,
         false,
         {{71, 15, 50, 30}, {125, 15, 50, 30}, {179, 15, 50, 30}}},
        {"force expand shares the surplus",
         300,
         ChildAlignment::UpperLeft,
         true,
         {{10, 5, 50 + third, 30},
          {64 + third, 5, 50 + third, 30},
          {118 + 2 * third, 5, 50 + third, 30}}},
        {"squeezed half way from min to preferred",
         133,
         ChildAlignment::UpperLeft,
         false,
         {{10, 5, 35, 30}, {49, 5, 35, 30}, {88, 5, 35, 30}}},
    };
    // The current size of 1 x 1 matches no expected box, so a group that wrongly kept it while
    // controlling its children would fail.
    const LayoutNeeds child{{20, 10}, {50, 30}, {0, 0}, {1, 1}};
    const std::vector<LayoutNeeds> children(3, child);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LinearLayout group;
        group.padding = {10, 10, 5, 5};
        group.spacing = 4;
        group.childAlignment = c.alignment;
        group.controlChildWidth = group.controlChildHeight = true;
        group.forceExpandWidth = c.expandWidth;
        // Height does not expand, so children stay at their preferred 30 although 50 is available
        // inside the padding.
        group.forceExpandHeight = false;
        ExpectBoxes(LayOutLinear(group, {c.width, 60}, children), c.boxes);
    }
    LinearLayout group;
    group.padding = {10, 10, 5, 5};
    group.spacing = 4;
    group.controlChildWidth = group.controlChildHeight = true;
    group.forceExpandWidth = group.forceExpandHeight = false;
    const LayoutSize size = LinearLayoutSize(group, children);
    // Across the row only the tallest child counts: 10 + 5 + 5 = 20 at least, and 30 + 5 + 5 = 40
    // preferred.
    EXPECT_EQ(size.min, (Vector2{88, 20}));
    EXPECT_EQ(size.preferred, (Vector2{178, 40}));
}

// A column that leaves children their own sizes: force-expanded slots of
// 40 + 65 and 20 + 65 px share the 130 px left over, children sit at the top
// of their slot and are centred across.
TEST(LayoutCalculation, VerticalGroupKeepsUncontrolledSizes) {
    LinearLayout group;
    group.vertical = true;
    group.spacing = 10;
    group.childAlignment = ChildAlignment::UpperCenter;
    group.forceExpandWidth = false;
    group.forceExpandHeight = true;
    // Minimum and preferred are zero, and the group controls neither axis, so only the last pair,
    // the current size, can produce the expected boxes.
    const std::vector<LayoutNeeds> children = {
        {{0, 0}, {0, 0}, {0, 0}, {100, 40}},
        {{0, 0}, {0, 0}, {0, 0}, {60, 20}},
    };
    // The second slot starts after the first slot and the spacing: 40 + 65 + 10 = 115. Across,
    // (200 - 100) / 2 = 50 and (200 - 60) / 2 = 70.
    ExpectBoxes(LayOutLinear(group, {200, 200}, children), {{50, 0, 100, 40}, {70, 115, 60, 20}});
    const LayoutSize size = LinearLayoutSize(group, children);
    // Uncontrolled children are measured by their current size: the widest gives 100, and 40 + 10
    // + 20 gives 70.
    EXPECT_EQ(size.preferred, (Vector2{100, 70}));
    EXPECT_EQ(FitAxis(FitMode::PreferredSize, 200, size.min.y, size.preferred.y), 70);
    EXPECT_EQ(FitAxis(FitMode::Unconstrained, 200, size.min.y, size.preferred.y), 200);
}

TEST(LayoutCalculation, GridFillsCellsFromTheStartCorner) {
    struct Case {
        const char* name;
        GridLayout grid;
        Vector2 groupSize;
        int count;
        std::vector<std::pair<int, LayoutBox>> someBoxes;  // child index, box
    };
    GridLayout flexible;
    flexible.spacing = {10, 10};
    GridLayout centred = flexible;
    centred.childAlignment = ChildAlignment::MiddleCenter;
    GridLayout twoColumns;
    twoColumns.cellSize = {100, 50};
    twoColumns.constraint = GridConstraint::FixedColumnCount;
    twoColumns.constraintCount = 2;
    twoColumns.startCorner = GridCorner::LowerRight;
    // Copying twoColumns keeps its 100 x 50 cells and its count of 2, which now limits rows
    // instead of columns.
    GridLayout twoRowsDown = twoColumns;
    twoRowsDown.constraint = GridConstraint::FixedRowCount;
    twoRowsDown.startCorner = GridCorner::UpperLeft;
    twoRowsDown.startAxis = GridAxis::Vertical;
    // With five cells in two columns the block is 200 x 150 and sits at the group's upper left.
    // The lower right start is a corner of that block, not of the 500 x 500 group, so cell 0 is at
    // (100, 100) and cell 4, two rows further up, at (100, 0).
    const Case cases[] = {
        // 350 px hold three 100 px columns with 10 px gaps; 7 cells make 3 rows.
        {"flexible",
         flexible,
         {350, 500},
         7,
         {{0, {0, 0, 100, 100}}, {4, {110, 110, 100, 100}}, {6, {0, 220, 100, 100}}}},
        // The 320 x 320 block is centred: (350 - 320) / 2 and (500 - 320) / 2.
        {"centred", centred, {350, 500}, 7, {{0, {15, 90, 100, 100}}}},
        {"two columns from the lower right",
         twoColumns,
         {500, 500},
         5,
         {{0, {100, 100, 100, 50}}, {1, {0, 100, 100, 50}}, {4, {100, 0, 100, 50}}}},
        {"two rows, filled downwards",
         twoRowsDown,
         {500, 500},
         5,
         {{1, {0, 50, 100, 50}}, {3, {100, 50, 100, 50}}, {4, {200, 0, 100, 50}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<LayoutBox> boxes = LayOutGrid(c.grid, c.groupSize, c.count);
        ASSERT_EQ(boxes.size(), size_t(c.count));
        for (const auto& [index, box] : c.someBoxes) {
            SCOPED_TRACE(index);
            // Exact comparison works here because the expected coordinates are whole numbers that
            // float holds exactly.
            EXPECT_EQ(boxes[index], box);
        }
    }
}

TEST(LayoutCalculation, GridAsksForTheSpaceOfItsRowsAndColumns) {
    GridLayout fixed;
    fixed.padding = {5, 5, 5, 5};
    fixed.spacing = {10, 10};
    fixed.constraint = GridConstraint::FixedColumnCount;
    fixed.constraintCount = 3;
    // A zero group size is enough, since a fixed column count does not depend on the width. Each
    // axis needs 3 * 100 + 2 * 10 + 10 = 330.
    const LayoutSize fixedSize = GridLayoutSize(fixed, {0, 0}, 7);
    EXPECT_EQ(fixedSize.preferred, (Vector2{330, 330}));  // 3 columns, 3 rows

    GridLayout flexible;
    flexible.spacing = {10, 10};
    const LayoutSize flexibleSize = GridLayoutSize(flexible, {350, 0}, 7);
    // The minimum width is that of a single column, while the height comes from the three columns
    // that fit in 350, hence three rows: 3 * 100 + 2 * 10 = 320.
    EXPECT_EQ(flexibleSize.min, (Vector2{100, 320}));
    EXPECT_EQ(flexibleSize.preferred, (Vector2{320, 320}));  // ceil(sqrt(7)) = 3 columns
}

}  // namespace
}  // namespace engine
