// The shipped scanline fills and lock builders against the literal
// breadth-first reference: same painted pixels, same lock mask, same measured
// area, byte for byte, on shapes chosen to trip a span fill up and on random
// canvases.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "canvas/FloodFill.h"
#include "canvas/LockArea.h"
#include "testsupport/FillReference.h"

namespace gravlin_Tintwell {
namespace {

using Result = std::optional<AreaPainted>;
using OpFn = std::function<Result(CanvasModel&, int, int)>;

// One operation in its two forms. Both take the same canvas state and start point, so a test can
// run them side by side without knowing which fill it holds.
struct Op {
    const char* name;
    OpFn shipped, reference;
};

// Gives a void fill the signature of OpFn. The empty result on both sides leaves ExpectSameResult
// nothing to compare, so such a fill is judged by the canvas it leaves behind.
template <void (*F)(CanvasModel&, int, int)>
Result NoResult(CanvasModel& c, int x, int y) {
    F(c, x, y);
    return std::nullopt;
}

// Built once, on first use. The sequence test below draws its operation with a fixed 11, the
// length of this list, so an entry added here is not picked there until that number and the range
// of its draw grow too.
const std::vector<Op>& Ops() {
    static const std::vector<Op> ops = {
        {"FloodFill", NoResult<FloodFill>, NoResult<reference::FloodFill>},
        {"FloodFillWithTreshold", NoResult<FloodFillWithTreshold>,
         NoResult<reference::FloodFillWithTreshold>},
        {"FloodFillMaskOnly", NoResult<FloodFillMaskOnly>, NoResult<reference::FloodFillMaskOnly>},
        {"FloodFillMaskOnlyWithThreshold", NoResult<FloodFillMaskOnlyWithThreshold>,
         NoResult<reference::FloodFillMaskOnlyWithThreshold>},
        {"CallFloodFill", NoResult<CallFloodFill>, NoResult<reference::CallFloodFill>},
        {"LockAreaFill", NoResult<LockAreaFill>, NoResult<reference::LockAreaFill>},
        {"LockAreaFillMaskOnly", NoResult<LockAreaFillMaskOnly>,
         NoResult<reference::LockAreaFillMaskOnly>},
        {"LockMaskFillWithThreshold", NoResult<LockMaskFillWithThreshold>,
         NoResult<reference::LockMaskFillWithThreshold>},
        {"LockAreaFillWithThresholdMaskOnly", NoResult<LockAreaFillWithThresholdMaskOnly>,
         NoResult<reference::LockAreaFillWithThresholdMaskOnly>},
        {"CreateAreaLockMask", NoResult<CreateAreaLockMask>,
         NoResult<reference::CreateAreaLockMask>},
        {"GetArea",
         [](CanvasModel& c, int x, int y) {
             return LockAreaFillWithThresholdMaskOnlyGetArea(c, x, y, true);
         },
         [](CanvasModel& c, int x, int y) {
             return reference::LockAreaFillWithThresholdMaskOnlyGetArea(c, x, y, true);
         }},
    };
    return ops;
}

constexpr Color32 kWhite{255, 255, 255, 255}, kBlack{0, 0, 0, 255}, kRed{255, 0, 0, 255},
    kClear{0, 0, 0, 0};

// The buffer does not know its row width, so the caller passes it, and the coordinates are not
// checked. In a canvas 40 wide, (2, 1) starts at byte (40 + 2) * 4 = 168.
void SetPixel(std::vector<uint8_t>& buffer, int width, int x, int y, Color32 c) {
    uint8_t* p = buffer.data() + (size_t(y) * size_t(width) + size_t(x)) * 4;
    p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
}

// A canvas whose artwork is grey level L at each pixel (opaque) and whose mask
// is black with alpha 255 - L, so light artwork is transparent mask.
CanvasModel LevelCanvas(int w, int h, const std::function<int(int, int)>& level) {
    CanvasModel c;
    c.texWidth = w;
    c.texHeight = h;
    c.pixels.assign(c.BufferBytes(), 0);
    c.maskPixels.assign(c.BufferBytes(), 0);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Levels have to lie in 0..255, since the cast would wrap anything else. Level 127
            // becomes grey 127 in the artwork and alpha 128 in the mask.
            const uint8_t l = uint8_t(level(x, y));
            SetPixel(c.pixels, w, x, y, {l, l, l, 255});
            SetPixel(c.maskPixels, w, x, y, {0, 0, 0, uint8_t(255 - l)});
        }
    }
    return c;
}

