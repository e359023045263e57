/*
 * Checks what the UI renderer hands to the host by drawing small canvases into a FakeHost and
 * reading back the draws, vertices and textures it records. The tests build objects through the
 * UiTestScene base, call the fixture's Draw and then inspect host.draws, which holds the latest
 * frame alone. A quad arrives as four vertices in the order top-left, top-right, bottom-left,
 * bottom-right, in window pixels with y down, and the checks index the vertices by that order.
 */
#include "engine/ui/UiRenderer.h"

#include "engine/core/Log.h"
#include "engine/render/FakeHost_test.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestScene_test.h"

namespace engine::testing {
namespace {

class UiRendererTest : public UiTestScene {
protected:
    // Opens a host frame first, since the renderer draws into one that is already open. Host,
    // uploader and renderer live on between calls, so a test can draw repeatedly to see what is
    // reused.
    void Draw() {
        host.BeginFrame({});
        renderer.Draw(host, uploader);
    }
    // A total over all textures since the fixture was made, not a count per frame, so a draw that
    // uploads nothing leaves it unchanged.
    int Uploads() const {
        int n = 0;
        for (const auto& [id, t] : host.textures) n += t.uploads;
        return n;
    }
    // Must stay above uploader: members are built in declaration order, and uploader takes host in
    // its initialiser.
    FakeHost host;
    TextureUploader uploader{host};
    UiRenderer renderer;
};

TEST_F(UiRendererTest, CanvasUnitsBecomeWindowPixelsThroughTheScaleFactor) {
    CanvasScaler& scaler = canvasObject->AddComponent<CanvasScaler>();
    scaler.scaling.referenceResolution = {640, 400};  // 2 pixels per unit
    Image& image = *Panel("Red", 10, 20, 30, 40).GetComponent<Image>();
    image.color = {1, 0, 0, 1};
    Draw();
    ASSERT_EQ(host.draws.size(), 1u);
    const FakeHost::Draw& d = host.draws[0];
    EXPECT_EQ(d.texture, 0u);
    // x 20..80; screen y 40..120 is window y 760..680.
    const float expected[4][2] = {{20, 680}, {80, 680}, {20, 760}, {80, 760}};
    ASSERT_EQ(d.vertices.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(d.vertices[size_t(i)].x, expected[i][0]);
        EXPECT_FLOAT_EQ(d.vertices[size_t(i)].y, expected[i][1]);
        EXPECT_EQ(d.vertices[size_t(i)].color, (RgbaColor{255, 0, 0, 255}));
    }
    // The two triangles share the diagonal from the top-left corner (0) to the bottom-right one
    // (3).
    EXPECT_EQ(d.indices, (std::vector<int>{0, 1, 3, 0, 3, 2}));
}

// A canvas that keeps a strip clear (a banner's place) fits its reference
// into the band left between the strips: a panel in its bottom-left corner
// sits on the strip's edge, scaled with the band.
TEST_F(UiRendererTest, ACanvasKeepingStripsClearFitsItselfBetweenThem) {
    struct Case {
        const char* name;
        float clearTop, clearBottom;
        Rect canvasRect;
        float left, right, top, bottom;  // the panel in window pixels, y down
    };
    // The renderer puts edges on whole pixels.
    const Case cases[] = {
        {"none", 0, 0, {0, 0, 1280, 800}, 0, 100, 750, 800},
        {"a 90 px strip at the bottom",
         0,
         90,
         {0, 90 / 0.8875f, 1280 / 0.8875f, 800},
         0,
         89,
         666,
         710},
        {"a 90 px strip at the top", 90, 0, {0, 0, 1280 / 0.8875f, 800}, 0, 89, 756, 800},
    };
    CanvasScaler& scaler = canvasObject->AddComponent<CanvasScaler>();
    // Expand settles on the smaller ratio: a 90 px strip leaves a band 710 high, and 710 / 800 =
    // 0.8875 is below 1280 / 1280 = 1. The 100 x 50 panel then measures 88.75 x 44.375 px. Above a
    // bottom strip its top edge is at 800 - 90 - 44.375 = 665.625, which lands on pixel 666.
    scaler.scaling.screenMatchMode = ScreenMatchMode::Expand;
    Panel("Corner", 0, 0, 100, 50);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        canvas->clearTop = c.clearTop;
        canvas->clearBottom = c.clearBottom;
        const Rect r = canvas->CanvasRect();
        EXPECT_NEAR(r.x, c.canvasRect.x, 1e-3);
        EXPECT_NEAR(r.y, c.canvasRect.y, 1e-3);
        EXPECT_NEAR(r.width, c.canvasRect.width, 1e-2);
        EXPECT_NEAR(r.height, c.canvasRect.height, 1e-3);
        Draw();
        ASSERT_EQ(host.draws.size(), 1u);
        const auto& v = host.draws[0].vertices;
        ASSERT_EQ(v.size(), 4u);
        EXPECT_NEAR(v[0].x, c.left, 1e-3);
        EXPECT_NEAR(v[1].x, c.right, 1e-3);
        EXPECT_NEAR(v[0].y, c.top, 1e-3);
        EXPECT_NEAR(v[2].y, c.bottom, 1e-3);
    }
}

TEST_F(UiRendererTest, TextIsRasterisedOnlyWhenTextOrSizeChange) {
    Text& label = Rectangle("Label", nullptr, 0, 0, 200, 50).AddComponent<Text>();
    label.text = "Hi";
    label.fontSize = 20;
    struct Step {
        const char* name;
        std::function<void()> change;
        int uploads;
        int renders;
    };
    // The steps build on one another: a change stays in force for the later steps, and both counts
    // are running totals. A total that does not move means the earlier raster was used again.
    const Step steps[] = {
        {"first draw", [] {}, 1, 1},
        {"nothing changed", [] {}, 1, 1},
        {"colour is a vertex tint",
         [&] {
             label.color = {0, 1, 0, 1};
         },
         1, 1},
        {"new text", [&] { label.text = "Hello"; }, 2, 2},
        {"new size", [&] { label.fontSize = 24; }, 3, 3},
        {"new box",
         [&] {
             RectTransform::Of(label.owner()).sizeDelta = {300, 50};
         },
         4, 4},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        s.change();
        Draw();
        EXPECT_EQ(Uploads(), s.uploads);
        EXPECT_EQ(label.renderCount(), s.renders);
    }
    ASSERT_FALSE(host.draws.empty());
    // The green set in the third step still tints the vertices after the later rasterisations.
    EXPECT_EQ(host.draws.back().vertices[0].color, (RgbaColor{0, 255, 0, 255}));
}

TEST_F(UiRendererTest, NeighboursWithTheSameTextureShareOneDraw) {
    // The panels lie apart (x 0..10 and 20..30), so sharing a draw does not need them to touch: 2
    // quads of 4 vertices make 8.
    Panel("A", 0, 0, 10, 10);
    Panel("B", 20, 0, 10, 10);
    Draw();
    ASSERT_EQ(host.draws.size(), 1u);
    EXPECT_EQ(host.draws[0].vertices.size(), 8u);
}

// A gallery cell shows only the drawing's part of a wider sheet, at that
// part's shape.
TEST_F(UiRendererTest, ATexturesUvRectIsTheShownPartAndItsShapeIsKept) {
    auto sheet = Texture2D::Create(256, 160, "sheet");
    sheet->Apply();
    Image& image = *Panel("Cell", 0, 0, 200, 160).GetComponent<Image>();
    image.texture = sheet;
    // In sheet pixels the part starts at (54, 22) and is 148 x 111, so it ends at u = 54 + 148 =
    // 202 and v = 22 + 111 = 133. Vertex 0 is a top corner and therefore carries the upper v, 133.
    image.uvRect = {54 / 256.0f, 22 / 160.0f, 148 / 256.0f, 111 / 160.0f};
    image.preserveAspect = true;
    Draw();
    ASSERT_EQ(host.draws.size(), 1u);
    const auto& v = host.draws[0].vertices;
    ASSERT_EQ(v.size(), 4u);
    // 148 x 111 is 4:3: 200 x 150 centred in the 200 x 160 cell.
    EXPECT_FLOAT_EQ(v[1].x - v[0].x, 200);
    EXPECT_FLOAT_EQ(v[2].y - v[0].y, 150);
    EXPECT_FLOAT_EQ(v[0].u, 54 / 256.0f);
    EXPECT_FLOAT_EQ(v[1].u, 202 / 256.0f);
    EXPECT_FLOAT_EQ(v[0].v, 133 / 160.0f);
    EXPECT_FLOAT_EQ(v[2].v, 22 / 160.0f);
}

TEST_F(UiRendererTest, MissingSpriteTextureWarnsOnceAndDrawsAPlainRectangle) {
    LogCapture log;
    Image& image = *Panel("Sticker", 0, 0, 10, 10).GetComponent<Image>();
    image.sprite = std::make_shared<Sprite>();
    Draw();
    // The second draw shows that the warning is not repeated for each frame.
    Draw();
    EXPECT_EQ(log.Messages(LogLevel::Warning),
              std::vector<std::string>{"Image has a sprite without a texture: Sticker"});
    ASSERT_EQ(host.draws.size(), 1u);
    EXPECT_EQ(host.draws[0].texture, 0u);
}

}  // namespace
}  // namespace engine::testing
