#include "engine/ui/Slider.h"

#include "engine/ui/UiTestScene_test.h"

namespace engine::testing {
namespace {

class SliderTest : public UiTestScene {
protected:
    // Track from x = 100 to 300, 0..10 in whole numbers.
    SliderTest() {
        SceneObject& object = Panel("Slider", 100, 100, 200, 20);
        slider = &object.AddComponent<Slider>();
        slider->maxValue = 10;
        slider->wholeNumbers = true;
        fill = &Panel("Fill", 0, 0, 0, 0, &object);
        slider->fillRect = fill;
        slider->onValueChanged.Add([this](float v) { reported.push_back(v); });
        Frame();
    }
    Slider* slider = nullptr;
    SceneObject* fill = nullptr;
    std::vector<float> reported;
};

TEST_F(SliderTest, PressOnTheTrackJumpsToTheValueUnderThePointer) {
    struct Case {
        const char* name;
        float x;
        float value;
    };
    // Each x maps as (x - 100) / 200 * 10, so 299 gives 9.95, 150 gives 2.5 and 170 gives 3.5
    // before rounding.
    const Case cases[] = {
        {"start", 100, 0},
        {"middle", 200, 5},
        {"9.95 rounds to the end", 299, 10},
        {"a tie rounds to even", 150, 2},
        {"3.5 rounds to 4", 170, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Tap(c.x, 110);
        EXPECT_EQ(slider->value(), c.value);
        EXPECT_FLOAT_EQ(RectTransform::Of(*fill).anchorMax.x, c.value / 10);
    }
}

TEST_F(SliderTest, DragFollowsThePointerOutsideTheTrack) {
    Press(100, 110);
    MoveTo(260, 110);
    MoveTo(500, 300);
    Release(500, 300);
    // The press at 100 yields 0, the starting value, so it isn't reported; 260 gives 8 and 500
    // stops at 10.
    EXPECT_EQ(reported, (std::vector<float>{8, 10}));
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 1);
}

// A handle 40 wide moves with its middle over an area inset by 20 each side
// (x 120..280): the pointer maps onto that area, so the handle lies under
// the finger, and the handle drawn at the end of the track is the maximum.
TEST_F(SliderTest, WithAHandleThePointerMapsOntoItsTravel) {
    SceneObject& area = Panel("Handle Area", 20, 0, 160, 20, &slider->owner());
    SceneObject& handle = Panel("Handle", 0, 0, 40, 20, &area);
    slider->handleRect = &handle;
    slider->wholeNumbers = false;
    const struct {
        const char* name;
        float x, value;
    } cases[] = {
        {"the handle's middle at the start of its travel", 120, 0},
        {"left of it", 105, 0},
        {"a quarter", 160, 2.5f},
        {"the end of its travel", 280, 10},
        {"the track's very end", 299, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Tap(c.x, 110);
        EXPECT_FLOAT_EQ(slider->value(), c.value);
    }
}

TEST_F(SliderTest, ValuesFromCodeAreKeptInTheRange) {
    slider->SetValue(12.4f);
    slider->SetNormalizedValue(0.31f);
    slider->SetValueWithoutNotify(-3);
    // 12.4 is cut to 10, 0.31 becomes 3.1 and rounds to 3, and the silent -3 leaves no entry.
    EXPECT_EQ(reported, (std::vector<float>{10, 3}));
    EXPECT_EQ(slider->value(), 0);
}

}  // namespace
}  // namespace engine::testing
