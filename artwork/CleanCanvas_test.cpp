#include "artwork/CleanCanvas.h"

#include <gtest/gtest.h>

#include "artwork/ArtworkStore.h"
#include "artwork/PaintingScene_test.h"
#include "engine/core/Log.h"

namespace artwork {
namespace {

using testing::ArtworkTest;
using testing::Outline;
using testing::PaintingScene;

class CleanCanvasTest : public ArtworkTest {};

TEST_F(CleanCanvasTest, FirstSceneCapturesTheBlankCanvasAndAnUnpaintedSaveEqualsIt) {
    std::string blank;
    {
        PaintingScene first({Outline("page_cat")});
        first.FramesUntilCommitted();
        blank = Committed(kCleanCanvasKey);
        EXPECT_TRUE(blank == ImageText(*first.canvas->GetCanvasAsTexture()));
    }
    {
        // Another page of the same size, never painted: its save is the blank text.
        PaintingScene other({Outline("page_fish")});
        other.PaintAll({9, 9, 9, 255});  // kept from then on: no second capture
        other.FramesUntilCommitted();
        EXPECT_TRUE(Committed(kCleanCanvasKey) == blank);
    }
    {
        PaintingScene unpainted({Outline("page_owl")});
        unpainted.saveLoad->Save();
        unpainted.FramesUntilCommitted();
        EXPECT_TRUE(Committed("page_owl") == blank);
    }
    PaintingScene painted({Outline("page_cat")});
    painted.canvas->DrawCircle(20, 15);
    painted.saveLoad->Save();
    painted.FramesUntilCommitted();
    EXPECT_FALSE(Committed("page_cat") == blank);

    painted.clean->Clean();  // the current canvas becomes the blank image
    painted.FramesUntilCommitted();
    EXPECT_TRUE(Committed(kCleanCanvasKey) == Committed("page_cat"));
}

TEST_F(CleanCanvasTest, ClearShowsTheStoredBlankImageAndRemovesStickers) {
    std::vector<uint8_t> tint;
    {
        // A blank image that differs from the canvas's own clearing.
        PaintingScene tinted({Outline("page_tint")});
        tinted.PaintAll({250, 240, 200, 255});
        tinted.clean->Clean();
        tinted.Frame();
        tint = tinted.Pixels();
    }
    PaintingScene scene({Outline("page_cat")});
    const std::vector<uint8_t> fresh = scene.Pixels();
    UseStickers();
    scene.canvas->DrawCircle(20, 15);
    scene.clean->Clear();
    EXPECT_TRUE(scene.Pixels() == tint);
    EXPECT_NE(tint, fresh);
    EXPECT_EQ(journal, (std::vector<std::string>{"text delete", "image delete"}));
}

TEST_F(CleanCanvasTest, ClearFallsBackToTheCanvasClearingWithoutAReadableBlankImage) {
    for (const char* stored : {"", "not an image"}) {
        SCOPED_TRACE(stored);
        engine::Prefs::SetString(kCleanCanvasKey, "placeholder");  // no capture at start
        PaintingScene scene({Outline("page_cat")});
        const std::vector<uint8_t> fresh = scene.Pixels();
        engine::Prefs::SetString(kCleanCanvasKey, stored);
        scene.canvas->DrawCircle(20, 15);
        ASSERT_NE(scene.Pixels(), fresh);
        engine::LogCapture log;
        scene.clean->Clear();
        EXPECT_TRUE(scene.Pixels() == fresh);
        EXPECT_EQ(log.Messages(engine::LogLevel::Warning).size(),
                  std::string(stored).empty() ? 0u : 1u);
    }
}

// Clear is no save: the stored artwork stays until the next Save, so a page
// reopened after the app was killed still shows it.
TEST_F(CleanCanvasTest, ClearWithoutSaveKeepsTheStoredArtwork) {
    std::vector<uint8_t> saved;
    std::string savedText;
    {
        PaintingScene scene({Outline("page_cat")});
        scene.canvas->DrawCircle(20, 15);
        scene.saveLoad->Save();
        scene.FramesUntilCommitted();
        saved = scene.Pixels();
        savedText = Committed("page_cat");
        scene.canvas->DrawCircle(30, 10);
        scene.clean->Clear();
        for (int frame = 0; frame < 3; ++frame) scene.Frame();
        EXPECT_TRUE(Committed("page_cat") == savedText);
        // The app is killed here: only what was committed stays.
    }
    ReopenStore();
    PaintingScene reopened({Outline("page_cat")});
    reopened.saveLoad->Load();
    EXPECT_TRUE(reopened.Pixels() == saved);
}

}  // namespace
}  // namespace artwork
