// Strokes through the real per-frame driver: scripted mouse and finger events
// go through the engine's input, the pointer ray hits the canvas quad, and the
// resulting buffer is compared byte for byte with the same pixel functions
// called directly.
#include <gtest/gtest.h>

#include <functional>
#include <tuple>

#include "canvas/CanvasTesting_test.h"
#include "canvas/Eraser.h"
#include "canvas/Lines.h"
#include "canvas/PatternBrush.h"
#include "canvas/RoundBrush.h"
#include "canvas/StampBrush.h"
#include "canvas/Tintwell.h"
#include "canvas/TintwellScene_test.h"
#include "engine/core/Log.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/TextureUploader.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace gravlin_Tintwell {
namespace {

// Copies out what the texture holds after an upload. canvas.pixels is the buffer that the pixel
// functions write, so comparing the two tells whether UpdateTexture ran after the last change.
std::vector<uint8_t> Bytes(const Tintwell& canvas) {
    const auto raw = canvas.drawingTexture->RawData();
    return {raw.begin(), raw.end()};
}

// A straight line as it is let go: a dab on each of its lengthened ends and
// the line between them.
void DrawLetGoLine(CanvasModel& c, int x0, int y0, int x1, int y1) {
    DrawCircle(c, x0, y0);
    DrawLine(c, x0, y0, x1, y1);
    DrawCircle(c, x1, y1);
}

using engine::InputEvent;
using engine::InputEventType;
using engine::Vector2;
using testing::kBlue;
using testing::kRed;
using testing::kWhite;

// A 320 x 200 window and canvas: screen pixel (x, y) is canvas pixel (x, y).
class StrokeTest : public testing::TintwellScene {
protected:
    static constexpr int kW = 320, kH = 200;

    StrokeTest() {
        engine.SetWindowSize(kW, kH);
        host.windowSize = {kW, kH};
    }

    // The setup callback runs as part of StartCanvas. The empty frame after it lets
    // WatchScreenSize record the window size before the first event, so a test's first press is
    // not taken for a sample after a resize.
    Tintwell& Start(const Setup& setup = {}) {
        Tintwell& canvas = StartCanvas(setup);
        Frame();
        return canvas;
    }

    // Events take top-left window pixels; the helpers take bottom-left ones.
    static InputEvent Mouse(InputEventType type, float x, float y) {
        // The flip uses kH, not the current window height: y 50.5 from the bottom becomes 149.5
        // from the top. It stays right after a Resize only while the new height is also 200.
        return engine::PointerEvent(type, x, float(kH) - y);
    }
    // The id is the one the platform would send. The engine hands out its own small numbers from
    // 0, and those are what the canvas uses to pick a stroke slot.
    static InputEvent Finger(InputEventType type, int64_t id, float x, float y) {
        return engine::PointerEvent(type, x, float(kH) - y, id);
    }
    static InputEvent Resize(int w, int h) {
        InputEvent e;
        e.type = InputEventType::Resize;
        e.width = w;
        e.height = h;
        return e;
    }
    // One call is one OnUpdate with 20 ms passed, so 50 calls make a second. Events in one list
    // arrive in the same frame, which is how two fingers can move together or a resize can come
    // just before a move.
    void Frame(std::vector<InputEvent> events = {}) {
        engine.BeginFrame(0.02, events);
        engine.EndFrame();
    }
    void Press(Vector2 p) { Frame({Mouse(InputEventType::MouseDown, p.x, p.y)}); }
    void MoveTo(Vector2 p) { Frame({Mouse(InputEventType::MouseMove, p.x, p.y)}); }
    void Release(Vector2 p) { Frame({Mouse(InputEventType::MouseUp, p.x, p.y)}); }
    // Needs at least one point. A path of n points takes n + 1 frames, because the release repeats
    // the last point; a single point is therefore a tap. Each point gets a frame of its own, as
    // the driver reads just one mouse position per frame.
    void Drag(std::initializer_list<Vector2> path) {
        auto p = path.begin();
        Press(*p);
        for (++p; p != path.end(); ++p) MoveTo(*p);
        Release(*(path.end() - 1));
    }

    // One finger down at the first point, through the others, up at the last.
    void FingerDrag(std::initializer_list<Vector2> path) {
        using T = InputEventType;
        auto p = path.begin();
        Frame({Finger(T::FingerDown, 1, p->x, p->y)});
        for (++p; p != path.end(); ++p) Frame({Finger(T::FingerMove, 1, p->x, p->y)});
        const Vector2 last = *(path.end() - 1);
        // The lifted finger still counts as a touch in this frame. TouchPaint does its closing
        // work (final line, area measurement, showing the controls) when touchCount is 0, so that
        // happens in the empty frame that follows.
        Frame({Finger(T::FingerUp, 1, last.x, last.y)});
        Frame();  // the touch is gone
    }

    // An opaque bar at x 100..109 splits the mask layer in two regions.
    static void SplitByBar(Tintwell& canvas) {
        canvas.maskPixels.assign(canvas.BufferBytes(), 0);
        for (int y = 0; y < kH; ++y)
            for (int x = 100; x < 110; ++x) canvas.maskPixels[(size_t(y) * kW + x) * 4 + 3] = 255;
    }

    // Locked to the regions of the mask layer, split by the bar.
    Tintwell& StartLocked(bool touch, const std::function<void(Tintwell&)>& more) {
        Tintwell& canvas = Start([&](Tintwell& t, engine::Material&) {
            t.enableTouch = touch;
            t.useLockArea = true;
            t.useMaskLayerOnly = true;
            t.useThreshold = true;
            more(t);
        });
        SplitByBar(canvas);
        return canvas;
    }

    static int CountLockBuffers(const Tintwell& canvas) { return canvas.LockBuffers(); }

    // The canvas's buffers and settings as they are now, to paint the
    // expected result on directly.
    static CanvasModel Model(const Tintwell& canvas) { return canvas; }

