/*
 * Drives the drawer through whole slides and compares its x positions. The fixture places it at a
 * closed x of -300 with an end that 30-unit steps cannot hit exactly, so the overshoot shows.
 * Slide() advances frames and records the path until it settles.
 */
#include "controls/AnimBrush.h"

#include "controls/ToolsTestScene_test.h"
#include "engine/core/Log.h"

namespace tools_testing {
namespace {

class AnimBrushTest : public ToolsScene {
protected:
    AnimBrushTest() {
        drawer = &Panel("Drawer", 0, 0, 300, 600);
        engine::SceneObject& handle = Panel("Handle", 400, 0, 64, 64);
        // Inactive while the fields are set, so that the component starts with its drawer and
        // range in place.
        handle.SetActive(false);
        anim = &handle.AddComponent<AnimBrush>();
        anim->objectAnim = drawer;
        anim->speed = 30;
        anim->startAnim = -300;
        anim->endAnim = -200;  // 100 is not a multiple of 30
        handle.SetActive(true);
        Frame();
    }
    float X() const { return drawer->transform().localPosition.x; }
    // Runs frames of one fixed step each until the drawer stops moving.
    std::vector<float> Slide() {
        std::vector<float> xs;
        for (int i = 0; i < 10; ++i) {
            Frame();
            // Two equal positions in a row mean the drawer rests, so the resting x is recorded
            // once.
            if (!xs.empty() && xs.back() == X()) break;
            xs.push_back(X());
        }
        return xs;
    }
    engine::SceneObject* drawer = nullptr;
    AnimBrush* anim = nullptr;
};

TEST_F(AnimBrushTest, StartsClosedAndHidden) {
    EXPECT_EQ(drawer->transform().localPosition, (engine::Vector3{-300, 0, 0}));
    EXPECT_FALSE(drawer->activeSelf());
    EXPECT_FALSE(anim->Check);
}

TEST_F(AnimBrushTest, OpensPastTheEndByLessThanOneStepAndClosesBack) {
    anim->SetAnimTransform();
    EXPECT_TRUE(drawer->activeSelf());
    EXPECT_EQ(X(), -270);  // the first step happens at once
    // At -210 the drawer is still below -200 and steps again; -180 is past the end, and the slide
    // stops there.
    EXPECT_EQ(Slide(), (std::vector<float>{-240, -210, -180}));
    EXPECT_TRUE(anim->Check);
    EXPECT_EQ(drawer->transform().localPosition, (engine::Vector3{-180, 0, 0}));

    anim->SetAnimTransform();
    Slide();
    EXPECT_FALSE(anim->Check);
    EXPECT_FALSE(drawer->activeSelf());
    EXPECT_EQ(X(), -300);  // -180 - 4 * 30
}

TEST_F(AnimBrushTest, CheckChangesOnlyWhenASlideCompletes) {
    anim->SetAnimTransform();
    Frame();
    EXPECT_FALSE(anim->Check);
    anim->SetAnimTransform();  // still opening: a second opening slide
    Slide();
    EXPECT_TRUE(anim->Check);
    // The bound allows two steps, 60 units, because two slides move the same drawer.
    EXPECT_LT(X() - -200, 30 * 2);
}

TEST_F(AnimBrushTest, ASpeedThatCannotArriveIsRefused) {
    engine::LogCapture log;
    anim->speed = 0;
    anim->SetAnimTransform();
    Slide();
    EXPECT_EQ(
        log.Messages(engine::LogLevel::Warning),
        (std::vector<std::string>{"AnimBrush speed must be above 0, the drawer does not move"}));
    // The refusal comes before Open() runs, so the drawer was not even shown.
    EXPECT_FALSE(drawer->activeSelf());
    EXPECT_EQ(X(), -300);
}

}  // namespace
}  // namespace tools_testing