// The ASSERT leaves only this function, and it guards the dereferences below: past it, both
// results are present or both are empty.
void ExpectSameResult(const Result& expected, const Result& actual) {
    ASSERT_EQ(expected.has_value(), actual.has_value());
    if (!expected) return;
    EXPECT_EQ(expected->fullArea, actual->fullArea);
    EXPECT_EQ(expected->filledArea, actual->filledArea);
    EXPECT_EQ(expected->x, actual->x);
    EXPECT_EQ(expected->y, actual->y);
    // NaN compares unequal to itself, so two matching NaN results need this branch. Other
    // percentages must be equal to the last bit, with no tolerance.
    if (std::isnan(expected->percentageFilled)) {
        EXPECT_TRUE(std::isnan(actual->percentageFilled));
    } else {
        EXPECT_EQ(expected->percentageFilled, actual->percentageFilled);
    }
}

// Runs op from the same start on two copies and compares every byte.
void ExpectSameAsReference(const CanvasModel& start, const Op& op, int x, int y) {
    SCOPED_TRACE(std::string(op.name) + " at (" + std::to_string(x) + ", " + std::to_string(y) +
                 ")");
    // The start canvas is never filled itself, so both copies begin without marks from an earlier
    // fill. Marks carried from one fill to the next are the subject of the sequence test.
    CanvasModel expected = start, actual = start;
    const Result expectedResult = op.reference(expected, x, y);
    const Result actualResult = op.shipped(actual, x, y);
    // The buffers come first and end the check on a mismatch, because the start point and area
    // would say little once the pixels differ.
    ASSERT_EQ(expected.pixels, actual.pixels);
    ASSERT_EQ(expected.lockMaskPixels, actual.lockMaskPixels);
    EXPECT_EQ(expected.initialX, actual.initialX);
    EXPECT_EQ(expected.initialY, actual.initialY);
    ExpectSameResult(expectedResult, actualResult);
}

// The paint settings that the shape test combines with each pair of useThreshold and
// useMaskLayerOnly.
struct Settings {
    const char* name;
    Color32 paint;
    int threshold;
    bool canDrawOnBlack;
};

// Several entries aim at early returns and limits. White paint equals the seed on blank paper, so
// the two artwork fills return at once there; a threshold of 0 takes equal channels only, and 255
// takes any difference a byte can have.
const Settings kSettings[] = {
    {"red, default threshold", kRed, 128, true},
    {"red, no drawing on black", kRed, 128, false},
    {"black paint joins outlines", kBlack, 127, true},
    {"white paint, threshold 0", kWhite, 0, false},
    {"grey paint, threshold 1", {128, 128, 128, 255}, 1, true},
    {"threshold 255", {0, 0, 255, 255}, 255, false},
};

// Starts in the corners, at the middle of each edge, in the centre and a little off it, where a
// run touches the canvas border or has room on both sides.
std::vector<std::pair<int, int>> EdgeAndCornerSeeds(int w, int h) {
    std::vector<std::pair<int, int>> seeds = {
        {0, 0},     {w - 1, 0},     {0, h - 1},     {w - 1, h - 1}, {w / 2, 0}, {w / 2, h - 1},
        {0, h / 2}, {w - 1, h / 2}, {w / 2, h / 2}, {w / 3, h / 3}, {1, 1},     {w - 2, h - 3}};
    // Small canvases push some seeds outside: on 1 x 1, (w - 2, h - 3) is (-1, -2). Clamping turns
    // them into repeats of valid seeds, which cost time but do no harm.
    for (auto& [x, y] : seeds) x = std::clamp(x, 0, w - 1), y = std::clamp(y, 0, h - 1);
    return seeds;
}

// A drawing given as a function of the pixel position, so a shape needs no stored image and can
// have any size.
struct Shape {
    const char* name;
    int w, h;
    std::function<int(int, int)> level;  // 255 paper, 0 ink, grey between
};