    static void ExpectSameBytes(const Tintwell& canvas, const CanvasModel& expected) {
        // A size mismatch has to end the check here, since the search below indexes
        // expected.pixels by the canvas's size.
        ASSERT_EQ(canvas.pixels.size(), expected.pixels.size());
        // The lambda is streamed into the message, so the search runs only when the comparison has
        // failed.
        EXPECT_TRUE(canvas.pixels == expected.pixels) << "first differing pixel: " << [&] {
            for (size_t k = 0; k < canvas.pixels.size(); ++k)
                if (canvas.pixels[k] != expected.pixels[k]) {
                    // Four bytes make a pixel, stored row by row. Byte 64162 is pixel 16040, which
                    // in a canvas 320 wide is reported as 40,50.
                    const size_t p = k / 4;
                    const size_t w = size_t(canvas.texWidth);
                    return std::to_string(p % w) + "," + std::to_string(p / w);
                }
            return std::string("none");
        }();
    }
};

// Pixel centres, so that every sample truncates to the pixel named.
constexpr Vector2 At(int x, int y) {
    // The half pixel is also a margin: a small rounding error in the ray or the uv moves 40.5 a
    // little, but it still truncates to 40, where a sample at exactly 40 could end up as 39.
    return {float(x) + 0.5f, float(y) + 0.5f};
}

// On the second press pixelUVOld first receives the end of the previous tap, (40, 50). The block
// for a new press then sets it to the current point before ModeLine runs, so the join has no
// length and must add nothing to the dab.
TEST_F(StrokeTest, TapsPlaceOneDabEachAndAreNotJoined) {
    Tintwell& canvas = Start();
    // Model returns by value, so painting on the copy leaves the canvas alone. It has to be taken
    // after all settings are made and before the stroke, or the two sides would not start from the
    // same state.
    CanvasModel expected = Model(canvas);
    Drag({At(40, 50)});
    Drag({At(200, 120)});
    DrawCircle(expected, 40, 50);
    DrawCircle(expected, 200, 120);
    ExpectSameBytes(canvas, expected);
    EXPECT_EQ(Bytes(canvas), canvas.pixels);
}

TEST_F(StrokeTest, AnUploadDueWithoutAPressPaintsNothing) {
    // A picture loaded (or undone) between strokes marks the canvas for upload:
    // that is no stroke, so nothing is painted or joined, and a lock area that
    // no stroke has built yet is not asked for.
    for (bool lockArea : {false, true}) {
        for (bool afterAStroke : {false, true}) {
            SCOPED_TRACE(std::string(lockArea ? "lock area, " : "") +
                         (afterAStroke ? "after a stroke" : "before any stroke"));
            // Switched on after start, as the difficulty does: no lock
            // buffer until a stroke builds one.
            Tintwell& canvas = Start();
            canvas.useLockArea = lockArea;
            canvas.lockMaskPixels.clear();
            if (afterAStroke) Drag({At(40, 50)});
            // The earlier stroke is red. With another colour set, a dab or join repeated on top of
            // it would change bytes instead of going unnoticed.
            canvas.SetPaintColor(kBlue);
            CanvasModel expected = Model(canvas);
            engine::LogCapture log;
            canvas.textureNeedsUpdate = true;
            Frame();
            ExpectSameBytes(canvas, expected);
            EXPECT_FALSE(canvas.textureNeedsUpdate);
            // A call that asks for the missing lock area could leave the pixels alone, so the byte
            // comparison is backed up by a check that nothing was warned about.
            EXPECT_EQ(log.Messages(engine::LogLevel::Warning), std::vector<std::string>{});
            // The next pass starts another canvas in the same scene. This one must be gone by
            // then, because both drivers would read the same input.
            engine::Engine::Destroy(&canvas.gameObject());
            Frame();
        }
    }
}

TEST_F(StrokeTest, DragJoinsSamplesAndReentryStartsANewSegment) {
    Tintwell& canvas = Start();
    CanvasModel expected = Model(canvas);
    // Out through the left edge of the window, back in far away.
    Drag({At(30, 40), At(60, 40), {-20, 40}, {-20, 150}, At(30, 150), At(60, 160)});
    // All dabs are laid before the lines, while the driver mixes the two. That is good enough for
    // a round brush in a single colour; where overlaps may depend on order, the expected image has
    // to follow the driver's sequence.
    for (auto [x, y] : {std::pair{30, 40}, {60, 40}, {30, 150}, {60, 160}})
        DrawCircle(expected, x, y);
    DrawLine(expected, At(30, 40), At(60, 40));
    // At x = -20 the cast fails and sets wentOutside, so the sample at (30, 150) becomes both ends
    // of its own join. Without that there would be a third line here, from (60, 40) to (30, 150).
    DrawLine(expected, At(30, 150), At(60, 160));
    ExpectSameBytes(canvas, expected);
}

TEST_F(StrokeTest, EveryDrawModeDabsAndJoinsWithItsOwnTools) {
    using Dab = std::function<void(CanvasModel&, int, int)>;
    using Join = std::function<void(CanvasModel&, Vector2, Vector2)>;
    const Dab none = [](CanvasModel&, int, int) {};
    const Join noLine = [](CanvasModel&, Vector2, Vector2) {};
    struct Case {
        const char* name;
        DrawMode mode;
        EraserMode eraser;
        Dab dab;
        Join line;
    } cases[] = {
        {"round brush", DrawMode::Default, EraserMode::BackgroundColor,
         [](CanvasModel& c, int x, int y) { DrawCircle(c, x, y); },
         [](CanvasModel& c, Vector2 a, Vector2 b) { DrawLine(c, a, b); }},
        {"stamps", DrawMode::CustomBrush, EraserMode::BackgroundColor,
         [](CanvasModel& c, int x, int y) { DrawCustomBrush(c, x, y); },
         [](CanvasModel& c, Vector2 a, Vector2 b) { DrawLineWithBrush(c, a, b); }},
        {"pattern", DrawMode::Pattern, EraserMode::BackgroundColor,
         [](CanvasModel& c, int x, int y) { DrawPatternCircle(c, x, y); },
         [](CanvasModel& c, Vector2 a, Vector2 b) { DrawLineWithPattern(c, a, b); }},
        {"eraser, background colour", DrawMode::Eraser, EraserMode::BackgroundColor,
         [](CanvasModel& c, int x, int y) { EraseWithBackgroundColor(c, x, y); },
         [](CanvasModel& c, Vector2 a, Vector2 b) { EraseWithBackgroundColorLine(c, a, b); }},
        {"eraser, clearing image", DrawMode::Eraser, EraserMode::Default,
         [](CanvasModel& c, int x, int y) { EraseWithImage(c, x, y); },
         [](CanvasModel& c, Vector2 a, Vector2 b) { EraseWithImageLine(c, a, b); }},
        {"text", DrawMode::Text, EraserMode::BackgroundColor, none, noLine},
        {"nothing", DrawMode::NoDraw, EraserMode::BackgroundColor, none, noLine},
    };
    const Vector2 path[] = {At(40, 40), At(90, 60), At(150, 50)};
    for (bool touchPath : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (touchPath ? ", fingers" : ", mouse"));
            auto stamp = SolidTexture(6, 4, kBlue);
            stamp->SetPixel(0, 0, {0, 1, 0, 1});
            auto pattern = SolidTexture(4, 4, {0, 200, 0, 255});
            pattern->SetPixel(1, 2, {1, 1, 0, 1});
            Tintwell& canvas = Start([&](Tintwell& t, engine::Material& material) {
                material.SetTexture("_MainTex", SolidTexture(kW, kH, {10, 20, 30, 255}));
                t.enableTouch = touchPath;
                t.drawMode = c.mode;
                t.eraserMode = c.eraser;
                t.clearColor = {200, 100, 50, 255};
                t.useCustomBrushes = true;
                t.customBrushes = {stamp};
                t.useCustomPatterns = true;
                t.customPatterns = {pattern};
            });
            canvas.ReadCurrentCustomBrush();
            testing::FillRandom(canvas.pixels, 7);
            canvas.changedTiles.MarkAll();  // written past the tools, which mark what they change
            CanvasModel expected = Model(canvas);
            if (touchPath)
                FingerDrag({path[0], path[1], path[2]});
            else
                Drag({path[0], path[1], path[2]});
            c.dab(expected, 40, 40);
            for (int k = 1; k < 3; ++k) {
                c.dab(expected, int(path[k].x), int(path[k].y));
                c.line(expected, path[k - 1], path[k]);
            }
            ExpectSameBytes(canvas, expected);
            EXPECT_EQ(Bytes(canvas), canvas.pixels);
            engine::Engine::Destroy(&canvas.gameObject());
            Frame();
        }
    }
}

