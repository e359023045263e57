/*
 * Checks the triangles built for meshes, lines and sprites against values worked out by hand. The
 * tests share one fixed view, so world sizes turn into window pixels by the same factor
 * throughout; ExpectVertices compares positions and texture coordinates in order, while colours
 * and indices are checked separately.
 */
#include "engine/render/DrawGeometry.h"

#include <gtest/gtest.h>

#include "engine/render/TestQuad_test.h"

namespace engine {
namespace {

// 1280 x 800, size 5: one world unit is 80 window pixels; world (0, 0) is window (640, 400).
OrthographicCamera View() {
    // Only the pixel size is set, so the expected numbers also depend on the camera's default size
    // and position: 800 / (2 * 5) = 80 pixels per unit.
    OrthographicCamera camera;
    camera.pixelWidth = 1280;
    camera.pixelHeight = 800;
    return camera;
}

struct Expected {
    float x, y, u, v;
};

void ExpectVertices(const DrawGeometry& g, const std::vector<Expected>& expected) {
    // The count is asserted first because the loop indexes g.vertices by the expected size. A
    // failure here leaves this helper only; the calling test goes on.
    ASSERT_EQ(g.vertices.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE("vertex " + std::to_string(i));
        EXPECT_FLOAT_EQ(g.vertices[i].x, expected[i].x);
        EXPECT_FLOAT_EQ(g.vertices[i].y, expected[i].y);
        EXPECT_FLOAT_EQ(g.vertices[i].u, expected[i].u);
        EXPECT_FLOAT_EQ(g.vertices[i].v, expected[i].v);
    }
}

TEST(DrawGeometry, ScreenQuadCoversTheWindowWithTheBottomRowAtTheBottom) {
    const OrthographicCamera camera = View();
    DrawGeometry g =
        BuildMeshGeometry(ScreenQuadForTests(camera), Matrix4x4::Identity(), camera, {1, 1, 1, 1});
    // Window y grows downwards; uv v = 0 (texture row 0, the first uploaded row) sits at the
    // bottom.
    ExpectVertices(g, {{0, 800, 0, 0}, {0, 0, 0, 1}, {1280, 0, 1, 1}, {1280, 800, 1, 0}});
    EXPECT_EQ(g.indices, (std::vector<int>{0, 1, 2, 0, 2, 3}));
    EXPECT_EQ(g.vertices[0].color, (RgbaColor{255, 255, 255, 255}));
}

TEST(DrawGeometry, MeshDrawingSkipsBrokenTriangles) {
    Mesh m;
    m.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    // The second triangle names vertex 3 while only 0 to 2 exist, so it is dropped whole and the
    // first one stays.
    m.triangles = {0, 1, 2, 0, 1, 3};
    DrawGeometry g = BuildMeshGeometry(m, Matrix4x4::Identity(), View(), {1, 1, 1, 1});
    EXPECT_EQ(g.indices, (std::vector<int>{0, 1, 2}));
}

TEST(DrawGeometry, LineIsAQuadOfTheGivenWidthsAndColours) {
    const Vector3 points[] = {{-4, 0, 0}, {4, 0, 0}};
    LineStyle style{{1, 0, 0, 1}, {0, 0, 1, 1}, 2.0f, 0.5f};
    // The ends lie 4 units either side of the origin, 320 pixels from x = 640. The start gives its
    // lower vertex first and the end its upper one, so the quad's corners run in order around it.
    DrawGeometry g = BuildLineGeometry(points, style, View());
    // Half-widths 1 and 0.25 world units: 80 and 20 pixels either side of y = 400.
    ExpectVertices(g, {{320, 480, 0, 0}, {320, 320, 0, 1}, {960, 380, 1, 1}, {960, 420, 1, 0}});
    EXPECT_EQ(g.indices, (std::vector<int>{0, 1, 2, 0, 2, 3}));
    EXPECT_EQ(g.vertices[0].color, (RgbaColor{255, 0, 0, 255}));
    EXPECT_EQ(g.vertices[2].color, (RgbaColor{0, 0, 255, 255}));
}

TEST(DrawGeometry, LineWidthAndColourGoAlongTheLength) {
    // Three points, the middle one a quarter of the way: width 1 -> 0.75 there.
    const Vector3 points[] = {{0, 0, 0}, {0, 1, 0}, {0, 4, 0}};
    LineStyle style{{0, 0, 0, 1}, {1, 1, 1, 1}, 1.0f, 0.0f};
    DrawGeometry g = BuildLineGeometry(points, style, View());
    // Two segments of four vertices each: the middle point is not shared, and vertex 4 is the
    // first of the second segment. The line runs upwards, so its width shows in x.
    ASSERT_EQ(g.vertices.size(), 8u);
    // Second segment starts at the middle point, half-width 0.375 = 30 pixels.
    EXPECT_FLOAT_EQ(g.vertices[4].x, 640 + 30);
    EXPECT_EQ(g.vertices[4].color, (RgbaColor{64, 64, 64, 255}));  // 0.25 * 255 = 63.75
}

TEST(DrawGeometry, ALineWithoutLengthDrawsNothing) {
    // Two equal points form a segment of length zero, and the single point below forms no segment;
    // neither may leave indices behind.
    const Vector3 parked[] = {{99999, 99999, 99999}, {99999, 99999, 99999}};
    EXPECT_TRUE(BuildLineGeometry(parked, LineStyle{}, View()).Empty());
    const Vector3 single[] = {{0, 0, 0}};
    EXPECT_TRUE(BuildLineGeometry(single, LineStyle{}, View()).Empty());
}

TEST(DrawGeometry, SpriteSizeComesFromPixelsPerUnitAndTheObjectScale) {
    // At 100 pixels per unit the texture is 2 x 1 units. After the transform, x -1..3 becomes 640
    // - 80 = 560 to 640 + 240 = 880.
    SpriteHandle sprite = Sprite::Create(Texture2D::Create(200, 100));
    // 2 x 1 world units, scaled by 2 around (1, 0): x -1..3, y -1..1.
    DrawGeometry g = BuildSpriteGeometry(*sprite, Matrix4x4::TRS({1, 0, 0}, 0, {2, 2, 1}), View(),
                                         {1, 0.5f, 0, 1});
    ExpectVertices(g, {{560, 480, 0, 0}, {560, 320, 0, 1}, {880, 320, 1, 1}, {880, 480, 1, 0}});
    // Green 0.5 * 255 is 127.5, which has to round up to 128.
    EXPECT_EQ(g.vertices[0].color, (RgbaColor{255, 128, 0, 255}));
}

TEST(DrawGeometry, SpriteRectSelectsPartOfTheTexture) {
    auto sprite = std::make_shared<Sprite>();
    sprite->texture = Texture2D::Create(4, 2);
    // The upper right quarter of the 4 x 2 texture: u starts at 2 / 4 and v at 1 / 2. With the
    // pivot at (0, 0), the quad's bottom left corner sits on the origin.
    sprite->rect = {2, 1, 2, 1};
    sprite->pivot = {0, 0};
    sprite->pixelsPerUnit = 1;
    DrawGeometry g = BuildSpriteGeometry(*sprite, Matrix4x4::Identity(), View(), {1, 1, 1, 1});
    // 2 x 1 units from the origin; uv 0.5..1 across, 0.5..1 up.
    ExpectVertices(
        g, {{640, 400, 0.5f, 0.5f}, {640, 320, 0.5f, 1}, {800, 320, 1, 1}, {800, 400, 1, 0.5f}});
}

}  // namespace
}  // namespace engine