std::vector<Shape> Shapes() {
    auto spiral = [](int x, int y) {
        // Square spiral walls: ring index by Chebyshev distance, with a gap per ring.
        const int cx = 20, cy = 16;
        // Odd distances are open corridors and even ones are walls with one gap each, right of the
        // centre when d / 2 is odd and left when it is even. The wall at d = 2 opens at (22, 16)
        // and the one at d = 4 at (16, 16), so a fill must go half way round each ring. At d = 0
        // the gap is the centre itself, which is therefore paper.
        const int d = std::max(std::abs(x - cx), std::abs(y - cy));
        if (d % 2 == 1) return 255;
        const bool gap = (d / 2) % 2 ? (x == cx + d && y == cy) : (x == cx - d && y == cy);
        return gap ? 255 : 0;
    };
    return {
        {"blank", 40, 32, [](int, int) { return 255; }},
        {"spiral", 41, 33, spiral},
        {"comb", 40, 32, [](int x, int y) { return (y > 28 || x % 3 != 0) ? 255 : 0; }},
        {"inverted comb", 40, 32, [](int x, int y) { return (y > 2 && x % 2 == 0) ? 0 : 255; }},
        {"checkerboard", 40, 32, [](int x, int y) { return (x + y) % 2 ? 255 : 0; }},
        {"one-pixel holes", 40, 32,
         [](int x, int y) { return (x % 3 == 1 && y % 3 == 1) ? 255 : 0; }},
        {"diagonal wall", 40, 32, [](int x, int y) { return x == y || x == y + 20 ? 0 : 255; }},
        {"diagonal gaps", 40, 32, [](int x, int y) { return (x + y) % 5 == 0 ? 255 : 0; }},
        {"frame touching every edge", 40, 32,
         [](int x, int y) { return (x > 3 && x < 36 && y > 3 && y < 28) ? 0 : 255; }},
        {"rings", 40, 32,
         [](int x, int y) {
             const int d = std::max(std::abs(x - 19), std::abs(y - 15));
             return d % 4 == 0 ? 0 : 255;
         }},
        {"threshold bands", 40, 32,
         [](int x, int) {
             // Neighbouring bands lie just on either side of a limit. From a seed of 255, level
             // 127 differs by 128 and 126 by 129, so an inclusive threshold of 128 takes the first
             // and refuses the second, while 127 refuses both.
             const int bands[] = {255, 127, 128, 126, 255, 129, 1, 0, 200, 72, 71};
             return bands[(x / 3) % 11];
         }},
        {"grey ramp", 64, 8, [](int x, int y) { return (x * 4 + y) % 256; }},
        {"one column", 1, 23, [](int, int y) { return y == 7 ? 0 : 255; }},
        {"one row", 29, 1, [](int x, int) { return x % 10 == 9 ? 0 : 255; }},
        {"one pixel", 1, 1, [](int, int) { return 255; }},
        {"two pixels", 2, 1, [](int, int) { return 255; }},
    };
}

// The parameter is an index into Shapes(), which keeps it printable and cheap to copy; the shape
// itself is looked up inside the test.
class FillShapeEquivalence : public ::testing::TestWithParam<size_t> {};

TEST_P(FillShapeEquivalence, MatchesTheReferenceForEveryVariant) {
    const Shape shape = Shapes()[GetParam()];
    SCOPED_TRACE(shape.name);
    CanvasModel base = LevelCanvas(shape.w, shape.h, shape.level);
    // Some earlier strokes of the paint colour, so the "or paint" tests matter.
    for (int x = 0; x < shape.w; x += 7) SetPixel(base.pixels, shape.w, x, shape.h / 2, kRed);
    for (const Settings& s : kSettings) {
        SCOPED_TRACE(s.name);
        // Copied afresh for each setting; the loops below overwrite the three mode flags on each
        // pass, so nothing carries over from the pass before.
        CanvasModel start = base;
        start.paintColor = s.paint;
        start.paintThreshold = uint8_t(s.threshold);
        start.canDrawOnBlack = s.canDrawOnBlack;
        for (bool threshold : {false, true}) {
            for (bool maskOnly : {false, true}) {
                start.useThreshold = threshold;
                start.useMaskLayerOnly = maskOnly;
                // Set in one mode only, and there only for settings that may draw on black, so
                // that mode is run with the flag both on and off.
                start.getAreaSize = threshold && maskOnly && s.canDrawOnBlack;
                for (const Op& op : Ops()) {
                    const bool dispatcher = std::string(op.name) == "CallFloodFill" ||
                                            std::string(op.name) == "CreateAreaLockMask";
                    // The dispatchers choose their variant from the two flags and need all four
                    // combinations. The other operations are called by name and run once, with
                    // both flags clear.
                    if (!dispatcher && (threshold || maskOnly)) continue;
                    for (auto [x, y] : EdgeAndCornerSeeds(shape.w, shape.h)) {
                        ExpectSameAsReference(start, op, x, y);
                        // A failed ASSERT inside the helper returns from the helper alone. Without
                        // this test the loops would go on and bury the first mismatch under many
                        // more.
                        if (HasFatalFailure()) return;
                    }
                }
            }
        }
    }
}

