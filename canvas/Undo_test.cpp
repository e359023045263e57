#include "canvas/Undo.h"

#include <gtest/gtest.h>

#include <set>

#include "canvas/CanvasTesting_test.h"
#include "canvas/ClearImage.h"
#include "engine/core/Log.h"

namespace gravlin_Tintwell {
namespace {

using namespace testing;

Color32 Shade(int i) {
    return {uint8_t(i), uint8_t(i), uint8_t(i), 255};
}

CanvasModel UndoCanvas() {
    CanvasModel c = MakeCanvas(4, 3, Shade(0));
    c.undoEnabled = true;
    return c;
}

TEST(Undo, KeepsTheNewestSnapshotsAndRestoresThemInReverse) {
    CanvasModel c = UndoCanvas();
    for (int stroke = 1; stroke <= 11; ++stroke) {
        Fill(c.pixels, Shade(stroke));
        GrabUndoBufferNow(c);  // the state before stroke + 1
    }
    ASSERT_EQ(c.undoPixels.size(), 10u);
    EXPECT_EQ(PixelAt(c.undoPixels.front(), 4, 0, 0), Shade(2));
    EXPECT_LE(c.undoPixels.MemoryBytes(), 10 * c.BufferBytes());
    Fill(c.pixels, Shade(12));
    for (int expected = 11; expected >= 2; --expected) {
        ASSERT_TRUE(DoUndo(c));
        EXPECT_EQ(PixelsOf(c, Shade(expected)).size(), 12u) << expected;
    }
    EXPECT_FALSE(DoUndo(c));
    EXPECT_EQ(PixelAt(c, 0, 0), Shade(2));
}

TEST(Undo, ReusesBuffersInsteadOfGrowing) {
    CanvasModel c = UndoCanvas();
    c.maxUndoBuffers = 3;
    for (int i = 0; i < 20; ++i) {
        GrabUndoBufferNow(c);
        if (i % 3 == 0) DoUndo(c);
        EXPECT_LE(c.undoPixels.MemoryBytes(), 3 * c.BufferBytes());
    }
}

TEST(Undo, RunsOfUndosKeepTheirBuffersForTheNextSnapshots) {
    CanvasModel c = UndoCanvas();
    for (int i = 0; i < 3; ++i) GrabUndoBufferNow(c);
    std::set<const uint8_t*> held;
    for (const auto& snapshot : c.undoPixels) held.insert(snapshot.data());
    ASSERT_TRUE(DoUndo(c));
    ASSERT_TRUE(DoUndo(c));
    EXPECT_EQ(c.undoPixels.MemoryBytes(), 3 * c.BufferBytes());
    GrabUndoBufferNow(c);
    GrabUndoBufferNow(c);
    ASSERT_EQ(c.undoPixels.size(), 3u);
    for (const auto& snapshot : c.undoPixels) EXPECT_TRUE(held.count(snapshot.data()));
}

TEST(Undo, DoesNothingWhileSwitchedOff) {
    CanvasModel c = UndoCanvas();
    c.undoEnabled = false;
    engine::LogCapture log;
    GrabUndoBufferNow(c);
    EXPECT_TRUE(c.undoPixels.empty());
    c.undoPixels.PushBack(std::vector<uint8_t>(c.BufferBytes(), 7));
    EXPECT_FALSE(DoUndo(c));
    EXPECT_EQ(PixelAt(c, 0, 0), Shade(0));
    EXPECT_TRUE(log.Messages().empty());
}

TEST(Undo, DropsASnapshotOfAnotherSize) {
    CanvasModel c = UndoCanvas();
    c.undoPixels.PushBack(std::vector<uint8_t>(c.BufferBytes() + 4, 7));
    engine::LogCapture log;
    EXPECT_FALSE(DoUndo(c));
    EXPECT_TRUE(c.undoPixels.empty());
    EXPECT_EQ(PixelAt(c, 0, 0), Shade(0));
    EXPECT_EQ(log.Messages(),
              std::vector<std::string>{
                  "DoUndo skipped: the snapshot does not match the canvas size and was dropped"});
}

TEST(Undo, TakesNoSnapshotOfACanvasWithoutMatchingPixels) {
    CanvasModel c = UndoCanvas();
    c.texWidth = 8;  // a mask of another size installed without new buffers
    engine::LogCapture log;
    GrabUndoBufferNow(c);
    EXPECT_TRUE(c.undoPixels.empty());
    EXPECT_EQ(log.Messages(),
              std::vector<std::string>{
                  "GrabUndoBufferNow skipped: pixels do not match texWidth x texHeight"});
}

TEST(ClearImage, FillsWithClearColorAfterASnapshotAndUndoBringsTheArtBack) {
    CanvasModel c = UndoCanvas();
    Fill(c.pixels, kBlue);
    c.clearColor = kRed;
    EXPECT_TRUE(ClearImage(c, true, false));
    EXPECT_EQ(PixelsOf(c, kRed).size(), 12u);
    ASSERT_EQ(c.undoPixels.size(), 1u);
    EXPECT_TRUE(ClearImage(c, false, false));
    EXPECT_EQ(c.undoPixels.size(), 1u);
    ASSERT_TRUE(DoUndo(c));
    EXPECT_EQ(PixelsOf(c, kBlue).size(), 12u);
}

TEST(ClearImage, RestoresTheClearingImageWhenThereIsOne) {
    CanvasModel c = UndoCanvas();
    c.clearPixels.resize(c.BufferBytes());
    FillRandom(c.clearPixels, 3);
    EXPECT_TRUE(ClearImage(c, false, true));
    EXPECT_EQ(c.pixels, c.clearPixels);

    c.clearPixels.clear();
    Fill(c.pixels, kBlue);
    engine::LogCapture log;
    EXPECT_FALSE(ClearImage(c, false, true));
    EXPECT_EQ(PixelsOf(c, kBlue).size(), 12u);
    EXPECT_EQ(log.Messages(),
              std::vector<std::string>{
                  "ClearImageWithImage skipped: clearPixels do not match texWidth x texHeight"});
}

}  // namespace
}  // namespace gravlin_Tintwell
