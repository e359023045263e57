/*
 * Checks rectangle placement, corner editing and the affine maps with values small enough to
 * follow by hand. The layout tests share one parent whose origin is its middle, so a wrong anchor
 * or pivot shows up as a shifted corner. Placement and offsets compare exactly; results that pass
 * through the quarter turn allow a small tolerance.
 */
#include "engine/ui/RectLayout.h"

#include <gtest/gtest.h>

#include "engine/ui/Affine2D.h"

namespace engine {
namespace {

// The parent is 400 x 200 with its pivot in the middle: its rectangle runs
// from (-200, -100) to (200, 100) in its own space.
const Rect kParent{-200, -100, 400, 200};

TEST(RectLayout, PlacesRectanglesFromAnchorsPivotAndOffsets) {
    struct Case {
        const char* name;
        RectLayout layout;
        Vector2 pivotPosition;
        Rect inParent;
    };
    // Layout values run anchorMin, anchorMax, anchoredPosition, sizeDelta, pivot. In the stretched
    // case the width is 400 - 20 = 380, and half of it left of the pivot gives -190.
    const Case cases[] = {
        {"centred",
         {{0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {100, 50}, {0.5f, 0.5f}},
         {10, 20},
         {-40, -5, 100, 50}},
        {"stretched with margins",
         {{0, 0}, {1, 1}, {0, 0}, {-20, -10}, {0.5f, 0.5f}},
         {0, 0},
         {-190, -95, 380, 190}},
        {"bottom-left corner",
         {{0, 0}, {0, 0}, {30, 40}, {64, 64}, {0, 0}},
         {-170, -60},
         {-170, -60, 64, 64}},
        {"top-right corner",
         {{1, 1}, {1, 1}, {-8, -8}, {64, 64}, {1, 1}},
         {192, 92},
         {128, 28, 64, 64}},
        {"top bar", {{0, 1}, {1, 1}, {0, 0}, {0, 80}, {0.5f, 1}}, {0, 100}, {-200, 20, 400, 80}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PlacedRect placed = PlaceRect(kParent, c.layout);
        EXPECT_EQ(placed.pivotPosition, c.pivotPosition);
        EXPECT_EQ(placed.inParent, c.inParent);
        EXPECT_EQ(placed.local.x, c.inParent.x - c.pivotPosition.x);
        EXPECT_EQ(placed.local.y, c.inParent.y - c.pivotPosition.y);
    }
}

TEST(RectLayout, OffsetsMoveOneCornerAndKeepTheOther) {
    RectLayout layout{{0, 0}, {1, 1}, {0, 0}, {0, 0}, {0.25f, 0.5f}};
    // From zero offsets this gives sizeDelta (-10, -20) and position (7.5, 10); the next call
    // keeps (10, 20) and brings sizeDelta to (-40, -60).
    layout.SetOffsetMin({10, 20});
    layout.SetOffsetMax({-30, -40});
    EXPECT_EQ(layout.sizeDelta, (Vector2{-40, -60}));
    EXPECT_EQ(layout.anchoredPosition, (Vector2{0, -10}));
    EXPECT_EQ(layout.OffsetMin(), (Vector2{10, 20}));
    EXPECT_EQ(layout.OffsetMax(), (Vector2{-30, -40}));
    EXPECT_EQ(PlaceRect(kParent, layout).inParent, (Rect{-190, -80, 360, 140}));
}

TEST(Affine2D, TurnsAndScalesAroundThePivotAndInverts) {
    const Affine2D m = Affine2D::TranslateRotateScale({5, 7}, 90, {2, 3});
    const Vector2 p = m.Apply({1, 1});  // scaled (2, 3), turned (-3, 2), moved
    EXPECT_NEAR(p.x, 2, 1e-5);
    EXPECT_NEAR(p.y, 9, 1e-5);
    const Vector2 back = m.Inverse().Apply(p);
    EXPECT_NEAR(back.x, 1, 1e-5);
    EXPECT_NEAR(back.y, 1, 1e-5);
    // The right factor applies first: (3, 4) doubles to (6, 8), then moves to (7, 8).
    const Affine2D both = Affine2D::Translation({1, 0}) * Affine2D::Scale(2);
    EXPECT_EQ(both.Apply({3, 4}), (Vector2{7, 8}));
}

TEST(Affine2D, ZeroScaleInvertsToSomewhereFarAway) {
    // With x flattened no exact inverse exists, so the test asks for a huge x.
    const Affine2D flat = Affine2D::TranslateRotateScale({0, 0}, 0, {0, 1});
    EXPECT_GT(flat.Inverse().Apply({0, 0}).x, 1e29f);
}

}  // namespace
}  // namespace engine
