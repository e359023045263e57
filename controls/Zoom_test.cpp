// The zoom camera, its buttons and the zoom mode in a scene: gestures from
// input events as the window delivers them, limits from the renderers.
#include <gtest/gtest.h>

#include <cmath>

#include "controls/PinchZoomCamera.h"
#include "controls/ZoomButton.h"
#include "controls/ZoomMode.h"
#include "controls/ZoomTestScene_test.h"
#include "engine/core/Log.h"
#include "engine/io/Prefs.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace {

using engine::InputEvent;
using engine::InputEventType;
using engine::Vector3;
using gravlin_Tintwell::DrawMode;

class ZoomTest : public tools_testing::ZoomTestScene {
protected:
    // The limits come from the canvas's own renderer; a test that needs a backdrop sets
    // rendererFull itself.
    ZoomTest() {
        zoom = &camera->gameObject().AddComponent<PinchZoomCamera>();
        zoom->rendererColoring = tintwell->GetComponent<engine::MeshRenderer>();
        Frame();
    }
    // No renderers: the limits stay as set.
    void FreeLimits(float half = 1000) {
        // The renderers have to go, because a frame takes the limits from their bounds and would
        // replace the values set below. The default of 1000 leaves room even at size 187, where
        // the view reaches about 299 units to each side.
        zoom->rendererColoring = nullptr;
        zoom->rendererFull = nullptr;
        zoom->mapMinX = zoom->mapMinY = -half;
        zoom->mapMaxX = zoom->mapMaxY = half;
    }
    // Sends a press or a release on its own, so that a key can stay down over several frames.
    void Key(const std::string& name, InputEventType type) {
        InputEvent e;
        e.type = type;
        e.key = name;
        Frame({e});
    }

    PinchZoomCamera* zoom = nullptr;
};

TEST_F(ZoomTest, PinchZoomsWithinTheSizeLimits) {
    FreeLimits();
    // Two fingers leave the size alone until this is on.
    zoom->ZoomArea(true);
    for (const tools_testing::PinchCase& c : tools_testing::kPinchCases) {
        SCOPED_TRACE(c.name);
        Place(c.size, 3, 2);
        Pinch(c.from, c.to);
        EXPECT_EQ(camera->orthographicSize, c.expected);
        // The case with a NaN touch must not leak into the position either.
        EXPECT_TRUE(std::isfinite(Position().x) && std::isfinite(Position().y));
    }
}

TEST_F(ZoomTest, ReachingTheWholePictureRecentres) {
    FreeLimits();
    // Here the speed is the whole step, so each press changes the size by 10.
    zoom->speedZoomButton = 10;
    Place(80, 3, 2);
    zoom->ZoomOut();
    EXPECT_EQ(camera->orthographicSize, 90);
    // 90 is still short of the largest size, so the view stays where it was; the next step lands
    // on 100 and recentres.
    EXPECT_EQ(Position(), (Vector3{3, 2, -10}));
    zoom->ZoomOut();
    EXPECT_EQ(camera->orthographicSize, 100);
    EXPECT_EQ(Position(), (Vector3{0, 0, -10}));
    // A pinch out to the whole picture too.
    zoom->ZoomArea(true);
    Place(95, 3, 2);
    // 95 plus half of 40 is 115, held at 100, so a pinch that reaches the limit recentres just as
    // the button does.
    Pinch(140, 100);
    EXPECT_EQ(Position(), (Vector3{0, 0, -10}));
    // Zoom in steps, the reset goes back.
    zoom->ZoomIn();
    EXPECT_EQ(camera->orthographicSize, 90);
    Place(40, 5, 5);
    zoom->ResetCamera();
    EXPECT_EQ(camera->orthographicSize, 100);
    EXPECT_EQ(Position(), (Vector3{0, 0, -10}));
}

