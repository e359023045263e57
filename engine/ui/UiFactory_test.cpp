/*
 * Checks the UI builders by making objects under a known parent and comparing their rectangles on
 * the screen, or the component fields the builders set. OnScreen turns an object into a ScreenBox,
 * which can be compared and printed. The parent covers x 100 to 500 and y 50 to 250, and the
 * expected boxes are worked out from those edges. Font, radius and icon size are compared with the
 * current theme instead of fixed numbers, so a change of theme values doesn't break them.
 */
#include "engine/ui/UiFactory.h"

#include <gtest/gtest.h>

#include "engine/ui/Icons.h"
#include "engine/ui/Theme.h"
#include "engine/ui/UiTestScene_test.h"

namespace engine::testing {
namespace {

// A rectangle on the screen: left, bottom, width, height (y up).
struct ScreenBox {
    float x, y, w, h;
    // The floats are compared exactly, so expected boxes should be values that come out without
    // rounding, such as whole numbers.
    bool operator==(const ScreenBox&) const = default;
};

// Lets a failed EXPECT_EQ print both boxes readably.
std::ostream& operator<<(std::ostream& out, const ScreenBox& b) {
    return out << "(" << b.x << ", " << b.y << ", " << b.w << " x " << b.h << ")";
}

ScreenBox OnScreen(SceneObject& object) {
    // Only the corner goes through the screen transform; width and height stay local, so the box
    // is right only while the object is neither scaled nor rotated.
    const Rect r = LocalRect(object);
    const Vector2 corner = LocalToScreen(object).Apply({r.x, r.y});
    return {corner.x, corner.y, r.width, r.height};
}

class UiFactoryTest : public UiTestScene {
protected:
    // A 400 x 200 parent with its bottom-left corner at (100, 50).
    SceneObject& Parent() { return Rectangle("Parent", nullptr, 100, 50, 400, 200); }
};

// Two cases traced: the right edge's middle is (500, 150), and 16 to the left the pivot is at 484,
// so a box 96 wide starts at 388 and its bottom is 150 - 48 = 102. TopLeft(24, 56, 96, 64) has its
// bottom at 250 - 56 - 64 = 130.
TEST_F(UiFactoryTest, PlacementsPutTheRectangleWhereTheyRead) {
    const struct {
        const char* name;
        Placement place;
        ScreenBox expected;
    } cases[] = {
        {"bottom-left corner", At({0, 0}, {10, 20}, {30, 40}), {110, 70, 30, 40}},
        {"middle", At({0.5f, 0.5f}, {0, 0}, {60, 20}), {270, 140, 60, 20}},
        {"middle of the right edge", At({1, 0.5f}, {-16, 0}, {96, 96}), {388, 102, 96, 96}},
        {"top-left, y down", TopLeft(24, 56, 96, 64), {124, 130, 96, 64}},
        {"top-left at the corner", TopLeft(0, 0, 400, 200), {100, 50, 400, 200}},
        {"pivot apart from the anchor",
         {{0, 0.5f}, {0.5f, 0.5f}, {0, 0}, {64, 0}},
         {68, 150, 64, 0}},
    };
    SceneObject& parent = Parent();
    for (const auto& c : cases) {
        // Names the case in the failure message, since all cases share the same lines.
        SCOPED_TRACE(c.name);
        SceneObject& object = UiObject(c.name, parent, c.place);
        EXPECT_EQ(object.parent(), &parent);
        EXPECT_EQ(object.name(), c.name);
        EXPECT_EQ(OnScreen(object), c.expected);
    }
}

TEST_F(UiFactoryTest, FillsAndBandsFollowTheParent) {
    SceneObject& parent = Parent();
    EXPECT_EQ(OnScreen(UiFill("Whole", parent)), (ScreenBox{100, 50, 400, 200}));
    EXPECT_EQ(OnScreen(UiFill("Inset", parent, 8)), (ScreenBox{108, 58, 384, 184}));
    EXPECT_EQ(OnScreen(UiBand("Bottom", parent, 0, 88)), (ScreenBox{100, 50, 400, 88}));
    // The top band hangs from 250, so its bottom is 250 - 112 = 138.
    EXPECT_EQ(OnScreen(UiBand("Top", parent, 1, 112)), (ScreenBox{100, 138, 400, 112}));
    // A template placed the same way as an object.
    SceneObject& placed = Place(Engine::CreateObject("Placed", &parent), TopLeft(10, 10, 50, 50));
    EXPECT_EQ(OnScreen(placed), (ScreenBox{110, 190, 50, 50}));
}

TEST_F(UiFactoryTest, TextsLetTapsThroughInTheThemesFont) {
    const Theme& theme = Theme::Current();
    SceneObject& parent = Parent();

    // MiddleLeft differs from the default alignment, so this shows that the argument is passed on;
    // the line text below covers the default.
    Text& text = AddText(parent, "Hello", 30, {1, 0, 0, 1}, TextAnchor::MiddleLeft);
    EXPECT_EQ(text.text, "Hello");
    EXPECT_EQ(text.font, theme.bodyFont);
    EXPECT_EQ(text.fontSize, 30);
    EXPECT_EQ(text.alignment, TextAnchor::MiddleLeft);
    EXPECT_FALSE(text.bold);
    EXPECT_TRUE(text.wrap);
    EXPECT_FALSE(text.raycastTarget);

    SceneObject& box = UiObject("Box", parent, TopLeft(0, 0, 40, 40));
    Text& line = AddLineText(box, "12", 20, {0, 0, 0, 1});
    EXPECT_TRUE(line.bold);
    EXPECT_FALSE(line.wrap);
    EXPECT_EQ(line.alignment, TextAnchor::MiddleCenter);

    Text& label = UiLabel(box, "Label text", 20, {0, 0, 0, 1});
    EXPECT_EQ(label.owner().name(), "Label");
    EXPECT_EQ(label.owner().parent(), &box);
    // A fill without inset has the same rectangle as its parent, so the box itself serves as the
    // expected value.
    EXPECT_EQ(OnScreen(label.owner()), OnScreen(box));

    // Name lookup before :: skips variables, so icon::Star still finds the outer scope although a
    // local `icon` is declared here.
    Text& icon = UiIcon(box, icon::Star, 48, {0, 0, 0, 1});
    EXPECT_EQ(icon.owner().name(), "Icon");
    EXPECT_EQ(icon.text, IconText(icon::Star));
    EXPECT_EQ(icon.font, theme.iconFont);
    EXPECT_FALSE(icon.bold);
    EXPECT_FALSE(icon.wrap);
    EXPECT_FALSE(icon.raycastTarget);
}

TEST_F(UiFactoryTest, ShapesAndPictures) {
    SceneObject& parent = Parent();
    Image& plain = AddShape(parent, {0, 1, 0, 1});
    EXPECT_EQ(plain.shape, ImageShape::Rectangle);
    // AddShape leaves raycastTarget alone; the hit areas of the controls rely on it being on by
    // default.
    EXPECT_TRUE(plain.raycastTarget);
    SceneObject& round = UiFill("Round", parent);
    // A radius of 12 differs from the default 24, so the check below can't pass by accident.
    Image& rounded = AddShape(round, {0, 0, 1, 1}, ImageShape::RoundedRect, 12);
    EXPECT_EQ(rounded.shape, ImageShape::RoundedRect);
    EXPECT_EQ(rounded.cornerRadius, 12);
    // No texture is needed, as only the flags are checked.
    Image& picture = AddPicture(UiFill("Picture", parent), nullptr);
    EXPECT_TRUE(picture.preserveAspect);
    EXPECT_FALSE(picture.raycastTarget);
}

TEST_F(UiFactoryTest, IconButtonIsARoundedFaceWithItsIcon) {
    const Theme& theme = Theme::Current();
    SceneObject& parent = Parent();
    Button& button = IconButton("Go", parent, TopLeft(0, 0, 96, 96), icon::Check, theme.success,
                                theme.textOnPrimary);
    const Image* face = button.GetComponent<Image>();
    // ASSERT ends the test here, before the null pointer would be used.
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->shape, ImageShape::RoundedRect);
    EXPECT_EQ(face->cornerRadius, theme.cornerRadius);
    const SceneObject* icon = button.owner().FindChild("Icon");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->GetComponent<Text>()->fontSize, theme.iconSize);
}

}  // namespace
}  // namespace engine::testing