// One test instance per shape, so a failure names the drawing. The range follows the list, and a
// new shape is picked up without a change here.
INSTANTIATE_TEST_SUITE_P(Shapes, FillShapeEquivalence, ::testing::Range<size_t>(0, Shapes().size()),
                         [](const ::testing::TestParamInfo<size_t>& info) {
                             std::string name = Shapes()[info.param].name;
                             // Test names may hold only letters, digits and underscores:
                             // "one-pixel holes" becomes "one_pixel_holes". Shape names must still
                             // differ after this replacement, since names of instances have to be
                             // unique.
                             for (char& ch : name) {
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             }
                             return name;
                         });

// A canvas of clumps from a small palette: colours that are equal, within
// tolerance, equal per channel to the seed or the paint, or opaque black.
CanvasModel RandomCanvas(std::mt19937& rng, int w, int h) {
    // Ten entries, matching the 0..9 range of pick below; a change in their number has to be made
    // in both places.
    const Color32 palette[] = {kWhite,
                               kBlack,
                               kRed,
                               {255, 255, 0, 255},
                               {255, 0, 255, 255},
                               {127, 127, 127, 255},
                               {128, 128, 128, 255},
                               {0, 0, 0, 128},
                               kClear,
                               {255, 255, 255, 0}};
    CanvasModel c;
    c.texWidth = w;
    c.texHeight = h;
    c.pixels.assign(c.BufferBytes(), 255);
    c.maskPixels.assign(c.BufferBytes(), 0);
    std::uniform_int_distribution<int> pick(0, 9), coin(0, 99);
    // Drawn once per canvas and used as a chance of density / 4 + 1 in a hundred for a fresh
    // colour: 0 gives 1 percent and large even areas, 99 gives 25 percent and small broken ones.
    const int density = coin(rng);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Mostly copy the left or lower neighbour so regions grow large and ragged.
            const bool fresh = coin(rng) < density / 4 + 1;
            // Works on one buffer at a time. Artwork and mask share the decision to start afresh
            // but choose their neighbour separately, so their regions do not line up.
            auto copy = [&](std::vector<uint8_t>& b, Color32 fallback) {
                Color32 col = fallback;
                if (!fresh && (x > 0 || y > 0)) {
                    // Takes the left neighbour on the bottom row and the lower one in the first
                    // column, and otherwise either with equal chance. Pixel (5, 0) copies (4, 0)
                    // and (0, 3) copies (0, 2); both coordinates stay at 0 or above, and the loops
                    // have already written that pixel.
                    const int sx = (x > 0 && (y == 0 || coin(rng) < 50)) ? x - 1 : x;
                    const int sy = sx == x ? y - 1 : y;
                    const uint8_t* p = b.data() + (size_t(sy) * size_t(w) + size_t(sx)) * 4;
                    col = {p[0], p[1], p[2], p[3]};
                }
                SetPixel(b, w, x, y, col);
            };
            copy(c.pixels, palette[pick(rng)]);
            copy(c.maskPixels, palette[pick(rng)]);
        }
    }
    return c;
}