// Within one press a fill needs a new position (held still it would fill
// every frame); a new press fills at once, also on the pixel of the last one:
// a child who picks another colour and taps the same spot gets the new colour.
TEST_F(StrokeTest, FillNeedsANewPositionOnlyWithinOnePress) {
    Tintwell& canvas =
        Start([](Tintwell& t, engine::Material&) { t.drawMode = DrawMode::FloodFill; });
    auto all = [&](Color32 c) { return testing::PixelsOf(canvas, c).size() == size_t(kW * kH); };
    // Each fill that lands is reported (the app answers it with a sound).
    std::vector<DrawMode> applied;
    canvas.onToolApplied.Add([&](DrawMode mode) { applied.push_back(mode); });
    Drag({At(10, 10)});
    EXPECT_TRUE(all(kRed));
    canvas.SetPaintColor(kBlue);
    Press(At(10, 10));  // exactly where the last stroke ended
    EXPECT_TRUE(all(kBlue));
    canvas.SetPaintColor(kWhite);
    MoveTo(At(10, 10));  // held still: the same position, no new fill
    EXPECT_TRUE(all(kBlue));
    MoveTo(At(11, 10));
    EXPECT_TRUE(all(kWhite));
    canvas.SetPaintColor(kRed);
    MoveTo(At(11, 10));
    EXPECT_TRUE(all(kWhite));
    Release(At(11, 10));
    Press(At(11, 10));  // the same pixel again, in a new press
    EXPECT_TRUE(all(kRed));
    Release(At(11, 10));
    canvas.SetPaintColor(kBlue);
    Press(At(100, 100));
    EXPECT_TRUE(all(kBlue));
    EXPECT_EQ(applied, std::vector<DrawMode>(5, DrawMode::FloodFill));
}

TEST_F(StrokeTest, StampIsPlacedOnceWhereThePointerIsReleased) {
    Tintwell& canvas = Start([this](Tintwell& t, engine::Material&) {
        t.useCustomBrushes = true;
        t.customBrushes = {SolidTexture(6, 4, kBlue)};
        t.drawMode = DrawMode::Stample;
    });
    canvas.ReadCurrentCustomBrush();
    CanvasModel expected = Model(canvas);
    const std::vector<uint8_t> before = canvas.pixels;
    std::vector<DrawMode> applied;
    canvas.onToolApplied.Add([&](DrawMode mode) { applied.push_back(mode); });
    Press(At(50, 50));
    MoveTo(At(80, 60));
    MoveTo(At(120, 70));
    EXPECT_EQ(canvas.pixels, before);
    EXPECT_TRUE(canvas.onStample);
    EXPECT_TRUE(applied.empty());
    Release(At(120, 70));
    EXPECT_FALSE(canvas.onStample);
    EXPECT_EQ(applied, std::vector<DrawMode>{DrawMode::Stample});
    DrawCustomBrush(expected, 120, 70);
    ExpectSameBytes(canvas, expected);
    EXPECT_EQ(Bytes(canvas), canvas.pixels);
}

TEST_F(StrokeTest, StraightLinesFollowThePreviewAndTheGrid) {
    struct Case {
        const char* name;
        bool touch, snap;
        int gridResolution;
        Vector2 from, to;
        std::pair<int, int> first;  // where the preview starts
        int x0, y0, x1, y1;         // the line drawn at the release
    } cases[] = {
        // lengthened by a quarter of the brush (24) at both ends
        {"mouse", false, false, 32, {100, 100}, {200, 100}, {100, 100}, 94, 100, 206, 100},
        // grid of 10: the start snaps to (100, 100), the lengthened end 203 to 200
        {"mouse on grid", false, true, 32, {103, 107}, {197, 100}, {100, 100}, 94, 100, 200, 100},
        // no grid at all: snapping leaves the points alone
        {"mouse, no grid",
         false,
         true,
         0,
         {103.5f, 100},
         {197.5f, 100},
         {103, 100},
         97,
         100,
         203,
         100},
        // the same with fingers
        {"fingers", true, false, 32, {100, 100}, {200, 100}, {100, 100}, 94, 100, 206, 100},
        {"fingers on grid", true, true, 32, {103, 107}, {197, 100}, {100, 100}, 94, 100, 200, 100},
    };
    using T = InputEventType;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::SceneObject& marker = engine::Engine::CreateObject("Marker");
        Tintwell& canvas = Start([&](Tintwell& t, engine::Material&) {
            t.gameObject().AddComponent<engine::LineRenderer>();
            t.previewLineCircle = &marker;
            t.drawMode = DrawMode::ShapeLines;
            t.enableTouch = c.touch;
            t.snapLinesToGrid = c.snap;
            t.gridResolution = c.gridResolution;
        });
        ASSERT_EQ(canvas.brushSize, 24);
        CanvasModel expected = Model(canvas);
        const std::vector<uint8_t> before = canvas.pixels;
        const Vector2 middle{(c.from.x + c.to.x) / 2, c.from.y};
        if (c.touch) {
            Frame({Finger(T::FingerDown, 1, c.from.x, c.from.y)});
            Frame({Finger(T::FingerMove, 1, middle.x, middle.y)});
            Frame({Finger(T::FingerMove, 1, c.to.x, c.to.y)});
        } else {
            Press(c.from);
            MoveTo(middle);
            MoveTo(c.to);
        }
        EXPECT_EQ(canvas.pixels, before);  // only the preview moves while dragging
        EXPECT_TRUE(canvas.haveStartedLine);
        const engine::Vector3 start = canvas.PixelToWorld(c.first.first, c.first.second);
        EXPECT_EQ(canvas.lineRenderer->GetPosition(0), start);
        EXPECT_EQ(canvas.previewLineCircleStart->transform().position(), start);
        if (c.touch) {
            Frame({Finger(T::FingerUp, 1, c.to.x, c.to.y)});
            Frame();
        } else {
            Release(c.to);
        }
        EXPECT_FALSE(canvas.haveStartedLine);
        const engine::Vector3 hidden{99999, 99999, 99999};
        EXPECT_EQ(canvas.lineRenderer->GetPosition(0), hidden);
        EXPECT_EQ(canvas.lineRenderer->GetPosition(1), hidden);
        EXPECT_EQ(canvas.previewLineCircleEnd->transform().position(), hidden);
        DrawLetGoLine(expected, c.x0, c.y0, c.x1, c.y1);
        ExpectSameBytes(canvas, expected);
        if (!c.snap) {
            // As far past each point as the brush's radius and a quarter of it.
            int left = kW, right = -1;
            for (int x = 0; x < kW; ++x)
                if (testing::PixelAt(canvas, x, 100) != testing::PixelAt(before, kW, x, 100))
                    left = std::min(left, x), right = std::max(right, x);
            EXPECT_EQ(left, int(c.from.x) - 6 - 24);
            EXPECT_EQ(right, int(c.to.x) + 6 + 23);
        }
        engine::Engine::Destroy(&canvas.gameObject());
        Frame();
    }
}

// No sample lands, so haveStartedLine stays false and EndLinePreview tells the release to draw
// nothing. firstClickX, firstClickY and pixelUV still hold the first line's ends at that moment.
TEST_F(StrokeTest, PressOutsideTheCanvasInLineModeDrawsNoStaleLine) {
    Tintwell& canvas =
        Start([](Tintwell& t, engine::Material&) { t.drawMode = DrawMode::ShapeLines; });
    Drag({At(20, 20), At(100, 20)});
    const std::vector<uint8_t> afterFirst = canvas.pixels;
    // A stale line would cover the first one exactly, so it could only be seen in another colour.
    canvas.SetPaintColor(kBlue);
    Drag({{-10, 150}, {-5, 160}});  // never on the canvas
    EXPECT_EQ(canvas.pixels, afterFirst);
}

