/*
 * Checks the camera conversions against values worked out by hand, mostly for a 1280 x 800 window
 * with size 5, where the view is 16 x 10 world units. Sizes are picked so that the half extents
 * are whole numbers, which lets many checks compare exactly. The last test covers an empty window
 * and a view of size zero.
 */
#include "engine/render/OrthographicCamera.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// The default position puts world z 0 at depth 10, which is why many cases below pass 10 as the
// screen z.
OrthographicCamera Camera(int width, int height, float size, Vector3 position = {0, 0, -10}) {
    OrthographicCamera camera;
    camera.pixelWidth = width;
    camera.pixelHeight = height;
    camera.orthographicSize = size;
    camera.position = position;
    return camera;
}

// Runs each point to the world and back, so the two directions are also checked against each
// other.
TEST(OrthographicCamera, ScreenPointsMapToTheViewRectangleInFrontOfTheCamera) {
    struct Case {
        const char* name;
        OrthographicCamera camera;
        Vector3 screen;
        Vector3 world;
    };
    // 1280 x 800 with size 5: half-height 5, half-width 5 * 1280 / 800 = 8.
    const OrthographicCamera wide = Camera(1280, 800, 5);
    // Moving the camera shifts the whole view: the bottom left becomes (3 - 8, -2 - 5) = (-5, -7).
    const OrthographicCamera moved = Camera(1280, 800, 5, {3, -2, -10});
    // 1000 x 700 with size 7: half-width exactly 10.
    const OrthographicCamera odd = Camera(1000, 700, 7);
    // In the quarter case 320 / 1280 and 200 / 800 are both 0.25, which is halfway from the centre
    // to the low edges: -4 and -2.5.
    const Case cases[] = {
        {"bottom left", wide, {0, 0, 10}, {-8, -5, 0}},
        {"top right", wide, {1280, 800, 10}, {8, 5, 0}},
        {"top left", wide, {0, 800, 0}, {-8, 5, -10}},
        {"bottom right", wide, {1280, 0, 0.3f}, {8, -5, -9.7f}},
        {"centre", wide, {640, 400, 10}, {0, 0, 0}},
        {"quarter", wide, {320, 200, 10}, {-4, -2.5f, 0}},
        {"moved camera bottom left", moved, {0, 0, 10}, {-5, -7, 0}},
        {"moved camera centre", moved, {640, 400, 10}, {3, -2, 0}},
        {"odd size top right", odd, {1000, 700, 10}, {10, 7, 0}},
        {"odd size bottom left", odd, {0, 0, 10}, {-10, -7, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Vector3 world = c.camera.ScreenToWorldPoint(c.screen);
        EXPECT_FLOAT_EQ(world.x, c.world.x);
        EXPECT_FLOAT_EQ(world.y, c.world.y);
        EXPECT_FLOAT_EQ(world.z, c.world.z);
        Vector3 back = c.camera.WorldToScreenPoint(world);
        EXPECT_FLOAT_EQ(back.x, c.screen.x);
        EXPECT_FLOAT_EQ(back.y, c.screen.y);
        // Floats near -10 are about 1e-6 apart, so a depth of 0.3 cannot come back to within the
        // few last-place steps EXPECT_FLOAT_EQ allows.
        EXPECT_NEAR(back.z, c.screen.z, 1e-6);  // through a float world z near -10
    }
}

// Uses EXPECT_EQ on purpose of exactness: a corner off by one rounding step fails here, though it
// would pass the test above.
TEST(OrthographicCamera, CornersAreExactSoTheCanvasEdgesLineUp) {
    const OrthographicCamera camera = Camera(1280, 800, 5);
    EXPECT_EQ(camera.ScreenToWorldPoint({0, 0, 10}), (Vector3{-8, -5, 0}));
    EXPECT_EQ(camera.ScreenToWorldPoint({1280, 800, 10}), (Vector3{8, 5, 0}));
    EXPECT_EQ(camera.HalfWidth(), 8.0f);
    EXPECT_EQ(camera.Aspect(), 1.6f);
}

TEST(OrthographicCamera, ViewportAndWindowConversions) {
    const OrthographicCamera camera = Camera(1280, 800, 5);
    EXPECT_EQ(camera.ScreenToViewportPoint({320, 600, 2}), (Vector3{0.25f, 0.75f, 2}));
    EXPECT_EQ(camera.ViewportToScreenPoint({0.25f, 0.75f, 2}), (Vector3{320, 600, 2}));
    // Viewport (1, 0) is the bottom right corner, and depth 10 from z -10 lands on 0.
    EXPECT_EQ(camera.ViewportToWorldPoint({1, 0, 10}), (Vector3{8, -5, 0}));
    EXPECT_EQ(camera.WorldToViewportPoint({-4, 2.5f, 0}), (Vector3{0.25f, 0.75f, 10}));
    // The window has its origin at the top left: world top left is window (0, 0).
    EXPECT_EQ(camera.WorldToWindow({-8, 5, 0}), (Vector2{0, 0}));
    EXPECT_EQ(camera.WorldToWindow({-8, -5, 0}), (Vector2{0, 800}));
    // World (4, 2.5) is viewport (0.75, 0.75), so the window point is 0.75 * 1280 = 960 and (1 -
    // 0.75) * 800 = 200.
    EXPECT_EQ(camera.WorldToWindow({4, 2.5f, 0}), (Vector2{960, 200}));
}

TEST(OrthographicCamera, RaysStartOnTheNearPlaneAndLookAlongZ) {
    const OrthographicCamera camera = Camera(1280, 800, 5);
    Ray ray = camera.ScreenPointToRay({1280, 0, 0});
    EXPECT_EQ(ray.origin.x, 8.0f);
    EXPECT_EQ(ray.origin.y, -5.0f);
    // -10 + 0.3 has no exact float value, hence the tolerant comparison for z alone.
    EXPECT_FLOAT_EQ(ray.origin.z, -9.7f);
    EXPECT_EQ(ray.direction, (Vector3{0, 0, 1}));
}

TEST(OrthographicCamera, AnEmptyWindowDoesNotDivideByZero) {
    const OrthographicCamera camera = Camera(0, 0, 5);
    // Both sides count as 1 pixel, so the aspect is 1 and the half-width equals the size, 5.
    Vector3 world = camera.ScreenToWorldPoint({0, 0, 10});
    EXPECT_EQ(world, (Vector3{-5, -5, 0}));
    // With size 0 the divisor becomes 1, so x is (1 / 1 + 1) * 0.5 = 1 in the viewport and 100 on
    // screen.
    Vector3 screen = Camera(100, 100, 0).WorldToScreenPoint({1, 1, 0});
    EXPECT_TRUE(std::isfinite(screen.x));
}

}  // namespace
}  // namespace engine
