// The small parts around the zoom: the full-screen backdrop quad, the camera
// sized in pixels per unit, and the simpler pinch and pan.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "controls/CreateMeshFullSize.h"
#include "controls/PinchZoomBasic.h"
#include "controls/UPixelPerfectCamera.h"
#include "controls/ZoomTestScene_test.h"
#include "engine/core/Log.h"
#include "engine/render/MeshFilter.h"

namespace {

using engine::InputEvent;
using engine::InputEventType;
using engine::Vector2;
using engine::Vector3;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

using ZoomViewPartsTest = tools_testing::ZoomTestScene;

// The screen is 800 pixels high, so its half is 400 pixels: 4 units at 100 pixels a unit, 8 units
// at 50.
TEST_F(ZoomViewPartsTest, PixelPerfectCameraGivesHalfTheScreenHeightInUnits) {
    struct Case {
        const char* name;
        float pixelsToUnits, expectedSize;
        const char* warning;
    };
    const Case cases[] = {
        {"the default, 100 pixels a unit", 100, 4, nullptr},
        {"50 pixels a unit", 50, 8, nullptr},
        {"zero keeps the size", 0, 7, "pixelsToUnits must be above 0 at Sized Camera"},
        {"below zero keeps the size", -100, 7, "pixelsToUnits must be above 0 at Sized Camera"},
        {"not a number keeps the size", kNaN, 7, "pixelsToUnits must be above 0 at Sized Camera"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::LogCapture log;
        engine::SceneObject& object = engine::Engine::CreateObject("Sized Camera");
        // Kept inactive while it is put together, so that the camera is sized at SetActive(true),
        // after pixelsToUnits has been given its value.
        object.SetActive(false);
        engine::Camera& own = object.AddComponent<engine::Camera>();
        // No case computes 7, so a size that was left alone can be told from a result.
        own.orthographicSize = 7;
        object.AddComponent<UPixelPerfectCamera>().pixelsToUnits = c.pixelsToUnits;
        object.SetActive(true);
        EXPECT_EQ(own.orthographicSize, c.expectedSize);
        // A null warning becomes an empty list: a good value must not log a warning at all.
        EXPECT_EQ(log.Messages(engine::LogLevel::Warning),
                  c.warning ? std::vector<std::string>{c.warning} : std::vector<std::string>{});
        engine::Engine::Destroy(&object);
        Frame();
    }
}

// At aspect 1.6 a size of 5 shows 8 units to each side and 5 up and down. A size of 2.5 shows 4
// and 2.5 around (3, 2), which gives -1 to 7 and -0.5 to 4.5.
TEST_F(ZoomViewPartsTest, FullSizeMeshCoversTheScreenAsTheCameraSeesIt) {
    struct Case {
        const char* name;
        float size, x, y;
        float left, right, bottom, top;
    };
    const Case cases[] = {
        {"resting camera", 5, 0, 0, -8, 8, -5, 5},
        {"zoomed and moved", 2.5f, 3, 2, -1, 7, -0.5f, 4.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Place(c.size, c.x, c.y);
        engine::SceneObject& object = engine::Engine::CreateObject("Backdrop");
        object.SetActive(false);
        engine::Mesh& mesh = object.AddComponent<engine::MeshFilter>().mesh();
        // The corners run lower left, upper left, upper right, lower right. The expected corners
        // below keep that order, because the uvs and triangles refer to vertices by index and must
        // come out unchanged.
        mesh.vertices = {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}};
        mesh.uv = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        mesh.triangles = {0, 1, 2, 0, 2, 3};
        object.AddComponent<CreateMeshFullSize>();
        object.SetActive(true);
        Frame();

        // The camera stands at z = -10 and looks towards larger z, so its near plane lies
        // nearClipPlane further on.
        const float z = -10 + camera->nearClipPlane;
        const std::vector<Vector3> corners = {
            {c.left, c.bottom, z}, {c.left, c.top, z}, {c.right, c.top, z}, {c.right, c.bottom, z}};
        ASSERT_EQ(mesh.vertices.size(), corners.size());
        for (size_t i = 0; i < corners.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_FLOAT_EQ(mesh.vertices[i].x, corners[i].x);
            EXPECT_FLOAT_EQ(mesh.vertices[i].y, corners[i].y);
            EXPECT_FLOAT_EQ(mesh.vertices[i].z, corners[i].z);
        }
        EXPECT_EQ(mesh.uv, (std::vector<Vector2>{{0, 0}, {0, 1}, {1, 1}, {1, 0}}));
        EXPECT_EQ(mesh.triangles, (std::vector<int>{0, 1, 2, 0, 2, 3}));
        // The bounds have to follow the moved vertices: 16 by 10 for the resting camera, 8 by 5
        // for the zoomed one.
        EXPECT_FLOAT_EQ(mesh.bounds.size.x, c.right - c.left);
        EXPECT_FLOAT_EQ(mesh.bounds.size.y, c.top - c.bottom);
        // The object ends at the same place in both cases, although the camera has moved: the
        // view's position is in the vertices, not in the transform.
        EXPECT_EQ(object.transform().position(), (Vector3{0, 0, -100}));
        engine::Engine::Destroy(&object);
        Frame();
    }
}

// The simpler zoom sits on its own object at x = 5, the camera elsewhere.
class PinchZoomBasicTest : public ZoomViewPartsTest {
protected:
    // The object's x of 5 shows up in the mouse pan alone, whose lower limit it shifts; the touch
    // pan below stops at panLimitMin itself.
    PinchZoomBasicTest() {
        engine::SceneObject& object = engine::Engine::CreateObject("Basic Zoom");
        object.transform().SetPosition({5, 0, 0});
        zoom = &object.AddComponent<PinchZoomBasic>();
        zoom->panLimitMin = {-20, -20};
        zoom->panLimitMax = {20, 20};
        zoom->touchArea = true;
        Frame();
    }
    // One finger moved by (dx, dy) screen pixels (y up) in one 0.02 s frame.
    void Drag(float dx, float dy) {
        // The finger lands in a frame of its own, so that the next frame holds the whole movement.
        Frame({FingerEvent(InputEventType::FingerDown, 1, 600, 400)});
        // Event y runs down the window, so an upward dy is subtracted.
        Frame({FingerEvent(InputEventType::FingerMove, 1, 600 + dx, 400 - dy)});
        Lift({1}, 600 + dx, 400 - dy);
    }

    PinchZoomBasic* zoom = nullptr;
};

TEST_F(PinchZoomBasicTest, PinchChangesOnlyTheSizeWithinItsLimits) {
    for (const tools_testing::PinchCase& c : tools_testing::kPinchCases) {
        SCOPED_TRACE(c.name);
        Place(c.size, 30, -40);  // outside the pan limits: a pinch does not clamp
        Pinch(c.from, c.to);
        EXPECT_EQ(camera->orthographicSize, c.expected);
        EXPECT_EQ(Position(), (Vector3{30, -40, -10}));
    }
    // Out to the largest size: no recentring either.
    Place(95, 30, -40);
    // 95 plus half of 40 would be 115 and is held at 100. PinchZoomCamera recentres on reaching
    // its largest size; this one keeps its position.
    Pinch(140, 100);
    EXPECT_EQ(camera->orthographicSize, 100);
    EXPECT_EQ(Position(), (Vector3{30, -40, -10}));
}

// A pan step is movement x speedPan (2) x the frame (0.02 s): 25 pixels are 1 unit.
TEST_F(PinchZoomBasicTest, OneFingerPansInsideThePanLimits) {
    struct Case {
        const char* name;
        Vector2 min, max, drag;
        Vector3 expected;
    };
    // The camera moves against the finger: 100 pixels right and 50 up give -4 and -2. Limits of -1
    // stop that early, and with the lower limit 4 above the upper limit 2 the answer is 3,
    // whatever the drag.
    const Case cases[] = {
        {"right and up", {-20, -20}, {20, 20}, {100, 50}, {-4, -2, -10}},
        {"stopped at the lower limits", {-1, -1}, {20, 20}, {100, 50}, {-1, -1, -10}},
        {"stopped at the upper limits", {-20, -20}, {3, 1}, {-100, -50}, {3, 1, -10}},
        {"crossed limits: their middle", {4, 4}, {2, 2}, {25, 25}, {3, 3, -10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        zoom->panLimitMin = c.min;
        zoom->panLimitMax = c.max;
        Place(5, 0, 0);
        Drag(c.drag.x, c.drag.y);
        EXPECT_EQ(Position(), c.expected);
    }
}

TEST_F(PinchZoomBasicTest, MouseDragPansWithTheObjectsOwnXOffTheLowerLimit) {
    const auto mouse = [&](InputEventType type, float x, float y) {
        Frame({engine::PointerEvent(type, x, y)});
    };
    Place(5, 0, 0);
    // A pointer that only rests there moves nothing, however long.
    mouse(InputEventType::MouseMove, 1000, 100);
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_EQ(Position(), (Vector3{0, 0, -10}));

    // The pointer jumps here from (1000, 100), and that jump must not pan: only the 50 pixels
    // moved after the press count.
    mouse(InputEventType::MouseDown, 600, 400);
    mouse(InputEventType::MouseMove, 650, 400);  // 2 units left
    EXPECT_EQ(Position(), (Vector3{-2, 0, -10}));
    // The lower x limit is panLimitMin.x - 5 (the object's x): -25, not -20.
    for (int i = 0; i < 12; ++i) mouse(InputEventType::MouseMove, 700 + float(i) * 50, 400);
    // Twelve moves of 50 pixels, 2 units each, would lead from -2 to -26, so the last one is cut
    // short at the limit.
    EXPECT_EQ(Position(), (Vector3{-25, 0, -10}));
    mouse(InputEventType::MouseUp, 1250, 400);
    // With the button up, this long move to the left must not pan the camera back to the right.
    mouse(InputEventType::MouseMove, 100, 400);
    EXPECT_EQ(Position(), (Vector3{-25, 0, -10}));
}

// With the area on, the pinch would bring the size to 30 and the drag would move the camera 4
// units left and 2 down.
TEST_F(PinchZoomBasicTest, NothingMovesWhileTheTouchAreaIsOff) {
    zoom->ZoomArea(false);
    Place(50, 1, 1);
    Pinch(100, 140);
    Drag(100, 50);
    EXPECT_EQ(camera->orthographicSize, 50);
    EXPECT_EQ(Position(), (Vector3{1, 1, -10}));
}

// A step is the value times the speed of 0.5, so 10 changes the size by 5. From 12 that gives 7,
// raised to 10; a value of 200 would lead from 50 to 150, held at 100. NaN ends at the largest
// size, the same answer ClampSize gives.
TEST_F(PinchZoomBasicTest, ButtonsStepBySpeedTimesValueAndResetRecentres) {
    struct Case {
        const char* name;
        bool in;
        float size, value, expected;
    };
    const Case cases[] = {
        {"in by 10", true, 50, 10, 45},         {"in past the closest", true, 12, 10, 10},
        {"out by 10", false, 50, 10, 55},       {"out past the largest", false, 50, 200, 100},
        {"not a number", false, 50, kNaN, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Place(c.size, 3, 2);
        if (c.in)
            zoom->ZoomIn(c.value);
        else
            zoom->ZoomOut(c.value);
        EXPECT_EQ(camera->orthographicSize, c.expected);
        // A button step leaves the position alone, even when it arrives at the largest size.
        EXPECT_EQ(Position(), (Vector3{3, 2, -10}));
    }
    // Starts small and off centre, so that the reset has both a size and a position to change.
    Place(20, 3, 2);
    zoom->ResetCamera();
    EXPECT_EQ(camera->orthographicSize, 100);
    EXPECT_EQ(Position(), (Vector3{0, 0, -10}));
}

}  // namespace