// Panning needs a size strictly below 187. At exactly 187 a finger does nothing, although the
// limits are still the picture's at that size, as the next test shows.
TEST_F(ZoomTest, OneFingerPansBelowTheThresholdInZoomModeOnly) {
    // Raised from 100, so that sizes on both sides of the threshold are within the zoom range.
    zoom->maxOrthoZoom = 300;
    struct Case {
        const char* name;
        float size;
        bool touchArea;
        float expectedX;
    };
    // 50 pixels to the right at speed 2 and 0.02 s a frame: 2 units to the left.
    const Case cases[] = {
        {"186.9", 186.9f, true, -2},
        {"187", 187, true, 0},
        {"zoom mode off", 50, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FreeLimits();
        zoom->ZoomArea(c.touchArea);
        Place(c.size, 0, 0);
        Frame({FingerEvent(InputEventType::FingerDown, 1, 600, 400)});
        Frame({FingerEvent(InputEventType::FingerMove, 1, 650, 400)});
        Lift({1}, 650, 400);
        EXPECT_FLOAT_EQ(Position().x, c.expectedX);
    }
}

TEST_F(ZoomTest, LimitsComeFromThePictureUpTo187) {
    zoom->maxOrthoZoom = 300;
    // The canvas's quad covers the window: x -8..8, y -5..5. The backdrop is larger.
    engine::SceneObject& backdrop = engine::Engine::CreateObject("Backdrop");
    engine::Mesh& mesh = backdrop.AddComponent<engine::MeshFilter>().mesh();
    mesh.vertices = {{-20, -12, 0}, {-20, 12, 0}, {20, 12, 0}, {20, -12, 0}};
    // The limits are read from the mesh's bounds, which have to be worked out again after the
    // vertices are set by hand.
    mesh.RecalculateBounds();
    zoom->rendererFull = &backdrop.AddComponent<engine::MeshRenderer>();
    struct Case {
        float size, expectedMinX, expectedMaxY;
    };
    // The picture ends at -8 and 5, the backdrop at -20 and 12, so each number tells which
    // renderer was read. The last case goes back under the threshold to see the picture's limits
    // return.
    for (const Case& c : {Case{187, -8, 5}, Case{187.1f, -20, 12}, Case{186.9f, -8, 5}}) {
        SCOPED_TRACE(c.size);
        camera->orthographicSize = c.size;
        Frame();
        EXPECT_FLOAT_EQ(zoom->mapMinX, c.expectedMinX);
        EXPECT_FLOAT_EQ(zoom->mapMaxY, c.expectedMaxY);
    }
}

TEST_F(ZoomTest, WheelAndCtrlKeysStepTheZoom) {
    // The camera rests at size 5, so the test starts fully zoomed out. Steps of 1.25 are exact in
    // binary, which lets the sizes be compared with EXPECT_EQ.
    zoom->maxOrthoZoom = 5;
    zoom->minOrthoZoom = 1.25f;
    zoom->speedZoomButton = 1.25f;
    InputEvent wheel;
    wheel.type = InputEventType::MouseWheel;
    wheel.wheel = 1;
    Frame({wheel});
    EXPECT_EQ(camera->orthographicSize, 3.75f);
    wheel.wheel = -1;
    Frame({wheel});
    EXPECT_EQ(camera->orthographicSize, 5);
    PressKey("=");  // without ctrl: nothing
    EXPECT_EQ(camera->orthographicSize, 5);
    // Ctrl stays down until the release at the end, so the key presses in between count as
    // shortcuts.
    Key("left ctrl", InputEventType::KeyDown);
    PressKey("=");
    PressKey("keypad +");
    // Two steps down from 5, one for each of the two plus keys.
    EXPECT_EQ(camera->orthographicSize, 2.5f);
    PressKey("-");
    EXPECT_EQ(camera->orthographicSize, 3.75f);
    PressKey("0");
    EXPECT_EQ(camera->orthographicSize, 5);
    Key("left ctrl", InputEventType::KeyUp);
}

TEST_F(ZoomTest, ResizeWhileZoomedKeepsTheViewInsideWithoutNaN) {
    zoom->maxOrthoZoom = 5;
    zoom->minOrthoZoom = 1.25f;
    // At aspect 1.6 this view reaches 4 units sideways and 2.5 up, so (4, 2.5) is the furthest the
    // limits let it go.
    Place(2.5f, 4, 2.5f);  // the top-right quarter of the 16 x 10 picture
    Frame();
    struct Case {
        const char* name;
        int width, height;
        float expectedX;
    };
    // The quad stays where it was; only the view's width changes.
    const Case cases[] = {
        {"upright", 800, 1280, 4},
        {"much wider: the view is as wide as the picture", 2560, 800, 0},
        {"minimised", 0, 0, 0},
    };
    // The camera is not placed again between cases. Upright, the view reaches 1.5625 units
    // sideways, so x may go up to 6.4375 and 4 stays. At 2560 by 800 it reaches 8, which leaves
    // only 0. Minimised, width over height would be 0 / 0, hence the check that y is finite.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine.SetWindowSize(c.width, c.height);
        Frame();
        EXPECT_EQ(camera->orthographicSize, 2.5f);
        EXPECT_FLOAT_EQ(Position().x, c.expectedX);
        EXPECT_TRUE(std::isfinite(Position().y));
    }
}