TEST_F(StrokeTest, QuadBeyondTheWindowIsNotPaintedFromOutsideIt) {
    // 96 reference pixels at 200 / 480: the quad and canvas reach 40 pixels
    // past the right edge of the window, where no one can see them.
    Tintwell& canvas = Start([](Tintwell& t, engine::Material&) { t.canvasSizeAdjust = {96, 0}; });
    ASSERT_EQ(canvas.texWidth, kW + 40);
    CanvasModel expected = Model(canvas);
    // The points at x 340 and 350 do lie on the quad, which is 360 wide, but CastPointer refuses a
    // screen x of 320 or more. The return at (310, 120) then starts a new segment, so two dabs and
    // no line are left.
    Drag({At(300, 50), At(340, 50), At(350, 120), At(310, 120)});
    DrawCircle(expected, 300, 50);
    DrawCircle(expected, 310, 120);
    ExpectSameBytes(canvas, expected);
}

TEST_F(StrokeTest, TwoFingersPaintTwoSeparateStrokes) {
    Tintwell& canvas = Start([](Tintwell& t, engine::Material&) { t.enableTouch = true; });
    CanvasModel expected = Model(canvas);
    using T = InputEventType;
    Frame({Finger(T::FingerDown, 7, 40.5f, 40.5f), Finger(T::FingerDown, 9, 240.5f, 150.5f)});
    Frame({Finger(T::FingerMove, 7, 80.5f, 40.5f), Finger(T::FingerMove, 9, 240.5f, 110.5f)});
    // The resting finger is still in the list of touches. Once the other finger has set
    // textureNeedsUpdate it gets a join too, but its old and current positions are equal, so
    // nothing is added.
    Frame({Finger(T::FingerMove, 7, 80.5f, 60.5f)});  // finger 9 holds still
    Frame({Finger(T::FingerUp, 7, 80.5f, 60.5f), Finger(T::FingerUp, 9, 240.5f, 110.5f)});
    Frame();
    for (auto [x, y] : {std::pair{40, 40}, {240, 150}, {80, 40}, {240, 110}, {80, 60}})
        DrawCircle(expected, x, y);
    DrawLine(expected, At(40, 40), At(80, 40));
    DrawLine(expected, At(240, 150), At(240, 110));
    DrawLine(expected, At(80, 40), At(80, 60));
    ExpectSameBytes(canvas, expected);
    EXPECT_FALSE(canvas.wasTouching);
}

TEST_F(StrokeTest, FingerThatLeavesTheWindowStartsANewSegmentOnReturn) {
    Tintwell& canvas = Start([](Tintwell& t, engine::Material&) { t.enableTouch = true; });
    CanvasModel expected = Model(canvas);
    // At x = 500 the cast fails and sets this finger's entry in fingerRejoin_. The next sample
    // that lands becomes its own starting point, so no line crosses the canvas.
    FingerDrag({At(20, 20), {500, 20.5f}, At(300, 180)});
    DrawCircle(expected, 20, 20);
    DrawCircle(expected, 300, 180);
    ExpectSameBytes(canvas, expected);
}

TEST_F(StrokeTest, FingerIdsWithoutASlotAreIgnoredWithAWarning) {
    Tintwell& canvas = Start([](Tintwell& t, engine::Material&) {
        t.enableTouch = true;
        t.SetBrushSize(2);
    });
    CanvasModel expected = Model(canvas);
    using T = InputEventType;
    std::vector<InputEvent> down, up;
    // 21 fingers: the engine numbers them 0..20.
    for (int k = 0; k <= Tintwell::kMaxFingers; ++k) {
        // The fingers stand 14 pixels apart, from x 10.5 to 290.5, so all 21 are inside the window
        // and the small brush keeps their dabs separate.
        down.push_back(Finger(T::FingerDown, 100 + k, 10.5f + 14 * k, 100.5f));
        up.push_back(Finger(T::FingerUp, 100 + k, 10.5f + 14 * k, 100.5f));
        // The last finger has no slot and gets no dab in the expected image, although it touches
        // the canvas like the others.
        if (k < Tintwell::kMaxFingers) DrawCircle(expected, 10 + 14 * k, 100);
    }
    engine::LogCapture log;
    Frame(down);
    EXPECT_EQ(log.Messages(),
              std::vector<std::string>{"Finger id 20 has no stroke slot, the touch is ignored"});
    // Event id 120 is the finger without a slot. The driver leaves it before touching the position
    // arrays, so its moves must not paint either.
    Frame({Finger(T::FingerMove, 120, 300.5f, 20.5f)});
    Frame(up);
    Frame();
    ExpectSameBytes(canvas, expected);
}

TEST_F(StrokeTest, ControlsHideWhilePaintingAndReturnAtTheEnd) {
    for (bool touchPath : {false, true}) {
        SCOPED_TRACE(touchPath ? "fingers" : "mouse");
        engine::SceneObject& ui = engine::Engine::CreateObject("Controls");
        Tintwell& canvas = Start([&](Tintwell& t, engine::Material&) {
            t.enableTouch = touchPath;
            t.userInterface = &ui;
            t.hideUIWhilePainting = true;
        });
        using T = InputEventType;
        if (touchPath) {
            // The second finger calls StrokeStart again in the same frame; isUIVisible is already
            // false then, so HideUI is not repeated.
            Frame({Finger(T::FingerDown, 1, 20, 20), Finger(T::FingerDown, 2, 90, 20)});
            EXPECT_FALSE(ui.activeSelf());
            Frame({Finger(T::FingerUp, 1, 20, 20)});
            Frame();
            EXPECT_FALSE(ui.activeSelf());  // one finger still paints
            Frame({Finger(T::FingerUp, 2, 90, 20)});
            Frame();
        } else {
            Press({20, 20});
            MoveTo({40, 20});
            EXPECT_FALSE(ui.activeSelf());
            EXPECT_FALSE(canvas.isUIVisible);
            // The mouse route brings the controls back in the release frame itself; the finger
            // route needs a frame without touches.
            Release({40, 20});
        }
        EXPECT_TRUE(ui.activeSelf());
        EXPECT_TRUE(canvas.isUIVisible);
        engine::Engine::Destroy(&canvas.gameObject());
        Frame();
    }
}

TEST_F(StrokeTest, UndoSnapshotIsTakenAtStrokeStart) {
    Tintwell& canvas = Start([](Tintwell& t, engine::Material&) { t.undoEnabled = true; });
    Drag({At(20, 20), At(60, 20)});
    const std::vector<uint8_t> afterFirst = canvas.pixels;
    Drag({At(20, 120), At(60, 120)});
    // Two strokes with two samples each leave two snapshots, so one is taken for a press and none
    // for a move.
    ASSERT_EQ(canvas.undoPixels.size(), 2u);
    canvas.DoUndo();
    EXPECT_EQ(canvas.pixels, afterFirst);
}

