#include <gtest/gtest.h>

#include "app/shared/HoldToConfirm.h"
#include "app/shared/ParentalGatePanel.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineTestSupport_test.h"

namespace {

TEST(HoldToConfirm, PassesOnlyAfterThreeSecondsWithoutLettingGo) {
    const struct {
        const char* name;
        std::vector<std::pair<char, float>> steps;  // 'p' press, 'r' release, 'a' advance
        int passes;
    } cases[] = {
        {"held 3 s", {{'p', 0}, {'a', 1.5f}, {'a', 1.5f}}, 1},
        {"held 2.9 s", {{'p', 0}, {'a', 2.9f}}, 0},
        {"let go at 2 s, held 2 s more", {{'p', 0}, {'a', 2}, {'r', 0}, {'p', 0}, {'a', 2}}, 0},
        {"taps", {{'p', 0}, {'a', 0.1f}, {'r', 0}, {'p', 0}, {'a', 0.1f}, {'r', 0}}, 0},
        {"time without a press", {{'a', 10}}, 0},
        {"passes once, then needs a new press", {{'p', 0}, {'a', 3}, {'a', 5}}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HoldToConfirm hold;
        int passes = 0;
        for (auto [what, dt] : c.steps) {
            if (what == 'p') hold.Press();
            if (what == 'r') hold.Release();
            if (what == 'a') passes += hold.Advance(dt);
        }
        EXPECT_EQ(passes, c.passes);
    }
}

TEST(ParentalGatePanel, RunsTheRequestAfterTheHoldAndDropsItWhenClosed) {
    engine::Engine engine;
    engine::SceneObject& panel = engine::Engine::CreateObject("Gate");
    panel.SetActive(false);
    ParentalGatePanel& gate = panel.AddComponent<ParentalGatePanel>();
    int passed = 0;
    gate.Ask([&] { ++passed; });
    EXPECT_TRUE(panel.activeSelf());
    gate.Press();
    for (int i = 0; i < 149; ++i) engine::testing::RunFrame(engine, 0.02);
    EXPECT_EQ(passed, 0);
    for (int i = 0; i < 2; ++i) engine::testing::RunFrame(engine, 0.02);
    EXPECT_EQ(passed, 1);
    EXPECT_FALSE(panel.activeSelf());

    gate.Ask([&] { ++passed; });
    gate.Press();
    engine::testing::RunFrame(engine, 0.02);
    panel.SetActive(false);  // closed by the child
    panel.SetActive(true);
    gate.Press();
    for (int i = 0; i < 200; ++i) engine::testing::RunFrame(engine, 0.02);
    EXPECT_EQ(passed, 1);
}

}  // namespace
