/*
 * Checks the themed builders by where their controls land and which theme values they carry. The
 * canvas measures 1280 x 800 with its origin at the bottom left, while TopLeft counts y downwards,
 * so an expected y is 800 less the top offset and the height. Positions are compared through
 * ScreenRect, which does not depend on where a pivot sits, so the checks still hold after press
 * feedback has moved it.
 */
#include "app/shared/UiKit.h"

#include <gtest/gtest.h>

#include "app/shared/ButtonAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Icons.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Theme.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiTestScene_test.h"

namespace engine::testing {
namespace {

// Only the corner goes through the transform; width and height stay in local units. The result is
// therefore right only for objects that are neither scaled nor rotated, as here.
Rect ScreenRect(SceneObject& object) {
    const Rect r = LocalRect(object);
    const Vector2 corner = LocalToScreen(object).Apply({r.x, r.y});
    return {corner.x, corner.y, r.width, r.height};
}

// Compares floats exactly, which works because the expected numbers are whole and small enough to
// be held without rounding.
void ExpectRect(const Rect& got, const Rect& want) {
    EXPECT_EQ(got.x, want.x);
    EXPECT_EQ(got.y, want.y);
    EXPECT_EQ(got.width, want.width);
    EXPECT_EQ(got.height, want.height);
}

using UiKitTest = UiTestScene;

// Press feedback scales around the pivot, so the pivot moves to the middle
// while the rectangle stays where it was placed.
TEST_F(UiKitTest, PressFeedbackCentresThePivotAndKeepsTheRectangle) {
    // The cases start from different pivots. The right edge one ends 16 units inside the window: x
    // is 1280 - 16 - 96 = 1168, and y is 400 - 48 = 352. The middle one is centred already, so its
    // position must not change at all.
    const struct {
        const char* name;
        Placement place;
        Rect expected;
    } cases[] = {
        {"top-left", TopLeft(24, 56, 96, 64), {24, 680, 96, 64}},
        {"bottom-left", At({0, 0}, {10, 20}, {300, 290}), {10, 20, 300, 290}},
        {"right edge", At({1, 0.5f}, {-16, 0}, {96, 96}), {1168, 352, 96, 96}},
        {"middle", At({0.5f, 0.5f}, {0, 0}, {200, 80}), {540, 360, 200, 80}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject& object = UiObject(c.name, *canvasObject, c.place);
        app::AddPressFeedback(object);
        EXPECT_EQ(RectTransform::Of(object).pivot, (Vector2{0.5f, 0.5f}));
        EXPECT_NE(object.GetComponent<ButtonAnimation>(), nullptr);
        ExpectRect(ScreenRect(object), c.expected);
    }
}

TEST_F(UiKitTest, CaptionIsNamedAfterItsTextOrIsANumber) {
    const Theme& theme = Theme::Current();
    Text& size = app::Caption(*canvasObject, "Size", TopLeft(24, 24, 200, 40));
    EXPECT_EQ(size.owner().name(), "Size");
    EXPECT_EQ(size.text, "Size");
    EXPECT_EQ(size.fontSize, theme.bodySize);
    EXPECT_EQ(size.alignment, TextAnchor::MiddleLeft);
    EXPECT_TRUE(size.bold);
    EXPECT_FALSE(size.wrap);
    // An empty text must still give the object a name, and the alignment passed must win over the
    // default.
    Text& number =
        app::Caption(*canvasObject, "", TopLeft(240, 24, 96, 40), TextAnchor::MiddleRight);
    EXPECT_EQ(number.owner().name(), "Number");
    EXPECT_EQ(number.alignment, TextAnchor::MiddleRight);
}

TEST_F(UiKitTest, ThemedControlsTakeTheirPlaceAndLook) {
    const Theme& theme = Theme::Current();
    Button& icon = app::PressIconButton("Brush", *canvasObject, TopLeft(0, 0, 96, 96), icon::Brush);
    ExpectRect(ScreenRect(icon.owner()), {0, 704, 96, 96});
    EXPECT_EQ(icon.GetComponent<Image>()->color, theme.primary);
    EXPECT_EQ(icon.GetComponent<Image>()->cornerRadius, theme.cornerRadius);
    EXPECT_NE(icon.GetComponent<ButtonAnimation>(), nullptr);
    ASSERT_NE(icon.owner().FindChild("Icon"), nullptr);

    // The top offset of 100 and the height of 64 put the lower edge at 800 - 164 = 636.
    Button& text = app::PressTextButton("Go", *canvasObject, TopLeft(0, 100, 168, 64), "Go");
    ExpectRect(ScreenRect(text.owner()), {0, 636, 168, 64});
    ASSERT_NE(text.owner().FindChild("Label"), nullptr);
    EXPECT_EQ(text.owner().FindChild("Label")->GetComponent<Text>()->text, "Go");

    Toggle& box = app::CheckBox("On", *canvasObject, TopLeft(200, 0, 64, 64), true);
    EXPECT_TRUE(box.isOn());
    EXPECT_EQ(box.GetComponent<Image>()->cornerRadius, theme.smallCornerRadius);
    // The box spans 200 to 264 across and 736 to 800 up; 8 units off each side leave 48 x 48 from
    // (208, 744).
    SceneObject* mark = box.owner().FindChild("Checkmark");
    ASSERT_NE(mark, nullptr);
    // Inset by twice the border on every side.
    ExpectRect(ScreenRect(*mark), {208, 744, 48, 48});

    // The value lies inside the range, halfway, and must come back unchanged.
    Slider& slider = app::FieldSlider("Half", *canvasObject, TopLeft(300, 0, 352, 64), 0, 10, 5);
    ExpectRect(ScreenRect(slider.owner()), {300, 736, 352, 64});
    EXPECT_EQ(slider.value(), 5);
    // The strip starts at y 736 and the track 20 units higher, at 756, over the strip's full
    // width.
    SceneObject* track = slider.owner().FindChild("Track");
    ASSERT_NE(track, nullptr);
    // A 24-unit track through the middle of the strip.
    ExpectRect(ScreenRect(*track), {300, 756, 352, 24});
}

}  // namespace
}  // namespace engine::testing