TEST(FillEquivalence, RandomCanvasesMatchTheReference) {
    // A fixed seed makes a failure repeat on the same standard library. The distributions are not
    // specified bit for bit, so another library may draw other canvases.
    std::mt19937 rng(20240611);
    const std::pair<int, int> sizes[] = {{1, 1},   {1, 17},  {23, 1},   {5, 4},    {31, 29},
                                         {64, 64}, {97, 33}, {128, 96}, {256, 256}};
    const Color32 paints[] = {kRed, kWhite, kBlack, kClear};
    std::uniform_int_distribution<int> any(0, 1 << 30);
    for (auto [w, h] : sizes) {
        // Canvases above 20000 pixels get two rounds instead of six, which limits the time spent
        // in the reference: 128 x 96 is 12288 and gets six, 256 x 256 is 65536 and gets two.
        for (int round = 0; round < (w * h > 20000 ? 2 : 6); ++round) {
            SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h) + " round " +
                         std::to_string(round));
            CanvasModel start = RandomCanvas(rng, w, h);
            start.paintColor = paints[any(rng) % 4];
            start.paintThreshold = uint8_t(any(rng) % 256);
            start.canDrawOnBlack = any(rng) % 2;
            for (const Op& op : Ops()) {
                for (int k = 0; k < 3; ++k) {
                    ExpectSameAsReference(start, op, any(rng) % w, any(rng) % h);
                    if (HasFatalFailure()) return;
                }
            }
        }
    }
}

// One canvas used for a long run of fills, lock builds and strokes, the shipped
// and the literal version side by side: the lock buffer kept between fills must
// read exactly like a fresh one each time.
TEST(FillEquivalence, ASequenceOnOneCanvasMatchesTheReference) {
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> any(0, 1 << 30);
    for (auto [w, h] : {std::pair{48, 40}, std::pair{160, 120}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        CanvasModel expected = RandomCanvas(rng, w, h);
        // From here on the two canvases are never copied or reset to each other, so a difference
        // left by one step would show in a later one.
        CanvasModel actual = expected;
        const Color32 paints[] = {kRed, kWhite, kBlack, {255, 255, 0, 255}};
        for (int step = 0; step < 300; ++step) {
            SCOPED_TRACE("step " + std::to_string(step));
            const Color32 paint = paints[any(rng) % 4];
            // The paint is drawn before this loop so that both canvases get the same one. Each
            // third step has threshold 0 and each fifth forbids drawing on black, so the rules
            // change between fills that share a lock buffer.
            for (CanvasModel* c : {&expected, &actual}) {
                c->paintColor = paint;
                c->paintThreshold = uint8_t(step % 3 == 0 ? 0 : 128);
                c->canDrawOnBlack = step % 5 != 0;
            }
            // Values 0 to 10 pick an operation and 11 to 13 the special steps, so about one step
            // in five is something other than a plain fill or lock build.
            const int what = any(rng) % 14;
            const int x = any(rng) % w, y = any(rng) % h;
            if (what == 11) {
                // A stroke changed some artwork.
                for (CanvasModel* c : {&expected, &actual}) SetPixel(c->pixels, w, x, y, paint);
            } else if (what == 12) {
                // Set-up handed over a fresh lock mask.
                expected.lockMaskPixels.assign(expected.BufferBytes(), 0);
                // The new vector is allocated while the old one still exists, so the buffer's
                // address is certain to change. The record of marks kept for the old buffer must
                // then not be applied to this one.
                actual.lockMaskPixels = std::vector<uint8_t>(actual.BufferBytes(), 0);
            } else if (what == 13) {
                // Odd steps move x right by a whole width, to w..2w - 1, so the result for a start
                // outside the canvas is compared as well.
                ExpectSameResult(
                    reference::LockAreaFillWithThresholdMaskOnlyGetArea(
                        expected, x + (step % 2) * w, y, true),
                    LockAreaFillWithThresholdMaskOnlyGetArea(actual, x + (step % 2) * w, y, true));
            } else {
                const Op& op = Ops()[size_t(what % 11)];
                SCOPED_TRACE(op.name);
                // The two calls may run in either order, since each one touches only its own
                // canvas.
                ExpectSameResult(op.reference(expected, x, y), op.shipped(actual, x, y));
            }
            // Compared after each step, so the trace names the first step that went wrong and not
            // a later consequence of it.
            ASSERT_EQ(expected.pixels, actual.pixels);
            ASSERT_EQ(expected.lockMaskPixels, actual.lockMaskPixels);
        }
    }
}

}  // namespace
}  // namespace gravlin_Tintwell
