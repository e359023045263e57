/*
 * Starts a PaintManager in a test scene and checks what its static reference holds afterwards: the
 * assigned canvas, null when none was assigned, and null again once the canvas has been destroyed.
 */
#include "canvas/PaintManager.h"

#include <gtest/gtest.h>

#include "canvas/TintwellScene_test.h"
#include "engine/core/Log.h"

namespace gravlin_Tintwell {
namespace {

class PaintManagerTest : public testing::TintwellScene {
protected:
    PaintManager& StartManager(Tintwell* canvas) {
        engine::SceneObject& object = engine::Engine::CreateObject("Paint Manager");
        // The object stays inactive until the reference is set; otherwise OnCreate could run first
        // and find no canvas.
        object.SetActive(false);
        auto& manager = object.AddComponent<PaintManager>();
        manager.tintwellReference = canvas;
        object.SetActive(true);
        return manager;
    }
};

TEST_F(PaintManagerTest, PublishesItsCanvas) {
    Tintwell& canvas = StartCanvas();
    engine::LogCapture log;
    StartManager(&canvas);
    EXPECT_TRUE(log.Entries().empty());
    EXPECT_EQ(PaintManager::tintwell.get(), &canvas);
    EXPECT_EQ(PaintManager::tintwell->brushSize, 24);
}

TEST_F(PaintManagerTest, WithoutCanvasLogsItsNameAndClearsTheStatic) {
    Tintwell& canvas = StartCanvas();
    // Filled beforehand, so the final check proves that OnCreate overwrites an earlier canvas with
    // null.
    PaintManager::tintwell = &canvas;
    engine::LogCapture log;
    PaintManager& manager = StartManager(nullptr);
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].level, engine::LogLevel::Error);
    EXPECT_EQ(log.Entries()[0].message, "No Tintwell assigned at Paint Manager");
    EXPECT_EQ(log.Entries()[0].context, &manager.gameObject());
    EXPECT_FALSE(PaintManager::tintwell);
}

TEST_F(PaintManagerTest, PublishedCanvasReadsAsAbsentOnceFreed) {
    Tintwell& canvas = StartCanvas();
    StartManager(&canvas);
    engine::Engine::Destroy(&canvas.gameObject());
    // The check has to wait for this call, which carries out the destruction requested above.
    engine.ProcessDestroys();
    EXPECT_FALSE(PaintManager::tintwell);
}

}  // namespace
}  // namespace gravlin_Tintwell
