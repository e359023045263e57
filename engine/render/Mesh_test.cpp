/*
 * Checks the values a mesh derives from its vertices, normals and bounds, and that Clear resets
 * them. The last test turns to TransformBounds, which must give a box around the moved corners.
 * The shapes are small enough for their results to be worked out by hand.
 */
#include "engine/render/Mesh.h"

#include <gtest/gtest.h>

#include "engine/render/TestQuad_test.h"

namespace engine {
namespace {

TEST(Mesh, ScreenQuadFacesTheCameraAndIsBoundedByTheView) {
    OrthographicCamera camera;
    camera.pixelWidth = 1280;
    camera.pixelHeight = 800;
    Mesh quad = ScreenQuadForTests(camera);
    ASSERT_EQ(quad.normals.size(), 4u);
    for (const Vector3& n : quad.normals) EXPECT_EQ(n, (Vector3{0, 0, -1}));
    EXPECT_EQ(quad.bounds.center.x, 0.0f);
    EXPECT_EQ(quad.bounds.center.y, 0.0f);
    // The view is 2 * 5 = 10 high and 10 * 1280 / 800 = 16 wide.
    EXPECT_EQ(quad.bounds.size.x, 16.0f);
    EXPECT_EQ(quad.bounds.size.y, 10.0f);
    EXPECT_EQ(quad.bounds.size.z, 0.0f);
}

TEST(Mesh, NormalsAverageTheFacesOfEachVertex) {
    Mesh fold;
    // Two triangles sharing the edge 0-1: one in the z = 0 plane facing -z, one
    // in the x = 0 plane facing -x.
    fold.vertices = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {0, 0, 1}};
    // The cross products give (0, 0, -1) for the first face and (-1, 0, 0) for the second. Vertex
    // 0 is in both, so its sum (-1, 0, -1) is normalised to (-r, 0, -r); vertices 2 and 3 keep the
    // normal of their single face.
    fold.triangles = {0, 1, 2, 0, 3, 1};
    fold.RecalculateNormals();
    const float r = 1 / std::sqrt(2.0f);
    EXPECT_FLOAT_EQ(fold.normals[0].x, -r);
    EXPECT_FLOAT_EQ(fold.normals[0].z, -r);
    EXPECT_EQ(fold.normals[2], (Vector3{0, 0, -1}));
    EXPECT_EQ(fold.normals[3], (Vector3{-1, 0, 0}));
}

TEST(Mesh, ClearEmptiesEverything) {
    Mesh m;
    m.vertices = {{1, 2, 3}};
    m.uv = {{0, 0}};
    m.triangles = {0, 0, 0};
    // Moves the bounds to the vertex at (1, 2, 3), so the last check would fail if Clear left them
    // alone.
    m.RecalculateBounds();
    m.Clear();
    EXPECT_TRUE(m.vertices.empty());
    EXPECT_TRUE(m.uv.empty());
    EXPECT_TRUE(m.triangles.empty());
    EXPECT_EQ(m.bounds, Bounds{});
}

TEST(Bounds, TransformedBoundsEncloseTheMovedCorners) {
    Bounds local{{0, 0, 0}, {2, 4, 0}};
    // The local corner (1, 2) is scaled to (3, 2), turned to (-2, 3) and moved to (8, 3).
    Bounds world = TransformBounds(local, Matrix4x4::TRS({10, 0, 1}, 90, {3, 1, 1}));
    // Scaled to 6 x 4, turned a quarter: 4 wide, 6 high, around (10, 0, 1).
    EXPECT_NEAR(world.center.x, 10, 1e-5);
    EXPECT_NEAR(world.center.y, 0, 1e-5);
    EXPECT_FLOAT_EQ(world.center.z, 1);
    EXPECT_NEAR(world.size.x, 4, 1e-5);
    EXPECT_NEAR(world.size.y, 6, 1e-5);
}

}  // namespace
}  // namespace engine
