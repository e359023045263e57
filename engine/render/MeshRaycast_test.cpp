/*
 * Checks RaycastMesh against quads and small hand-made meshes whose hits can be worked out on
 * paper. Most rays come from an orthographic camera through a quad that fills its view, so a
 * screen pixel divided by the window size gives the expected texture coordinate. The other cases
 * cover edges, distance limits, object transforms, overlapping triangles and bad indices.
 */
#include "engine/render/MeshRaycast.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/OrthographicCamera.h"
#include "engine/render/TestQuad_test.h"

namespace engine {
namespace {

// The position and clip planes keep their defaults, z -10 and 0.3, so rays from this camera start
// at z -9.7.
OrthographicCamera Camera(int width, int height, float size) {
    OrthographicCamera camera;
    camera.pixelWidth = width;
    camera.pixelHeight = height;
    camera.orthographicSize = size;
    return camera;
}

// Covers the places where rounding could lose a hit: the outer edges, the corners and the diagonal
// shared by the two triangles.
TEST(MeshRaycast, ScreenQuadReportsTheTextureCoordinateOfEveryEdgeAndCorner) {
    struct Case {
        const char* name;
        float x, y;  // screen pixels, bottom-left origin
        float u, v;  // expected: x / width, y / height
    };
    const Case cases[] = {
        {"bottom left corner", 0, 0, 0, 0},
        {"top left corner", 0, 800, 0, 1},
        {"top right corner", 1280, 800, 1, 1},
        {"bottom right corner", 1280, 0, 1, 0},
        {"centre (on the diagonal)", 640, 400, 0.5f, 0.5f},
        {"left edge", 0, 200, 0, 0.25f},
        {"top edge", 960, 800, 0.75f, 1},
        {"right edge", 1280, 600, 1, 0.75f},
        {"bottom edge", 320, 0, 0.25f, 0},
        {"inside the upper triangle", 320, 600, 0.25f, 0.75f},
        {"inside the lower triangle", 960, 200, 0.75f, 0.25f},
    };
    // The half-width is 5 * 1280 / 800 = 8, so the quad spans x -8..8 and y -5..5. Pixel (960,
    // 800) is then world (4, 5), which gives u = (4 + 8) / 16 = 0.75 and v = 1.
    const OrthographicCamera camera = Camera(1280, 800, 5);
    const Mesh quad = ScreenQuadForTests(camera);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<MeshHit> hit =
            RaycastMesh(quad, Matrix4x4::Identity(), camera.ScreenPointToRay({c.x, c.y, 0}));
        ASSERT_TRUE(hit.has_value());
        EXPECT_FLOAT_EQ(hit->textureCoord.x, c.u);
        EXPECT_FLOAT_EQ(hit->textureCoord.y, c.v);
        // EXPECT_FLOAT_EQ would accept a value slightly beyond 0 or 1, so the range is checked
        // separately.
        EXPECT_GE(hit->textureCoord.x, 0.0f);
        EXPECT_LE(hit->textureCoord.x, 1.0f);
        EXPECT_GE(hit->textureCoord.y, 0.0f);
        EXPECT_LE(hit->textureCoord.y, 1.0f);
        // From the near plane (z -9.7) to the quad (z 0.01).
        EXPECT_NEAR(hit->distance, 9.71f, 1e-5f);
        EXPECT_FLOAT_EQ(hit->point.x, camera.ScreenToWorldPoint({c.x, c.y, 0}).x);
    }
}

TEST(MeshRaycast, CornersHitExactlyOnAnyWindowSize) {
    struct Size {
        int width, height;
        float cameraSize;
    };
    // The first size has the exact half-width 8. Others do not: 1000 x 700 gives 5 * 1000 / 700 =
    // 7.142857..., which a float can only approximate, so the corner rays depend on how rounding
    // is handled.
    const Size sizes[] = {{1280, 800, 5}, {1000, 700, 5}, {1917, 1079, 5.395f}, {333, 777, 100}};
    for (const Size& s : sizes) {
        SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height));
        const OrthographicCamera camera = Camera(s.width, s.height, s.cameraSize);
        const Mesh quad = ScreenQuadForTests(camera);
        const float w = float(s.width), h = float(s.height);
        const struct {
            Vector2 screen, uv;
        } corners[] = {{{0, 0}, {0, 0}}, {{0, h}, {0, 1}}, {{w, h}, {1, 1}}, {{w, 0}, {1, 0}}};
        for (const auto& corner : corners) {
            std::optional<MeshHit> hit =
                RaycastMesh(quad, Matrix4x4::Identity(),
                            camera.ScreenPointToRay({corner.screen.x, corner.screen.y, 0}));
            ASSERT_TRUE(hit.has_value());
            // Uses EXPECT_EQ rather than EXPECT_FLOAT_EQ: a corner must report exactly 0 or 1.
            EXPECT_EQ(hit->textureCoord, corner.uv);
        }
    }
}