// A tap that changes nothing must not push a real stroke out of the list.
TEST_F(StrokeTest, StrokesThatChangeNoPixelTakeNoUndoStep) {
    struct Case {
        const char* name;
        bool touch;
        DrawMode mode;
    };
    const Case cases[] = {
        {"fill on the filled page, mouse", false, DrawMode::FloodFill},
        {"fill on the filled page, finger", true, DrawMode::FloodFill},
        {"text tap, mouse", false, DrawMode::Text},
        {"text tap, finger", true, DrawMode::Text},
        {"brush in the page colour, finger", true, DrawMode::Default},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Tintwell& canvas = Start([](Tintwell& t, engine::Material&) { t.undoEnabled = true; });
        const std::vector<uint8_t> blank = canvas.pixels;
        canvas.drawMode = DrawMode::FloodFill;
        Drag({At(10, 10)});  // the whole page red
        const std::vector<uint8_t> filled = canvas.pixels;
        ASSERT_EQ(testing::PixelAt(canvas, 300, 190), kRed);
        ASSERT_EQ(canvas.undoPixels.size(), 1u);
        EXPECT_TRUE(canvas.CanUndo());

        canvas.enableTouch = k.touch;
        canvas.drawMode = k.mode;
        for (int tap = 0; tap < 3; ++tap) {
            if (k.touch)
                FingerDrag({At(100 + tap * 30, 100), At(110 + tap * 30, 100)});
            else
                Drag({At(100 + tap * 30, 100)});
        }
        EXPECT_EQ(canvas.pixels, filled);
        EXPECT_EQ(canvas.undoPixels.size(), 1u);
        canvas.DoUndo();
        EXPECT_EQ(canvas.pixels, blank);
        EXPECT_EQ(Bytes(canvas), blank);
        EXPECT_FALSE(canvas.CanUndo());
        EXPECT_TRUE(canvas.CanRedo());
        canvas.DoRedo();
        EXPECT_EQ(canvas.pixels, filled);
        EXPECT_EQ(Bytes(canvas), filled);
        engine::Engine::Destroy(&canvas.gameObject());
        Frame();
    }
}

TEST_F(StrokeTest, StrokeStaysInsideTheLockAreaWhereItBegan) {
    Tintwell& canvas = StartLocked(false, [](Tintwell& t) { t.SetBrushSize(4); });
    Drag({At(90, 50), At(130, 50)});
    EXPECT_EQ(canvas.initialX, 90);
    EXPECT_EQ(canvas.initialY, 50);
    EXPECT_EQ(testing::PixelAt(canvas, 92, 50), kRed);
    EXPECT_EQ(testing::PixelAt(canvas, 104, 50), kWhite);
    EXPECT_EQ(testing::PixelAt(canvas, 120, 50), kWhite);
}

// A page's line as the renderer leaves it: opaque core at x 100..109, a soft
// edge at half opacity at x 99 and at 200 at x 110, open paper either side.
void DrawSoftLine(Tintwell& canvas) {
    const int w = canvas.texWidth, scale = w / 320;
    canvas.maskPixels.assign(canvas.BufferBytes(), 0);
    for (int y = 0; y < canvas.texHeight; ++y) {
        for (int x = 99 * scale; x < 111 * scale; ++x) {
            const int alpha = x < 100 * scale ? 128 : x < 110 * scale ? 255 : 200;
            canvas.maskPixels[(size_t(y) * size_t(w) + size_t(x)) * 4 + 3] = uint8_t(alpha);
        }
    }
}

TEST_F(StrokeTest, AFillTapOnALineFillsTheAreaNearestTheFinger) {
    using T = InputEventType;
    // Which side gets the paint: "left", "right" or "none".
    struct Case {
        const char* name;
        float x, fingerRadius;
        int canvasScale;  // canvas pixels per screen pixel
        const char* filled;
    };
    const Case cases[] = {
        {"half-opaque edge", 99.5f, 6, 1, "left"},
        {"edge at 200", 110.5f, 6, 1, "right"},
        {"core, 6 from the left paper", 104.5f, 6, 1, "left"},
        {"core, 6 from the right paper", 105.5f, 6, 1, "right"},
        {"core, paper beyond a small finger", 104.5f, 5, 1, "none"},
        // At two canvas pixels per screen pixel the line is 20 canvas pixels
        // wide and the finger reaches 12 of them.
        {"core of a finer canvas", 103.5f, 6, 2, "left"},
        {"core of a finer canvas, too far", 104.5f, 5, 2, "none"},
    };
    for (bool touchPath : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(touchPath ? "finger: " : "mouse: ") + c.name);
            Tintwell& canvas = Start([&](Tintwell& t, engine::Material&) {
                t.enableTouch = touchPath;
                t.drawMode = DrawMode::FloodFill;
                t.useLockArea = t.useMaskLayerOnly = t.useThreshold = true;
                t.fingerRadius = c.fingerRadius;
                if (c.canvasScale != 1) {
                    t.overrideResolution = true;
                    t.overrideWidth = kW * c.canvasScale;
                    t.overrideHeight = kH * c.canvasScale;
                }
            });
            ASSERT_EQ(canvas.texWidth, kW * c.canvasScale);
            DrawSoftLine(canvas);
            int applied = 0;  // what the app answers with the fill sound
            canvas.onToolApplied.Add([&](DrawMode) { ++applied; });
            if (touchPath) {
                Frame({Finger(T::FingerDown, 1, c.x, 50.5f)});
                Frame({Finger(T::FingerUp, 1, c.x, 50.5f)});
                Frame();
            } else {
                Drag({{c.x, 50.5f}});
            }
            const int s = c.canvasScale;
            const std::string left = testing::PixelAt(canvas, 50 * s, 50) == kRed ? "left" : "";
            const std::string right = testing::PixelAt(canvas, 200 * s, 50) == kRed ? "right" : "";
            EXPECT_EQ(left + right, std::string(c.filled == std::string("none") ? "" : c.filled));
            EXPECT_EQ(applied, c.filled == std::string("none") ? 0 : 1);
            // The half-opaque edge goes with the paper beside it; the rest of
            // the line never takes paint.
            EXPECT_EQ(testing::PixelAt(canvas, 99 * s, 50) == kRed, left == "left");
            EXPECT_EQ(testing::PixelsOf(canvas, kRed).size(),
                      size_t(left.empty() ? 0 : 100 * s * kH * s) +
                          size_t(right.empty() ? 0 : (320 - 111) * s * kH * s));
            engine::Engine::Destroy(&canvas.gameObject());
            Frame();
        }
    }
}

// A line with a pixel of every class of edge at each side: open paper at
// x < 90 and x >= 110, the core at 98..101, and between them the alphas a
// renderer's soft edges take: within the fill's threshold of the paper (up to
// 128, the half-opaque 127 and 128 among them) and beyond it.
void DrawEveryEdgeClass(Tintwell& canvas) {
    constexpr uint8_t kEdge[8] = {1, 64, 126, 127, 128, 129, 200, 254};
    canvas.maskPixels.assign(canvas.BufferBytes(), 0);
    for (int y = 0; y < canvas.texHeight; ++y) {
        uint8_t* row = &canvas.maskPixels[size_t(y) * size_t(canvas.texWidth) * 4];
        for (int k = 0; k < 8; ++k) row[(90 + k) * 4 + 3] = row[(109 - k) * 4 + 3] = kEdge[k];
        for (int x = 98; x < 102; ++x) row[x * 4 + 3] = 255;
    }
}

