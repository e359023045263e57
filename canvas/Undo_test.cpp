/*
 * Checks undo and redo through the canvas functions and through UndoList itself, comparing pixels,
 * step counts, kept tile bytes and logged warnings. Strokes usually run between GrabUndoBufferNow
 * and FinishUndoStep; some tests leave a step open on purpose, since the next grab, undo or redo
 * closes it. Paint announces its change and is recorded, while Fill on c.pixels goes past the list
 * and only sets up a picture. One test runs random actions against FullCopyUndo as the reference,
 * and the last group covers ClearImage, with and without a step of its own.
 */
#include "canvas/Undo.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "canvas/CanvasTesting_test.h"
#include "canvas/ClearImage.h"
#include "canvas/Eraser.h"
#include "canvas/FloodFill.h"
#include "canvas/FullCopyUndo_test.h"
#include "canvas/Lines.h"
#include "canvas/LockArea.h"
#include "canvas/PatternBrush.h"
#include "canvas/RoundBrush.h"
#include "canvas/StampBrush.h"
#include "engine/core/Log.h"

namespace gravlin_Tintwell {
namespace {

using namespace testing;

// A full tile is 64 * 64 * 4 = 16384 bytes.
constexpr size_t kTileBytes = UndoList::kTile * UndoList::kTile * 4;

// One grey value per stroke, so a single pixel tells which state the canvas shows. Values must
// stay within 0 to 255, or the cast wraps and two strokes look alike.
Color32 Shade(int i) {
    return {uint8_t(i), uint8_t(i), uint8_t(i), 255};
}

// The default 4 x 3 canvas lies inside one cut tile of 48 bytes, so painting all of it costs
// exactly one canvas worth of tile bytes, and a full match is 12 pixels. Grabs do nothing until
// undoEnabled is set.
CanvasModel UndoCanvas(int w = 4, int h = 3) {
    CanvasModel c = MakeCanvas(w, h, Shade(0));
    c.undoEnabled = true;
    return c;
}

// Paints the whole canvas the way every writer does: announced first.
void Paint(CanvasModel& c, Color32 color) {
    // Has to come before the fill. Announced afterwards, the tile would be copied with the new
    // colour, and Finish would drop it as unchanged.
    c.WillChangeAll();
    Fill(c.pixels, color);
}

TEST(Undo, KeepsTheNewestSnapshotsAndRestoresThemInReverse) {
    CanvasModel c = UndoCanvas();
    // The first paint comes before any step and is not recorded. The eleven grabs then begin steps
    // at shades 1 to 11, each finished by the next grab.
    for (int stroke = 1; stroke <= 11; ++stroke) {
        Paint(c, Shade(stroke));
        GrabUndoBufferNow(c);  // the state before stroke + 1
    }
    Paint(c, Shade(12));
    FinishUndoStep(c);
    ASSERT_EQ(c.undoPixels.size(), 10u);
    // Eleven steps against a limit of ten drop the one that began at shade 1, so the oldest state
    // left is shade 2.
    EXPECT_EQ(PixelAt(c.undoPixels.StateBefore(0, c.pixels), 4, 0, 0), Shade(2));
    EXPECT_EQ(c.undoPixels.TileBytes(), 10 * c.BufferBytes());
    // The first undo returns to the start of the last step, shade 11, and the tenth to shade 2.
    for (int expected = 11; expected >= 2; --expected) {
        ASSERT_TRUE(DoUndo(c));
        EXPECT_EQ(PixelsOf(c, Shade(expected)).size(), 12u) << expected;
    }
    // The list is empty now, so DoUndo refuses and the canvas stays at the oldest state.
    EXPECT_FALSE(DoUndo(c));
    EXPECT_EQ(PixelAt(c, 0, 0), Shade(2));
}

TEST(Undo, HoldsNoMoreThanAFullListAndTheStepBeingTaken) {
    CanvasModel c = UndoCanvas();
    c.maxUndoBuffers = 3;
    for (int i = 0; i < 20; ++i) {
        GrabUndoBufferNow(c);
        Paint(c, Shade(i + 1));
        // Begin trims before it adds, so an open step comes on top of three others. After an undo
        // the split differs but the sum does not: two older steps, the open one and one redo step
        // that goes only at Finish.
        EXPECT_LE(c.undoPixels.TileBytes(), 4 * c.BufferBytes()) << i;
        if (i % 3 == 0) DoUndo(c);
        FinishUndoStep(c);
        EXPECT_LE(c.undoPixels.TileBytes(), 3 * c.BufferBytes()) << i;
    }
}

TEST(Undo, UndoneStepsAreKeptForRedoUntilTheNextChange) {
    CanvasModel c = UndoCanvas();
    for (int i = 1; i <= 3; ++i) {
        GrabUndoBufferNow(c);
        Paint(c, Shade(i));
    }
    // The third step was never finished by hand; Undo does that before it takes the step.
    ASSERT_TRUE(DoUndo(c));
    ASSERT_TRUE(DoUndo(c));
    EXPECT_EQ(PixelAt(c, 0, 0), Shade(1));
    // Undone steps keep their tiles: one undo step and two redo steps hold three canvases.
    EXPECT_EQ(c.undoPixels.TileBytes(), 3 * c.BufferBytes());
    EXPECT_TRUE(CanRedo(c));
    // An empty new step does not hide the redo steps. They become unavailable with its first saved
    // tile and are cleared when it is finished.
    GrabUndoBufferNow(c);
    Paint(c, Shade(7));
    GrabUndoBufferNow(c);  // the first change ends: nothing is left to redo
    EXPECT_FALSE(CanRedo(c));
    Paint(c, Shade(8));
    FinishUndoStep(c);
    // The step that led to shade 1, the one for shade 7 and the one for shade 8.
    ASSERT_EQ(c.undoPixels.size(), 3u);
    EXPECT_EQ(c.undoPixels.RedoSize(), 0u);
    EXPECT_EQ(c.undoPixels.TileBytes(), 3 * c.BufferBytes());
    EXPECT_FALSE(DoRedo(c));
    EXPECT_EQ(PixelAt(c, 0, 0), Shade(8));
}

TEST(Undo, DoesNothingWhileSwitchedOff) {
    CanvasModel c = UndoCanvas();
    c.undoEnabled = false;
    engine::LogCapture log;
    GrabUndoBufferNow(c);
    EXPECT_TRUE(c.undoPixels.empty());
    const std::vector<uint8_t> seven(c.BufferBytes(), 7);
    // Puts a step in the list directly, so that the refusals below come from undoEnabled and not
    // from an empty list.
    c.undoPixels.PushWhole(seven.data(), c.texWidth, c.texHeight);
    EXPECT_FALSE(DoUndo(c));
    EXPECT_FALSE(CanUndo(c));
    EXPECT_EQ(PixelAt(c, 0, 0), Shade(0));
    // Being switched off is a normal state, so none of these calls may warn.
    EXPECT_TRUE(log.Messages().empty());
}

TEST(Undo, DropsASnapshotOfAnotherSize) {
    CanvasModel c = UndoCanvas();
    const std::vector<uint8_t> wider(size_t(c.texWidth + 1) * size_t(c.texHeight) * 4, 7);
    // The step is 5 x 3, 60 bytes, while the canvas has 48. Undo must take it off the list without
    // touching a pixel.
    c.undoPixels.PushWhole(wider.data(), c.texWidth + 1, c.texHeight);
    engine::LogCapture log;
    EXPECT_FALSE(DoUndo(c));
    EXPECT_TRUE(c.undoPixels.empty());
    // A step that does not fit goes to neither list; otherwise a redo would run into it again.
    EXPECT_EQ(c.undoPixels.RedoSize(), 0u);
    EXPECT_EQ(PixelAt(c, 0, 0), Shade(0));
    EXPECT_EQ(log.Messages(),
              std::vector<std::string>{
                  "DoUndo skipped: the snapshot does not match the canvas size and was dropped"});
}

TEST(Undo, TakesNoSnapshotOfACanvasWithoutMatchingPixels) {
    CanvasModel c = UndoCanvas();
    // Only the width changes: 8 x 3 pixels would need 96 bytes, and the buffer still has 48.
    c.texWidth = 8;  // a mask of another size installed without new buffers
    engine::LogCapture log;
    GrabUndoBufferNow(c);
    // The guard runs before Begin, so not even an empty step is left behind.
    EXPECT_TRUE(c.undoPixels.empty());
    EXPECT_EQ(log.Messages(),
              std::vector<std::string>{
                  "GrabUndoBufferNow skipped: pixels do not match texWidth x texHeight"});
}

// A step keeps the 64 x 64 tiles its change touched, cut at the canvas edge.
TEST(Undo, AStepHoldsOnlyTheTilesItChanged) {
    struct Case {
        const char* name;
        int w, h, x, y, size;
        size_t bytes;
    };
    const Case cases[] = {
        // A dab covers x - size .. x + size - 1, the same rows.
        {"inside one tile", 2048, 1536, 100, 100, 24, kTileBytes},
        {"across two columns of tiles", 2048, 1536, 64, 100, 24, 2 * kTileBytes},
        {"on a tile corner", 2048, 1536, 64, 64, 24, 4 * kTileBytes},
        // The last tiles of 2000 x 1500 are 2000 - 1984 = 16 wide, 1500 - 1472 = 28 high.
        {"in the cut corner tile", 2000, 1500, 1995, 1495, 4, 16 * 28 * 4},
        {"half off the canvas", 2000, 1500, 0, 0, 24, kTileBytes},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        CanvasModel c = UndoCanvas(k.w, k.h);
        SetBrushSize(c, k.size);
        const std::vector<uint8_t> before = c.pixels;
        GrabUndoBufferNow(c);
        DrawCircle(c, k.x, k.y);
        FinishUndoStep(c);
        EXPECT_EQ(c.undoPixels.TileBytes(), k.bytes);
        ASSERT_TRUE(DoUndo(c));
        EXPECT_TRUE(c.pixels == before);
    }
}

// What changes nothing is no step: the list, and what can be redone, stay.
TEST(Undo, AStepThatChangedNothingLeavesTheListAsItWas) {
    struct Case {
        const char* name;
        void (*change)(CanvasModel&);
    };
    // Each change either writes nothing or writes what is already there. Any tile it announces
    // equals the canvas again at Finish and is dropped.
    const Case cases[] = {
        {"nothing drawn", [](CanvasModel&) {}},
        {"fill of a region in its own colour",
         [](CanvasModel& c) {
             SetPaintColor(c, PixelAt(c, 30, 30));
             FloodFill(c, 30, 30);
         }},
        {"mask-only fill repainting the same colour",
         [](CanvasModel& c) {
             c.useMaskLayerOnly = true;
             SetPaintColor(c, PixelAt(c, 30, 30));
             CallFloodFill(c, 30, 30);
         }},
        {"dab in the colour under it",
         [](CanvasModel& c) {
             SetPaintColor(c, PixelAt(c, 100, 100));
             DrawCircle(c, 100, 100);
         }},
        {"clear to the picture already shown",
         [](CanvasModel& c) {
             // Copied at this moment, after the dabs, so the clearing image equals the canvas to
             // the byte.
             c.clearPixels = c.pixels;
             ClearImage(c, false, true);
         }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        CanvasModel c = UndoCanvas(200, 150);
        c.maskPixels.assign(c.BufferBytes(), 0);
        // An outline along row 100 keeps the dabs above out of the fills' region.
        for (int x = 0; x < 200; ++x) c.maskPixels[(size_t(100) * 200 + size_t(x)) * 4 + 3] = 255;
        // A full list of ten dabs, the last one undone.
        for (int i = 1; i <= 11; ++i) {
            GrabUndoBufferNow(c);
            SetPaintColor(c, Shade(i * 20));
            DrawCircle(c, 10 + i * 15, 120);
            FinishUndoStep(c);
        }
        ASSERT_TRUE(DoUndo(c));
        const std::vector<uint8_t> before = c.pixels;
        // The oldest state is compared as well as the count, since a lost old step could be hidden
        // by an extra new one.
        const std::vector<uint8_t> oldest = c.undoPixels.StateBefore(0, c.pixels);
        ASSERT_EQ(c.undoPixels.size(), 9u);

        GrabUndoBufferNow(c);
        k.change(c);
        FinishUndoStep(c);

        EXPECT_TRUE(c.pixels == before);
        EXPECT_EQ(c.undoPixels.size(), 9u);
        EXPECT_TRUE(c.undoPixels.StateBefore(0, c.pixels) == oldest);
        ASSERT_TRUE(CanRedo(c));
        ASSERT_TRUE(DoRedo(c));
        // The redo brings back dab 11, centred at x = 10 + 165 = 175 in shade 11 * 20 = 220.
        EXPECT_EQ(PixelAt(c, 10 + 11 * 15, 120), Shade(220));
    }
}

TEST(Undo, RedoPutsBackWhatWasUndoneAndButtonsFollow) {
    // 130 x 70 gives 3 x 2 tiles, the last ones only 2 pixels wide and 6 high, and the lines run
    // through several of them.
    CanvasModel c = UndoCanvas(130, 70);
    EXPECT_FALSE(CanUndo(c));
    EXPECT_FALSE(CanRedo(c));
    SetBrushSize(c, 4);
    // states[i] is the canvas after i strokes, with the blank one at 0, so undo walks the index
    // down and redo walks it up.
    std::vector<std::vector<uint8_t>> states{c.pixels};
    for (int i = 1; i <= 3; ++i) {
        GrabUndoBufferNow(c);
        SetPaintColor(c, Shade(i * 50));
        DrawLine(c, 5, 5 + i * 15, 125, 5 + i * 15);
        FinishUndoStep(c);
        states.push_back(c.pixels);
    }
    EXPECT_TRUE(CanUndo(c));
    EXPECT_FALSE(CanRedo(c));
    for (int i = 2; i >= 0; --i) {
        ASSERT_TRUE(DoUndo(c));
        EXPECT_TRUE(c.pixels == states[size_t(i)]) << i;
        // Holds after every undo, as each one adds a redo step.
        EXPECT_TRUE(CanRedo(c));
    }
    EXPECT_FALSE(CanUndo(c));
    EXPECT_FALSE(DoUndo(c));
    for (int i = 1; i <= 3; ++i) {
        ASSERT_TRUE(DoRedo(c));
        EXPECT_TRUE(c.pixels == states[size_t(i)]) << i;
        EXPECT_TRUE(CanUndo(c));
    }
    EXPECT_FALSE(CanRedo(c));
    EXPECT_FALSE(DoRedo(c));
    EXPECT_TRUE(c.pixels == states[3]);

    // Three undo steps are still in the list here, so only the switch can make these calls refuse.
    c.undoEnabled = false;  // switched off: neither works
    EXPECT_FALSE(CanUndo(c));
    EXPECT_FALSE(DoUndo(c));
    EXPECT_TRUE(c.pixels == states[3]);
}

TEST(Undo, APaintingAfterAnUndoOutsideAStrokeDropsTheRedo) {
    CanvasModel c = UndoCanvas(100, 100);
    GrabUndoBufferNow(c);
    DrawCircle(c, 10, 10);
    ASSERT_TRUE(DoUndo(c));
    ASSERT_TRUE(CanRedo(c));
    // No step begun: redoing onto this change would mix two pictures.
    SetPaintColor(c, kBlue);
    // The undo list is empty and only a redo step remains. The list must still listen to writers
    // then, and this first write drops the redo step.
    DrawCircle(c, 50, 50);
    EXPECT_FALSE(CanRedo(c));
    EXPECT_FALSE(DoRedo(c));
    EXPECT_EQ(PixelAt(c, 50, 50), kBlue);
    // The refused redo must not bring back the first dab.
    EXPECT_EQ(PixelAt(c, 10, 10), Shade(0));
}

// Undo finishes the step first: what the stroke left is what redo brings back.
TEST(Undo, AStrokeUndoneBeforeItsStepEndsIsRedoneWhole) {
    CanvasModel c = UndoCanvas(200, 150);
    SetBrushSize(c, 6);
    const std::vector<uint8_t> blank = c.pixels;
    GrabUndoBufferNow(c);
    DrawLine(c, 10, 40, 150, 100);  // across four tiles
    const std::vector<uint8_t> stroke = c.pixels;
    ASSERT_TRUE(DoUndo(c));
    EXPECT_TRUE(c.pixels == blank);
    ASSERT_TRUE(DoRedo(c));
    EXPECT_TRUE(c.pixels == stroke);
    // A second undo shows that the redo put the old rows back into the step while it restored the
    // stroke.
    ASSERT_TRUE(DoUndo(c));
    EXPECT_TRUE(c.pixels == blank);
}

// Paint that lands after a step ended and before the next one begins belongs
// to that step: undo takes it away with the stroke, redo brings both back.
TEST(Undo, PaintBetweenStepsIsUndoneAndRedoneWithTheStepBefore) {
    struct Case {
        const char* name;
        int x, y;        // the dab between the steps
        // After an undo and a redo newestIsNew_ is false, but there is nothing to redo, so the dab
        // joins the step as it does without the round trip.
        bool roundTrip;  // the step undone and redone once before the dab
    };
    const Case cases[] = {
        {"on a tile the stroke changed", 40, 40, false},
        {"on a tile of its own", 150, 100, false},
        // The stroke wrote rows 34 .. 45 of the tile, the dab writes 49 .. 60.
        {"on other rows of a tile the stroke changed", 40, 55, false},
        {"on other rows of that tile after an undo and a redo", 40, 55, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        CanvasModel c = UndoCanvas(200, 150);
        SetBrushSize(c, 6);
        const std::vector<uint8_t> blank = c.pixels;
        GrabUndoBufferNow(c);
        DrawLine(c, 10, 40, 60, 40);
        FinishUndoStep(c);
        if (k.roundTrip) {
            const std::vector<uint8_t> stroke = c.pixels;
            ASSERT_TRUE(DoUndo(c));
            ASSERT_TRUE(DoRedo(c));
            ASSERT_TRUE(c.pixels == stroke);
        }
        SetPaintColor(c, kBlue);
        DrawCircle(c, k.x, k.y);
        // Makes sure the dab really painted; otherwise the comparisons below would prove nothing
        // about it.
        ASSERT_EQ(PixelAt(c, k.x, k.y), kBlue);
        const std::vector<uint8_t> both = c.pixels;
        // The second round catches a swap that shows the right picture once but leaves wrong rows
        // in the tiles.
        for (int round = 0; round < 2; ++round) {
            ASSERT_TRUE(DoUndo(c));
            EXPECT_TRUE(c.pixels == blank);
            ASSERT_TRUE(DoRedo(c));
            EXPECT_TRUE(c.pixels == both);
        }
    }
}

// Random strokes with every tool, undos and redos, against whole copies.
TEST(Undo, GivesTheSameBytesAsWholeCopies) {
    constexpr int kW = 200, kH = 150;  // the last tiles are cut: 8 and 22 pixels
    const Color32 palette[] = {kWhite, kRed, kBlue, Shade(0), Shade(90)};
    for (unsigned seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        std::mt19937 random(seed);
        // The standard fixes the number sequence of mt19937, and a plain modulo adds no
        // library-dependent distribution.
        auto pick = [&](int n) { return int(random() % unsigned(n)); };
        CanvasModel c = UndoCanvas(kW, kH);
        // Limits from 1 to 10, so that short lists, where old steps drop out early, are covered
        // too.
        c.maxUndoBuffers = 1 + pick(10);
        Fill(c.pixels, kWhite);
        c.maskPixels.assign(c.BufferBytes(), 0);
        // A line of opaque mask pixels along row 70.
        for (int x = 0; x < kW; ++x) c.maskPixels[(size_t(70) * kW + size_t(x)) * 4 + 3] = 255;
        c.clearPixels.resize(c.BufferBytes());
        FillRandom(c.clearPixels, seed);
        PixelBuffer stamp(9, 7);
        FillRandom(stamp.bytes, seed + 100);
        ReadCurrentCustomBrush(c, {stamp});
        ReadCurrentCustomPattern(c, {stamp}, "canvas");
        FullCopyUndo reference(c.maxUndoBuffers);
        std::vector<uint8_t> expected = c.pixels;

        for (int action = 0; action < 60; ++action) {
            // One action in ten is an undo and one a redo. The other eight are strokes, so the
            // lists fill up and redo steps often get dropped.
            const int kind = pick(10);
            if (kind == 0) {
                // Both sides must agree on whether there was anything to undo. The reference works
                // on expected, which the check below compares with the canvas.
                EXPECT_EQ(DoUndo(c), reference.Undo(expected));
            } else if (kind == 1) {
                EXPECT_EQ(DoRedo(c), reference.Redo(expected));
            } else {
                GrabUndoBufferNow(c);
                reference.Begin(c.pixels);
                // Zero to three tools per step. Zero gives an empty step, which must leave both
                // lists as they were.
                for (int n = pick(4); n > 0; --n) {
                    // x runs from -20 to 219 and y from -20 to 169, so some dabs hang over an edge
                    // or miss the canvas.
                    const int x = pick(kW + 40) - 20, y = pick(kH + 40) - 20;
                    SetPaintColor(c, palette[pick(5)]);
                    SetBrushSize(c, 1 + pick(30));
                    c.useAdditiveColors = pick(4) == 0;
                    c.useThreshold = pick(2) == 0;
                    c.useMaskLayerOnly = pick(2) == 0;
                    switch (pick(8)) {
                        case 0:
                            DrawCircle(c, x, y);
                            break;
                        case 1:
                            DrawLine(c, x, y, pick(kW), pick(kH));
                            break;
                        case 2:
                            CallFloodFill(c, pick(kW), pick(kH));
                            break;
                        case 3:
                            EraseWithImage(c, x, y);
                            break;
                        case 4:
                            EraseWithBackgroundColor(c, x, y);
                            break;
                        case 5:
                            DrawPatternCircle(c, x, y);
                            break;
                        case 6:
                            DrawCustomBrush(c, pick(kW), pick(kH));
                            break;
                        case 7:
                            c.clearColor = palette[pick(5)];
                            ClearImage(c, false, pick(2) == 0);
                            break;
                    }
                }
                FinishUndoStep(c);
                reference.Finish(c.pixels);
                // What the tools paint is taken as given; this test judges only how it is undone
                // and redone.
                expected = c.pixels;
            }
            // Stops at the first difference, because later actions would only repeat it. The trace
            // gives the seed and the message the action.
            ASSERT_TRUE(c.pixels == expected) << "action " << action;
            ASSERT_EQ(c.undoPixels.size(), reference.UndoSize()) << "action " << action;
            ASSERT_EQ(c.undoPixels.RedoSize(), reference.RedoSize()) << "action " << action;
            ASSERT_EQ(CanUndo(c), reference.UndoSize() > 0);
            ASSERT_EQ(CanRedo(c), reference.RedoSize() > 0);
        }
    }
}

// A step of another kind (the stickers) keeps its place among the strokes:
// undo and redo walk back and forth through both in the order they were made.
class JournalAction final : public UndoAction {
public:
    // Holds the journal by reference, so the vector must still exist whenever an undo or redo
    // calls the action.
    JournalAction(std::vector<std::string>& journal, std::string name)
        : journal_(journal), name_(std::move(name)) {}
    void Undo() override { journal_.push_back("undo " + name_); }
    void Redo() override { journal_.push_back("redo " + name_); }

private:
    std::vector<std::string>& journal_;
    std::string name_;
};

TEST(Undo, ActionStepsShareTheListWithStrokes) {
    CanvasModel c = UndoCanvas();
    std::vector<std::string> journal;
    const auto push = [&](const char* name) {
        // Each action becomes a step of its own, without pixels, and counts towards the limit like
        // a stroke.
        c.undoPixels.PushAction(std::make_shared<JournalAction>(journal, name), c.pixels.data(),
                                c.pixels.size(), c.texWidth, c.texHeight, c.maxUndoBuffers);
    };
    const auto stroke = [&](int shade) {
        GrabUndoBufferNow(c);
        Paint(c, Shade(shade));
        FinishUndoStep(c);
    };
    stroke(1);
    push("place");
    stroke(2);
    push("move");
    EXPECT_TRUE(CanUndo(c));

    // Undoing an action step calls the action and leaves the pixels alone; undoing a stroke adds
    // nothing to the journal.
    ASSERT_TRUE(DoUndo(c));  // move
    EXPECT_EQ(journal, (std::vector<std::string>{"undo move"}));
    EXPECT_EQ(PixelAt(c, 0, 0), Shade(2));
    ASSERT_TRUE(DoUndo(c));  // the second stroke
    EXPECT_EQ(PixelAt(c, 0, 0), Shade(1));
    ASSERT_TRUE(DoUndo(c));  // place
    EXPECT_EQ(journal, (std::vector<std::string>{"undo move", "undo place"}));
    EXPECT_EQ(PixelAt(c, 0, 0), Shade(1));
    // Redoes "place" and then the second stroke; "move" remains to be redone.
    ASSERT_TRUE(DoRedo(c));
    ASSERT_TRUE(DoRedo(c));
    EXPECT_EQ(PixelAt(c, 0, 0), Shade(2));
    EXPECT_EQ(journal, (std::vector<std::string>{"undo move", "undo place", "redo place"}));
    EXPECT_TRUE(CanRedo(c));
    // A new step of either kind drops what was undone.
    push("turn");
    EXPECT_FALSE(CanRedo(c));
    EXPECT_FALSE(DoRedo(c));
    // Dropping the undone "move" must not call it, so the last entry is still the earlier redo.
    EXPECT_EQ(journal.back(), "redo place");
    // The newest step is "turn", and it carries an action.
    EXPECT_EQ(c.undoPixels.NewestAction() != nullptr, true);
}

// "Start again": the clearing and the stickers it removed are one step, kept
// even when the page had no paint to clear.
TEST(Undo, AnActionJoinedToAStepIsUndoneWithItsPixels) {
    std::vector<std::string> journal;
    for (const bool painted : {true, false}) {
        SCOPED_TRACE(painted);
        journal.clear();
        CanvasModel c = UndoCanvas();
        // Painted before any step begins, so shade 9 is the state the one step returns to.
        if (painted) Paint(c, Shade(9));
        GrabUndoBufferNow(c);
        Paint(c, Shade(0));
        // Attached while the step is open. On the unpainted page Finish drops the tile as
        // unchanged, and only the action keeps the step in the list.
        c.undoPixels.AttachAction(std::make_shared<JournalAction>(journal, "clear"));
        FinishUndoStep(c);
        ASSERT_EQ(c.undoPixels.size(), 1u);
        ASSERT_TRUE(DoUndo(c));
        EXPECT_EQ(PixelAt(c, 0, 0), painted ? Shade(9) : Shade(0));
        EXPECT_EQ(journal, (std::vector<std::string>{"undo clear"}));
        // One undo took back both the pixels and the action, and nothing is left.
        EXPECT_FALSE(CanUndo(c));
    }
}

TEST(ClearImage, FillsWithClearColorAfterASnapshotAndUndoBringsTheArtBack) {
    CanvasModel c = UndoCanvas();
    Fill(c.pixels, kBlue);
    c.clearColor = kRed;
    // The second argument asks for an undo step around the clear, the third for the clearing image
    // instead of clearColor.
    EXPECT_TRUE(ClearImage(c, true, false));
    EXPECT_EQ(PixelsOf(c, kRed).size(), 12u);
    ASSERT_EQ(c.undoPixels.size(), 1u);
    // Begins no step, so the count stays at one. The canvas is already red, and a single undo
    // still returns to blue.
    EXPECT_TRUE(ClearImage(c, false, false));
    EXPECT_EQ(c.undoPixels.size(), 1u);
    ASSERT_TRUE(DoUndo(c));
    EXPECT_EQ(PixelsOf(c, kBlue).size(), 12u);
}

TEST(ClearImage, OfAClearCanvasTakesNoStep) {
    CanvasModel c = UndoCanvas();
    c.clearColor = Shade(0);
    EXPECT_TRUE(ClearImage(c, true, false));
    // A begun step stays in the list until Finish removes it, so an empty list shows that the step
    // was also finished.
    EXPECT_TRUE(c.undoPixels.empty());
    EXPECT_FALSE(CanUndo(c));
}

// A clear of a large painted canvas keeps every tile and undoes exactly.
TEST(ClearImage, OfAWholePaintedCanvasUndoesExactly) {
    CanvasModel c = UndoCanvas(300, 200);
    FillRandom(c.pixels, 5);
    const std::vector<uint8_t> painted = c.pixels;
    c.clearColor = kWhite;
    EXPECT_TRUE(ClearImage(c, true, false));
    EXPECT_EQ(PixelsOf(c, kWhite).size(), 300u * 200u);
    // 300 x 200 makes 5 x 4 tiles, the last ones 44 wide and 8 high. Cut tiles do not overlap, so
    // together they hold exactly the canvas, 240000 bytes.
    EXPECT_EQ(c.undoPixels.TileBytes(), c.BufferBytes());
    ASSERT_TRUE(DoUndo(c));
    EXPECT_TRUE(c.pixels == painted);
    // Redo needs no second clear: the tiles took the white rows when the undo swapped them out.
    ASSERT_TRUE(DoRedo(c));
    EXPECT_EQ(PixelsOf(c, kWhite).size(), 300u * 200u);
}

TEST(ClearImage, RestoresTheClearingImageWhenThereIsOne) {
    CanvasModel c = UndoCanvas();
    c.clearPixels.resize(c.BufferBytes());
    FillRandom(c.clearPixels, 3);
    EXPECT_TRUE(ClearImage(c, false, true));
    EXPECT_EQ(c.pixels, c.clearPixels);

    // An empty image no longer matches the canvas size. The clear must then refuse and leave the
    // blue pixels alone instead of falling back to clearColor.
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