// Outside the zoom mode a second finger paints a stroke of its own and the
// picture keeps its size; in it, the same fingers pinch (a stroke that was
// painting ends there, one undo step) and paint nothing.
TEST_F(ZoomTest, TwoFingersPaintOutsideTheZoomModeAndPinchInIt) {
    tintwell->enableTouch = true;
    tintwell->undoEnabled = true;
    tintwell->SetBrushSize(1);
    zoom->maxOrthoZoom = 5;
    zoom->minOrthoZoom = 1.25f;
    // Slow enough for a long pinch to stay within the limits: 300 pixels change the size by 3.
    zoom->orthoZoomSpeed = 0.01f;
    const std::vector<uint8_t> blank = tintwell->pixels;
    // The first finger lands and moves alone, so a stroke is under way when the second one comes
    // down. At that point they are 700 pixels apart, at 200 and 900, and the last frame takes them
    // to 1000.
    const auto twoFingers = [&](float y) {
        Frame({FingerEvent(InputEventType::FingerDown, 1, 100, y)});
        Frame({FingerEvent(InputEventType::FingerMove, 1, 200, y)});
        Frame({FingerEvent(InputEventType::FingerDown, 2, 900, y)});
        Frame({FingerEvent(InputEventType::FingerMove, 1, 100, y),
               FingerEvent(InputEventType::FingerMove, 2, 1100, y)});
    };
    // Window (x, y), y down, on the 64 x 40 canvas across 1280 x 800.
    const auto painted = [&](float x, float y) {
        // A canvas pixel is 20 window pixels wide and high and takes four bytes, with rows counted
        // from the bottom. Window (150, 400) is column 7 of row 20, so its bytes start at (20 * 64
        // + 7) * 4 = 5148.
        const size_t i = (size_t((800 - y) / 20) * 64 + size_t(x / 20)) * 4;
        return tintwell->pixels[i] != blank[i] || tintwell->pixels[i + 1] != blank[i + 1];
    };
    twoFingers(400);
    // The same movement that pinches further down leaves the size alone here.
    EXPECT_EQ(camera->orthographicSize, 5);
    Lift({1, 2}, 1100, 400);
    EXPECT_TRUE(painted(150, 400)) << "the first finger";
    EXPECT_TRUE(painted(1000, 400)) << "the second finger";
    EXPECT_EQ(tintwell->undoPixels.size(), 1u) << "one step for the gesture";
    const std::vector<uint8_t> bothFingers = tintwell->pixels;

    zoom->ZoomArea(true);  // the zoom mode's pan and pinch; the canvas still paints here
    twoFingers(200);
    EXPECT_EQ(camera->orthographicSize, 2);  // 700 -> 1000 pixels apart
    Lift({2}, 1100, 200);
    Frame({FingerEvent(InputEventType::FingerMove, 1, 600, 100)});  // still down: no paint
    Lift({1}, 600, 100);
    // ZoomArea leaves the canvas switched on, unlike ZoomMode::SetMode, so this test sees the
    // pinch itself end the stroke.
    EXPECT_TRUE(tintwell->isActiveAndEnabled());
    EXPECT_NE(tintwell->pixels, bothFingers) << "the first finger painted until the pinch";
    // The stroke cut off by the pinch is one more step; the finger left on the glass afterwards
    // adds none.
    EXPECT_EQ(tintwell->undoPixels.size(), 2u);
    tintwell->DoUndo();
    // A single undo takes back everything the second gesture painted, down to the last byte.
    EXPECT_EQ(tintwell->pixels, bothFingers);
}

TEST_F(ZoomTest, SheetIsSampledNearestOnlyPastTwiceItsSize) {
    zoom->maxOrthoZoom = 5;
    zoom->minOrthoZoom = 1;
    // A 2048-pixel sheet across the 1280-pixel window: 0.625 screen pixels each at rest.
    tintwell->texWidth = 2048;
    struct Case {
        float size;
        engine::FilterMode expected;
    };
    // A sheet pixel covers 0.625 * 5 / size screen pixels: exactly 2 at size 1.5625, which still
    // counts as bilinear, and about 2.08 at 1.5, which does not. The last case zooms out again to
    // see the filter change back.
    for (const Case& c :
         {Case{5, engine::FilterMode::Bilinear},
          Case{1.5625f, engine::FilterMode::Bilinear},  // exactly 2x
          Case{1.5f, engine::FilterMode::Point}, Case{1.25f, engine::FilterMode::Point},
          Case{5, engine::FilterMode::Bilinear}}) {
        SCOPED_TRACE(c.size);
        camera->orthographicSize = c.size;
        Frame();
        EXPECT_EQ(tintwell->filterMode, c.expected);
        // The texture is checked as well as the canvas's field, because the two could drift apart.
        EXPECT_EQ(tintwell->drawingTexture->Filter(), c.expected);
    }
    // The pixel data was 64 wide all along, so the width is put back to match it before the scene
    // is taken down.
    tintwell->texWidth = 64;
}