// A stroke, an image-brush stroke, a pattern stroke and a stamp that start on
// any pixel of the line keep to the area of the paper nearest to where they
// start: the paper and the soft edge within the threshold of it (x <= 94 on
// the left, x >= 105 on the right), whichever way they go.
TEST_F(StrokeTest, ToolsStartedOnAnEdgePixelPaintOnlyTheAreaBesideIt) {
    const struct Tool {
        const char* name;
        DrawMode mode;
    } tools[] = {{"round brush", DrawMode::Default},
                 {"image brush", DrawMode::CustomBrush},
                 {"pattern", DrawMode::Pattern},
                 {"stamp", DrawMode::Stample}};
    for (bool touchPath : {false, true}) {
        for (const Tool& tool : tools) {
            if (touchPath && tool.mode == DrawMode::Stample) continue;  // the pointer's tool
            for (int x = 90; x < 110; ++x) {
                SCOPED_TRACE(std::string(touchPath ? "fingers, " : "mouse, ") + tool.name + ", x " +
                             std::to_string(x));
                Tintwell& canvas = StartLocked(touchPath, [&](Tintwell& t) {
                    t.SetBrushSize(6);
                    t.drawMode = tool.mode;
                    t.fingerRadius = 12;
                    t.useCustomBrushes = true;
                    t.customBrushes = {SolidTexture(9, 9, kBlue)};
                    t.useCustomPatterns = true;
                    t.customPatterns = {SolidTexture(4, 4, {0, 200, 0, 255})};
                });
                canvas.ReadCurrentCustomBrush();
                DrawEveryEdgeClass(canvas);
                const std::vector<uint8_t> before = canvas.pixels;
                // The paper nearest to x: 89 or 110 (x 99 is 10 from the one, 11
                // from the other).
                const bool left = x <= 99;
                const int across = left ? 160 : 40, back = left ? 60 : 140;
                const std::initializer_list<Vector2> path = {At(x, 100), At(across, 100),
                                                             At(back, 120)};
                touchPath ? FingerDrag(path) : Drag(path);
                if (tool.mode == DrawMode::Stample) Drag({At(x, 60), At(back, 60)});
                int outside = 0, inside = 0;
                for (int y = 0; y < kH; ++y) {
                    for (int px = 0; px < kW; ++px) {
                        const size_t i = (size_t(y) * kW + size_t(px)) * 4;
                        if (std::equal(&before[i], &before[i] + 4, &canvas.pixels[i])) continue;
                        ++((left ? px <= 94 : px >= 105) ? inside : outside);
                    }
                }
                EXPECT_EQ(outside, 0);
                EXPECT_GT(inside, 0);
                engine::Engine::Destroy(&canvas.gameObject());
                Frame();
            }
        }
    }
}

// Two children at one tablet: each finger's stroke keeps to the area where
// it began while the other paints in another. Fingers in one area share a
// lock buffer; each other area takes one more, freed when the gesture ends.
TEST_F(StrokeTest, FingersInDifferentAreasEachKeepToTheirOwn) {
    using T = InputEventType;
    Tintwell& canvas = StartLocked(true, [](Tintwell& t) { t.SetBrushSize(4); });
    // Three fingers left of the bar at x 100..109, two right of it; each
    // then crosses to the other side.
    const float starts[5] = {30.5f, 60.5f, 150.5f, 80.5f, 250.5f};
    std::vector<InputEvent> down, across, up;
    for (int k = 0; k < 5; ++k) {
        const float y = 20.5f + 35 * k, to = starts[k] < 100 ? 200.5f : 20.5f;
        down.push_back(Finger(T::FingerDown, 10 + k, starts[k], y));
        across.push_back(Finger(T::FingerMove, 10 + k, to, y));
        up.push_back(Finger(T::FingerUp, 10 + k, to, y));
    }
    Frame(down);
    EXPECT_EQ(canvas.lockMaskPixels.size(), canvas.BufferBytes());
    Frame(across);
    Frame(up);
    Frame();
    for (int k = 0; k < 5; ++k) {
        SCOPED_TRACE(k);
        const int y = 20 + 35 * k;
        const bool left = starts[k] < 100;
        EXPECT_EQ(testing::PixelAt(canvas, int(starts[k]), y), kRed) << "where it began";
        EXPECT_EQ(testing::PixelAt(canvas, left ? 95 : 115, y), kRed) << "up to the bar";
        EXPECT_EQ(testing::PixelAt(canvas, left ? 115 : 95, y), kWhite) << "not past it";
        EXPECT_EQ(testing::PixelAt(canvas, 104, y), kWhite) << "nor on it";
    }
    EXPECT_FALSE(canvas.wasTouching);

    // While they paint: one buffer per area, none once they lift.
    Frame({Finger(T::FingerDown, 1, 30.5f, 50.5f), Finger(T::FingerDown, 2, 60.5f, 80.5f)});
    Frame({Finger(T::FingerDown, 3, 200.5f, 50.5f)});
    EXPECT_EQ(CountLockBuffers(canvas), 2);
    Frame({Finger(T::FingerUp, 1, 30.5f, 50.5f), Finger(T::FingerUp, 2, 60.5f, 80.5f),
           Finger(T::FingerUp, 3, 200.5f, 50.5f)});
    Frame();
    EXPECT_EQ(CountLockBuffers(canvas), 1);
}

// On a thick line with no paper within the finger a stroke paints nothing,
// as a bucket tap there fills nothing.
TEST_F(StrokeTest, AStrokeOnALineWithNoPaperWithinTheFingerPaintsNothing) {
    for (bool touchPath : {false, true}) {
        SCOPED_TRACE(touchPath ? "fingers" : "mouse");
        Tintwell& canvas = StartLocked(touchPath, [](Tintwell& t) { t.fingerRadius = 4; });
        const std::vector<uint8_t> before = canvas.pixels;
        engine::LogCapture log;
        const std::initializer_list<Vector2> path = {At(104, 100), At(160, 100), At(40, 100)};
        touchPath ? FingerDrag(path) : Drag(path);
        EXPECT_EQ(canvas.pixels, before);
        EXPECT_TRUE(log.Messages(engine::LogLevel::Warning).empty());
        engine::Engine::Destroy(&canvas.gameObject());
        Frame();
    }
}

TEST_F(StrokeTest, AStrokeFromOutsideTheWindowLocksTheAreaWhereItComesIn) {
    // Pressed left of the window, it comes in at x 120 right of the bar at
    // x 100..109 and goes on across it: only the right region takes paint,
    // and nothing is refused on the way.
    for (bool touchPath : {false, true}) {
        SCOPED_TRACE(touchPath ? "fingers" : "mouse");
        Tintwell& canvas = StartLocked(touchPath, [](Tintwell& t) { t.SetBrushSize(4); });
        engine::LogCapture log;
        const std::initializer_list<Vector2> path = {
            {-30.5f, 50.5f}, At(120, 50), At(140, 50), At(80, 50)};
        touchPath ? FingerDrag(path) : Drag(path);
        EXPECT_EQ(canvas.initialX, 120);
        EXPECT_EQ(canvas.initialY, 50);
        EXPECT_EQ(testing::PixelAt(canvas, 130, 50), kRed);
        EXPECT_EQ(testing::PixelAt(canvas, 104, 50), kWhite);
        EXPECT_EQ(testing::PixelAt(canvas, 90, 50), kWhite);
        EXPECT_TRUE(log.Messages(engine::LogLevel::Warning).empty());
    }
}

TEST_F(StrokeTest, AStrokeWithoutALockMaskIsRefusedOnceNotPerFrame) {
    Tintwell& canvas = Start([](Tintwell& t, engine::Material&) { t.useLockArea = true; });
    engine::LogCapture log;
    Press(At(40, 50));
    canvas.lockMaskPixels.clear();  // lost under the stroke
    const std::vector<uint8_t> before = canvas.pixels;
    for (int x = 50; x < 90; x += 10) MoveTo(At(x, 50));
    Release(At(90, 50));
    EXPECT_EQ(canvas.pixels, before);
    EXPECT_EQ(log.Messages(engine::LogLevel::Warning),
              std::vector<std::string>{
                  "Stroke skipped: lockMaskPixels do not match texWidth x texHeight"});
}