TEST(MeshRaycast, RaysBesideTheQuadOrBeyondTheDistanceMiss) {
    const OrthographicCamera camera = Camera(1280, 800, 5);
    const Mesh quad = ScreenQuadForTests(camera);
    const Matrix4x4 identity;
    // One pixel is 16 / 1280 = 0.0125 world units wide, so pixel -1 lies at x -8.0125, just
    // outside the left edge at -8.
    EXPECT_FALSE(RaycastMesh(quad, identity, camera.ScreenPointToRay({-1, 400, 0})));
    EXPECT_FALSE(RaycastMesh(quad, identity, camera.ScreenPointToRay({1281, 400, 0})));
    EXPECT_FALSE(RaycastMesh(quad, identity, camera.ScreenPointToRay({640, 800.5f, 0})));
    // The quad is 9.71 units ahead: a limit of 9 stops short of it and a limit of 10 reaches it.
    EXPECT_FALSE(RaycastMesh(quad, identity, camera.ScreenPointToRay({640, 400, 0}), 9.0f));
    EXPECT_TRUE(RaycastMesh(quad, identity, camera.ScreenPointToRay({640, 400, 0}), 10.0f));
    // One float step left of the quad's left edge (x = -8) misses; the edge itself hits.
    const float justOutside = std::nextafter(-8.0f, -9.0f);
    // A float step just beyond 8 is about 1e-6, or 6e-8 of the quad's width of 16. That is still
    // well above the 1e-9 tolerance, so the tolerance must not turn this miss into a hit.
    EXPECT_FALSE(RaycastMesh(quad, identity, Ray({justOutside, 0, -9.7f}, {0, 0, 1})));
    EXPECT_TRUE(RaycastMesh(quad, identity, Ray({-8.0f, 0, -9.7f}, {0, 0, 1})));
    // Looking away from the quad.
    EXPECT_FALSE(RaycastMesh(quad, identity, Ray({0, 0, -9.7f}, {0, 0, -1})));
}

TEST(MeshRaycast, FollowsTheCameraAfterAPanAndTheObjectTransform) {
    OrthographicCamera camera = Camera(1280, 800, 5);
    const Mesh quad = ScreenQuadForTests(camera);  // built with the camera at the origin
    // Only the camera moves; the quad stays where it was built. The middle pixel now looks at
    // (3.2, -1.5), so u is 11.2 / 16 = 0.7 and v is 3.5 / 10 = 0.35.
    camera.position = {3.2f, -1.5f, -10};
    std::optional<MeshHit> hit =
        RaycastMesh(quad, Matrix4x4::Identity(), camera.ScreenPointToRay({640, 400, 0}));
    ASSERT_TRUE(hit);
    // World (3.2, -1.5) on a quad spanning x -8..8, y -5..5.
    EXPECT_FLOAT_EQ(hit->textureCoord.x, (3.2f + 8) / 16);
    EXPECT_FLOAT_EQ(hit->textureCoord.y, (-1.5f + 5) / 10);

    // A unit square (0..1) scaled by 2 and moved to (1, 1): world (2, 2) is its centre.
    Mesh square;
    square.vertices = {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}};
    // Each uv equals the vertex's local x and y, so the reported coordinate shows directly where
    // the ray met the square in local space.
    square.uv = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    square.triangles = {0, 1, 2, 0, 2, 3};
    Matrix4x4 placed = Matrix4x4::TRS({1, 1, 5}, 0, {2, 2, 1});
    // Undoing the transform gives local ((2 - 1) / 2, (2.5 - 1) / 2) = (0.5, 0.75). The ray starts
    // at z 0 and the square lies at z 5, so the world distance is 5.
    hit = RaycastMesh(square, placed, Ray({2, 2.5f, 0}, {0, 0, 1}));
    ASSERT_TRUE(hit);
    EXPECT_FLOAT_EQ(hit->distance, 5);
    EXPECT_EQ(hit->point, (Vector3{2, 2.5f, 5}));
    EXPECT_FLOAT_EQ(hit->textureCoord.x, 0.5f);
    EXPECT_FLOAT_EQ(hit->textureCoord.y, 0.75f);
}

TEST(MeshRaycast, ReportsBarycentricWeightsOfTheNearestTriangle) {
    Mesh twoLayers;
    // A far triangle at z 10 and a near one at z 2, both covering (0.25, 0.25).
    twoLayers.vertices = {{0, 0, 10}, {0, 1, 10}, {1, 0, 10}, {0, 0, 2}, {0, 1, 2}, {1, 0, 2}};
    twoLayers.uv = {{0, 0}, {0, 1}, {1, 0}, {0, 0}, {0, 1}, {1, 0}};
    // The far triangle is listed first, so returning the first hit found instead of the nearest
    // would report index 0.
    twoLayers.triangles = {0, 1, 2, 3, 4, 5};
    std::optional<MeshHit> hit =
        RaycastMesh(twoLayers, Matrix4x4::Identity(), Ray({0.25f, 0.5f, 0}, {0, 0, 1}));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->triangleIndex, 1);
    EXPECT_FLOAT_EQ(hit->distance, 2);
    // (0.25, 0.5) = 0.25 * v0 + 0.5 * v1 + 0.25 * v2.
    EXPECT_FLOAT_EQ(hit->barycentricCoordinate.x, 0.25f);
    EXPECT_FLOAT_EQ(hit->barycentricCoordinate.y, 0.5f);
    EXPECT_FLOAT_EQ(hit->barycentricCoordinate.z, 0.25f);
}

TEST(MeshRaycast, SkipsTrianglesWithIndicesOutsideTheVertices) {
    Mesh broken;
    broken.vertices = {{0, 0, 1}, {0, 1, 1}, {1, 0, 1}};
    broken.triangles = {0, 1, 7, 0, 1};  // one bad index and a dangling pair
    // With index 2 in place of 7, the ray at (0.1, 0.1) would hit. The five indices make 5 / 3 = 1
    // whole triangle, so the last pair forms none.
    EXPECT_FALSE(RaycastMesh(broken, Matrix4x4::Identity(), Ray({0.1f, 0.1f, 0}, {0, 0, 1})));
}

}  // namespace
}  // namespace engine