class ZoomModeTest : public ZoomTest {
protected:
    ZoomModeTest() {
        // The key is kept in the preferences and not in the scene. It is removed here and again in
        // the destructor, so that no test inherits an already confirmed hint.
        engine::Prefs::DeleteKey(ZoomMode::kAnimZoomKey);
        hint = &Panel("Zoom Hint", 100, 100, 400, 300);
        hint->SetActive(false);
        ok = &Panel("Zoom Hint OK", 150, 150, 100, 100).AddComponent<engine::Button>();
        mode = &MakeMode("Zoom Mode");
    }
    ~ZoomModeTest() override { engine::Prefs::DeleteKey(ZoomMode::kAnimZoomKey); }
    ZoomMode& MakeMode(const char* name) {
        engine::SceneObject& object = engine::Engine::CreateObject(name);
        // The object stays inactive until its references are set, because OnStart hooks the
        // confirm button only if it is already assigned.
        object.SetActive(false);
        ZoomMode& m = object.AddComponent<ZoomMode>();
        m.canvasAnimZoom = hint;
        m.buttonOKAnimation = ok;
        object.SetActive(true);
        // Gives OnStart a frame to run in, as SetMode needs the canvas that OnStart looks up.
        Frame();
        return m;
    }
    engine::SceneObject* hint = nullptr;
    engine::Button* ok = nullptr;
    ZoomMode* mode = nullptr;
};

TEST_F(ZoomModeTest, GivesTheDrawModeBackUnlessAnotherWasChosen) {
    // Differs from the Default that previousMode starts with, so getting it back proves that it
    // was saved.
    tintwell->drawMode = DrawMode::FloodFill;
    mode->SetMode(true);
    EXPECT_EQ(tintwell->drawMode, DrawMode::NoDraw);
    EXPECT_TRUE(tintwell->isZoomingOrPanning);
    EXPECT_FALSE(tintwell->isActiveAndEnabled());
    mode->SetMode(false);
    EXPECT_EQ(tintwell->drawMode, DrawMode::FloodFill);
    EXPECT_FALSE(tintwell->isZoomingOrPanning);
    EXPECT_TRUE(tintwell->isActiveAndEnabled());

    mode->SetMode(true);
    // Plays the part of a tool chosen while zooming; the mode is then no longer NoDraw, and
    // turning zoom off keeps it.
    tintwell->drawMode = DrawMode::Eraser;
    mode->SetMode(false);
    EXPECT_EQ(tintwell->drawMode, DrawMode::Eraser);
}

TEST_F(ZoomModeTest, HintShowsAtEveryChangeUntilConfirmedOnce) {
    for (bool on : {true, false, true}) {
        SCOPED_TRACE(on);
        // Hidden by hand each time, so that every change, on or off, has to show the hint anew.
        hint->SetActive(false);
        mode->SetMode(on);
        EXPECT_TRUE(hint->activeSelf());
    }
    // The middle of the OK panel. The click runs OnAnimationZoom, which hides the hint and stores
    // 1 under the key.
    Tap(200, 200);  // OK
    EXPECT_FALSE(hint->activeSelf());
    EXPECT_EQ(engine::Prefs::GetInt(ZoomMode::kAnimZoomKey), 1);
    mode->SetMode(false);
    EXPECT_FALSE(hint->activeSelf());
    // The next time the screen opens, as after a restart: the stored key counts.
    engine::Engine::Destroy(&mode->gameObject());
    // A new component has no memory of the click, so the hint can stay hidden only because of the
    // stored key.
    ZoomMode& again = MakeMode("Zoom Mode Again");
    again.SetMode(true);
    EXPECT_FALSE(hint->activeSelf());
}

TEST_F(ZoomModeTest, MissingCanvasIsLogged) {
    // Has to exist before MakeMode, since the message comes from the canvas lookup in OnStart.
    engine::LogCapture log;
    gravlin_Tintwell::PaintManager::tintwell = nullptr;
    ZoomMode& lonely = MakeMode("Lonely Zoom");
    // Without a canvas SetMode skips the draw mode and must add no second error: the list below
    // holds exactly one.
    lonely.SetMode(true);
    EXPECT_EQ(log.Messages(engine::LogLevel::Error),
              (std::vector<std::string>{"No Tintwell assigned at Lonely Zoom"}));
}

}  // namespace