TEST_F(StrokeTest, PaintedShareOfTheLockAreaIsMeasuredWhenTheStrokeEnds) {
    using T = InputEventType;
    for (bool touchPath : {false, true}) {
        SCOPED_TRACE(touchPath ? "fingers" : "mouse");
        // The region left of the bar is 100 x 200 pixels.
        Tintwell& canvas = StartLocked(touchPath, [](Tintwell& t) { t.getAreaSize = true; });
        std::vector<std::tuple<int, int, float, engine::Vector3>> raised;
        canvas.AreaPaintedEvent.Add([&](int full, int filled, float share, engine::Vector3 p) {
            raised.emplace_back(full, filled, share, p);
        });
        if (touchPath) {
            Frame({Finger(T::FingerDown, 1, 50.5f, 50.5f)});
            Frame({Finger(T::FingerMove, 1, 70.5f, 50.5f)});
            Frame({Finger(T::FingerUp, 1, 70.5f, 50.5f)});
            EXPECT_TRUE(raised.empty());
            Frame();
        } else {
            Press(At(50, 50));
            MoveTo(At(70, 50));
            EXPECT_TRUE(raised.empty());
            Release(At(70, 50));
        }
        int red = 0;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < 100; ++x) red += testing::PixelAt(canvas, x, y) == kRed;
        ASSERT_EQ(raised.size(), 1u);
        EXPECT_EQ(raised[0], (std::tuple{20000, red, float(red) / 20000.0f * 100.0f,
                                         canvas.PixelToWorld(50, 50)}));
        EXPECT_GT(red, 0);
        engine::Engine::Destroy(&canvas.gameObject());
        Frame();
    }
}

// With an event system and a plain panel over screen pixels 0..99 x 0..99.
class StrokeOverControlsTest : public StrokeTest {
protected:
    StrokeOverControlsTest()
        : events(engine::Engine::Find("EventSystem")->AddComponent<engine::EventSystem>()) {
        engine::SceneObject& uiRoot = engine::Engine::CreateObject("UI");
        uiRoot.AddComponent<engine::Canvas>();
        engine::SceneObject& panel = engine::Engine::CreateObject("Panel", &uiRoot);
        engine::RectTransform& rect = engine::RectTransform::Of(panel);
        // With anchors and pivot at zero the panel hangs from the bottom-left corner, and
        // sizeDelta is then its full size in pixels.
        rect.anchorMin = rect.anchorMax = rect.pivot = {0, 0};
        rect.sizeDelta = {100, 100};
        panel.AddComponent<engine::Image>();
    }
    engine::EventSystem& events;
};

TEST_F(StrokeOverControlsTest, NothingIsPaintedOverAControl) {
    for (bool touchPath : {false, true}) {
        SCOPED_TRACE(touchPath ? "fingers" : "mouse");
        Tintwell& canvas =
            Start([&](Tintwell& t, engine::Material&) { t.enableTouch = touchPath; });
        // Without this link the driver would skip its test for controls and paint right through
        // the panel.
        ASSERT_EQ(canvas.eventSystem.get(), &events);
        CanvasModel expected = Model(canvas);
        using T = InputEventType;
        if (touchPath) {
            Frame({Finger(T::FingerDown, 3, 50, 50)});
            Frame({Finger(T::FingerUp, 3, 50, 50)});
            Frame({Finger(T::FingerDown, 4, 150.5f, 150.5f)});
            Frame({Finger(T::FingerUp, 4, 150.5f, 150.5f)});
            Frame();
        } else {
            Drag({{50, 50}});
            // The release over the panel has cleared wentOutside, so this press is an ordinary one
            // and leaves a single dab.
            Drag({At(150, 150)});
        }
        DrawCircle(expected, 150, 150);
        ExpectSameBytes(canvas, expected);
        engine::Engine::Destroy(&canvas.gameObject());
        Frame();
    }
}

// The pointer comes down on the panel and slides onto the canvas: its stroke
// starts there, and ends when it lets go.
TEST_F(StrokeOverControlsTest, PointerFromAControlStartsItsOwnStrokeOnTheCanvas) {
    for (bool touchPath : {false, true})
        for (DrawMode mode : {DrawMode::Default, DrawMode::ShapeLines}) {
            SCOPED_TRACE(std::string(touchPath ? "fingers " : "mouse ") +
                         std::to_string(int(mode)));
            Tintwell& canvas = Start([&](Tintwell& t, engine::Material&) {
                t.enableTouch = touchPath;
                t.drawMode = mode;
            });
            CanvasModel expected = Model(canvas);
            if (touchPath)
                FingerDrag({{50, 50}, At(150, 150), At(200, 150)});
            else
                Drag({{50, 50}, At(150, 150), At(200, 150)});
            EXPECT_FALSE(canvas.haveStartedLine);
            EXPECT_FALSE(canvas.wasTouching);
            if (mode == DrawMode::Default) {
                DrawCircle(expected, 150, 150);
                DrawCircle(expected, 200, 150);
                DrawLine(expected, At(150, 150), At(200, 150));
            } else {
                DrawLetGoLine(expected, 145, 150, 205, 150);  // 5.99 on, truncated to 5
            }
            ExpectSameBytes(canvas, expected);
            engine::Engine::Destroy(&canvas.gameObject());
            Frame();
        }
}

// A stroke that slides over the panel and comes back is two segments: no
// chord joins where it left the canvas to where it came back.
TEST_F(StrokeOverControlsTest, StrokeThatSlidesOverAControlStartsANewSegmentOnReturn) {
    for (bool touchPath : {false, true}) {
        SCOPED_TRACE(touchPath ? "fingers" : "mouse");
        Tintwell& canvas =
            Start([&](Tintwell& t, engine::Material&) { t.enableTouch = touchPath; });
        CanvasModel expected = Model(canvas);
        const std::initializer_list<Vector2> path = {
            At(150, 30), At(120, 30), {50, 50}, At(120, 150), At(150, 150)};
        if (touchPath)
            FingerDrag(path);
        else
            Drag(path);
        for (auto [x, y] : {std::pair{150, 30}, {120, 30}, {120, 150}, {150, 150}})
            DrawCircle(expected, x, y);
        DrawLine(expected, At(150, 30), At(120, 30));
        DrawLine(expected, At(120, 150), At(150, 150));
        ExpectSameBytes(canvas, expected);
        engine::Engine::Destroy(&canvas.gameObject());
        Frame();
    }
}

// A line let go over the control is dropped, and the next one starts afresh.
TEST_F(StrokeOverControlsTest, LineLetGoOverAControlIsDropped) {
    Tintwell& canvas =
        Start([](Tintwell& t, engine::Material&) { t.drawMode = DrawMode::ShapeLines; });
    CanvasModel expected = Model(canvas);
    Drag({{150, 150}, {160, 150}, {50, 50}});
    EXPECT_FALSE(canvas.haveStartedLine);
    EXPECT_EQ(canvas.pixels, expected.pixels);
    Drag({{200, 100}, {250, 100}});
    DrawLetGoLine(expected, 194, 100, 256, 100);
    ExpectSameBytes(canvas, expected);
}

// Choosing the bucket on a control and then tapping the canvas fills at once:
// the press on the control ended there and does not hold back the next one.
TEST_F(StrokeOverControlsTest, FillTapAfterAPressOnAControlFills) {
    Tintwell& canvas =
        Start([](Tintwell& t, engine::Material&) { t.drawMode = DrawMode::FloodFill; });
    // The press on the panel sets wentOutside and the release clears it. If it stayed set, the
    // next press would copy pixelUV into pixelUVOld before ModeDab, the two would be equal and the
    // fill would be skipped.
    Drag({{50, 50}});  // on the panel
    Drag({At(150, 150)});
    for (int y : {0, 150, kH - 1})
        for (int x : {100, 150, kW - 1}) {
            const uint8_t* p = &canvas.pixels[(size_t(y) * kW + x) * 4];
            // The parentheses around Color32 are needed: the macro would otherwise split its
            // arguments at the commas inside the braces.
            EXPECT_EQ((Color32{p[0], p[1], p[2], p[3]}), kRed) << x << "," << y;
        }
}

TEST_F(StrokeTest, ResizeOrAnEmptyWindowDuringAStrokeDrawsNoStrayLine) {
    // In a 200 x 200 window the quad keeps its place: screen (x, y) lands on
    // canvas pixel (x + 60, y). A window without area has nothing to hit.
    struct Case {
        const char* name;
        int w, h;
        bool sampleLands;
    } cases[] = {{"other shape", 200, 200, true}, {"no area", 0, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Tintwell& canvas = Start();
        CanvasModel expected = Model(canvas);
        Press(At(30, 30));
        MoveTo(At(60, 30));
        const Vector2 p = At(100, 100);
        // The resize precedes the move in the same frame, so WatchScreenSize sets wentOutside
        // before the sample is taken. The point (100, 100) then lands on (160, 100) as a lone dab.
        // The frame after it changes the size back and breaks the stroke a second time.
        Frame({Resize(c.w, c.h), Mouse(InputEventType::MouseMove, p.x, p.y)});
        Frame({Resize(kW, kH), Mouse(InputEventType::MouseMove, 250.5f, 150.5f)});
        MoveTo(At(270, 150));
        Release(At(270, 150));
        for (auto [x, y] : {std::pair{30, 30}, {60, 30}, {250, 150}, {270, 150}})
            DrawCircle(expected, x, y);
        if (c.sampleLands) DrawCircle(expected, 160, 100);
        // Lines are expected only between samples taken at the same window size: one before the
        // change and one after the return.
        DrawLine(expected, At(30, 30), At(60, 30));
        DrawLine(expected, At(250, 150), At(270, 150));
        ExpectSameBytes(canvas, expected);
        engine::Engine::Destroy(&canvas.gameObject());
        Frame();
    }
}

TEST_F(StrokeTest, PanZoomModeStopsPaintingAndUploads) {
    Tintwell& canvas = Start();
    const std::vector<uint8_t> before = canvas.pixels;
    // Disables the component, so OnUpdate does not run: strokes and uploads stop together.
    canvas.SetPanZoomMode(true);
    EXPECT_TRUE(canvas.isZoomingOrPanning);
    Drag({At(30, 30), At(80, 30)});
    // Draws straight into the buffer, without the driver, so there is a change waiting that an
    // upload would reveal.
    canvas.DrawPoint(5, 5);
    canvas.textureNeedsUpdate = true;
    Frame();
    EXPECT_NE(canvas.pixels, before);
    EXPECT_EQ(Bytes(canvas), before);  // not uploaded
    canvas.SetPanZoomMode(false);
    Frame();
    // textureNeedsUpdate was left set while the canvas was disabled, so the first frame after
    // enabling it sends the waiting change.
    EXPECT_EQ(Bytes(canvas), canvas.pixels);
    Drag({At(30, 100)});
    EXPECT_EQ(testing::PixelAt(canvas, 30, 100), kRed);
    // The drag made in pan mode was not stored up to be painted later, and the new stroke is not
    // joined to it.
    EXPECT_EQ(testing::PixelAt(canvas, 30, 30), kWhite);
}

TEST_F(StrokeTest, ThrottledUploadsFollowTheUpdateSpeed) {
    Tintwell& canvas = Start([](Tintwell& t, engine::Material&) {
        t.realTimeTexUpdate = false;
        t.textureUpdateSpeed = 0.1f;
    });
    engine::TextureUploader uploader(host);
    const engine::TextureId id = uploader.Prepare(*canvas.drawingTexture);
    // Prepare has been called once already, so the texture's first upload is not counted below.
    const int before = host.textures.at(id).uploads;
    Press(At(10, 10));
    int uploads = 0;
    for (int frame = 0; frame < 50; ++frame) {  // one second of painting
        // x runs from 10 to 206, inside the window, so each frame marks the texture as changed and
        // only the timer holds an upload back.
        MoveTo(At(10 + frame * 4, 50));
        uploader.Prepare(*canvas.drawingTexture);
        const int now = host.textures.at(id).uploads - before;
        EXPECT_LE(now - uploads, 1);
        uploads = now;
    }
    // An upload, then the first 20 ms frame past the next 0.1 s: one every 6th frame.
    EXPECT_EQ(uploads, 9);
}

// A gesture taking the pointer mid-stroke (a pinch, or the zoom mode): what
// was painted stays as one undo step, nothing joins the stroke to where the
// pointer goes, a dragged line is dropped, and painting needs a new press.
TEST_F(StrokeTest, GestureMidStrokeEndsTheStroke) {
    struct Case {
        const char* name;
        DrawMode mode;
        bool byGesture;  // BeginGesture / EndGesture instead of SetPanZoomMode
    };
    const Case cases[] = {
        {"brush, pinch", DrawMode::Default, true},
        {"brush, zoom mode", DrawMode::Default, false},
        {"line, pinch", DrawMode::ShapeLines, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Tintwell& canvas = Start([&](Tintwell& t, engine::Material&) {
            t.undoEnabled = true;
            t.drawMode = c.mode;
        });
        const std::vector<uint8_t> blank = canvas.pixels;
        Press(At(20, 20));
        MoveTo(At(60, 20));
        if (c.byGesture)
            canvas.BeginGesture();
        else
            canvas.SetPanZoomMode(true);
        EXPECT_FALSE(canvas.haveStartedLine);
        MoveTo(At(200, 150));
        if (c.byGesture)
            canvas.EndGesture();
        else
            canvas.SetPanZoomMode(false);
        MoveTo(At(260, 150));  // still held: no stroke
        Release(At(260, 150));
        Frame();
        const bool brush = c.mode == DrawMode::Default;
        EXPECT_EQ(testing::PixelAt(canvas, 60, 20), brush ? kRed : kWhite);
        for (Vector2 p : {At(130, 85), At(200, 150), At(260, 150)})
            EXPECT_EQ(testing::PixelAt(canvas, int(p.x), int(p.y)), kWhite);
        EXPECT_EQ(Bytes(canvas), canvas.pixels);  // what was painted is shown
        EXPECT_EQ(canvas.undoPixels.size(), 1u);
        canvas.DoUndo();
        EXPECT_EQ(canvas.pixels, blank);
        // A new press paints again.
        Drag({At(100, 100)});
        EXPECT_EQ(testing::PixelAt(canvas, 100, 100), kRed);
        engine::Engine::Destroy(&canvas.gameObject());
        Frame();
    }
}

}  // namespace
}  // namespace gravlin_Tintwell
