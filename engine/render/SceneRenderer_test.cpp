/*
 * Exercises the scene renderer against a fake Host whose recorded draws, uploads, clears and reads
 * the tests inspect. The fixture supplies the engine, window and main camera, and the tests add
 * sprites, a canvas quad or a line before calling Render. Textures are told apart by their Host
 * ids, which exist only once a texture has been uploaded, so the expected ids are looked up after
 * rendering. The read-back tests replace the fake window's size and pixels with small patterns
 * whose values reveal where a pixel came from.
 */
#include "engine/render/SceneRenderer.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/RenderTestScene_test.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {
namespace {

class SceneRendererTest : public RenderTestScene {
protected:
    // The texture ids of the draws of the last frame, in order.
    std::vector<TextureId> DrawnTextures() const {
        std::vector<TextureId> ids;
        for (const FakeHost::Draw& d : host.draws) ids.push_back(d.texture);
        return ids;
    }
    // Gives the sprite a texture of its own, so a texture id in DrawnTextures identifies one
    // sprite.
    SpriteRenderer& SpriteObject(const std::string& name, int sortingOrder, float z) {
        SceneObject& object = Engine::CreateObject(name);
        object.transform().localPosition = {0, 0, z};
        SpriteRenderer& renderer = object.AddComponent<SpriteRenderer>();
        renderer.sprite = Sprite::Create(Texture2D::Create(2, 2, name));
        renderer.sortingOrder = sortingOrder;
        return renderer;
    }
    // Call this after a Render that uploaded the texture, since the lookup goes by its Host id.
    int UploadsOf(const Texture2D& texture) const {
        return host.textures.at(texture.HostId()).uploads;
    }

    // As a member of the derived class it is built after the base's host and destroyed before it,
    // which the reference it holds requires.
    SceneRenderer renderer{host};
};

// The first three frames share one upload. The two Apply calls before the fourth frame merge into
// a second one, and the fifth frame adds none.
TEST_F(SceneRendererTest, AppliedTextureIsUploadedOncePerApplyNotPerFrame) {
    SceneObject& canvas = CanvasQuad("Canvas");
    TextureHandle paint = Texture2D::Create(4, 4, "paint");
    canvas.GetComponent<MeshRenderer>()->material->SetTexture("_MainTex", paint);
    for (int frame = 0; frame < 3; ++frame) renderer.Render();
    EXPECT_EQ(UploadsOf(*paint), 1);
    paint->SetPixel(0, 0, {1, 0, 0, 1});
    paint->Apply();
    paint->Apply();
    renderer.Render();
    renderer.Render();
    EXPECT_EQ(UploadsOf(*paint), 2);
    // Byte 0 is the red channel of pixel (0, 0), so the new content arrived, not just another
    // upload.
    EXPECT_EQ(host.textures.at(paint->HostId()).bytes[0], 255);
}

// Sharing saves the upload but not the draw: the same id is expected twice in the draw list.
TEST_F(SceneRendererTest, ATextureSharedByTwoRenderersIsUploadedOnceAFrame) {
    TextureHandle shared = Texture2D::Create(2, 2);
    SpriteObject("A", 0, 0).sprite->texture = shared;
    SpriteObject("B", 0, 0).sprite->texture = shared;
    shared->Apply();
    renderer.Render();
    EXPECT_EQ(UploadsOf(*shared), 1);
    EXPECT_EQ(DrawnTextures(), (std::vector<TextureId>{shared->HostId(), shared->HostId()}));
}

TEST_F(SceneRendererTest, CanvasDrawsThePaintThenTheLineArtOverIt) {
    SceneObject& canvas = CanvasQuad("Canvas");
    TextureHandle paint = Texture2D::Create(4, 4, "paint");
    TextureHandle lineArt = Texture2D::Create(4, 4, "page");
    Material& material = *canvas.GetComponent<MeshRenderer>()->material;
    // The mask is set before the main texture, so the expected order cannot come from the order of
    // these calls.
    material.SetTexture("_MaskTex", lineArt);
    material.SetTexture("_MainTex", paint);
    renderer.Render();
    EXPECT_EQ(DrawnTextures(), (std::vector<TextureId>{paint->HostId(), lineArt->HostId()}));
    // Both cover the whole window; y is flipped for the top-left window origin.
    EXPECT_EQ(host.draws[1].vertices[0].x, 0);
    // Vertex 0 is the bottom-left screen corner, (0, 0), which lands at window y 800 - 0 = 800.
    // Vertex 2 is the top-right corner, (1280, 800), which lands at y 0.
    EXPECT_EQ(host.draws[1].vertices[0].y, 800);
    EXPECT_EQ(host.draws[1].vertices[2].x, 1280);
    EXPECT_EQ(host.draws[1].vertices[2].y, 0);
}

// B and D tie on order 0 and z 5, so they keep their creation order. C follows because z -1 is
// nearer, and A comes last for its order 1 although it was created first.
TEST_F(SceneRendererTest, DrawsBySortingOrderThenFarToNearThenSceneOrder) {
    SpriteRenderer& a = SpriteObject("A", 1, 0);
    SpriteRenderer& b = SpriteObject("B", 0, 5);
    SpriteRenderer& c = SpriteObject("C", 0, -1);
    SpriteRenderer& d = SpriteObject("D", 0, 5);
    renderer.Render();
    auto id = [](SpriteRenderer& r) { return r.sprite->texture->HostId(); };
    EXPECT_EQ(DrawnTextures(), (std::vector<TextureId>{id(b), id(d), id(c), id(a)}));
}

TEST_F(SceneRendererTest, InactiveObjectsAndDisabledRenderersAreNotDrawn) {
    SpriteRenderer& shown = SpriteObject("Shown", 0, 0);
    SpriteRenderer& hidden = SpriteObject("Hidden", 0, 0);
    SpriteRenderer& disabled = SpriteObject("Disabled", 0, 0);
    // One sprite is hidden through its object and the other through its own enabled flag; both
    // must drop out of the queue, and with it out of the texture uploads.
    hidden.owner().SetActive(false);
    disabled.SetEnabled(false);
    renderer.Render();
    EXPECT_EQ(DrawnTextures(), (std::vector<TextureId>{shown.sprite->texture->HostId()}));
    EXPECT_EQ(hidden.sprite->texture->HostId(), 0u);  // never uploaded
}

TEST_F(SceneRendererTest, ClearsToTheCameraBackgroundAndDrawsNothingWithoutACamera) {
    SpriteObject("A", 0, 0);
    camera->backgroundColor = {1, 0.5f, 0, 1};
    renderer.Render();
    // The green channel is 0.5 * 255 = 127.5, which is rounded up to 128.
    EXPECT_EQ(host.lastClear, (RgbaColor{255, 128, 0, 255}));
    // With its only camera disabled the scene has no main camera, so Render falls back to opaque
    // black and skips the sprite.
    camera->SetEnabled(false);
    renderer.Render();
    EXPECT_EQ(host.lastClear, (RgbaColor{0, 0, 0, 255}));
    EXPECT_TRUE(host.draws.empty());
}

TEST_F(SceneRendererTest, LinePreviewDrawsInVertexColoursAndCameraRenderUsesTheRenderer) {
    SceneObject& object = Engine::CreateObject("Line");
    LineRenderer& line = object.AddComponent<LineRenderer>();
    line.SetPosition(0, {-4, 0, 0});
    line.SetPosition(1, {4, 0, 0});
    line.startColor = line.endColor = {0, 1, 0, 1};
    line.startWidth = line.endWidth = 0.5f;
    camera->Render();
    ASSERT_EQ(host.draws.size(), 1u);
    EXPECT_EQ(host.draws[0].texture, 0u);
    EXPECT_EQ(host.draws[0].vertices[0].color, (RgbaColor{0, 255, 0, 255}));
    // Size 5 shows 10 units over 800 pixels, so one unit is 80 pixels and y = 0 lies at 400. Half
    // the width of 0.5 is 0.25 units, or 20 pixels, which gives 420.
    EXPECT_FLOAT_EQ(host.draws[0].vertices[0].y, 420);  // 0.25 units below y = 0
}

TEST_F(SceneRendererTest, ReadScreenTurnsTheTopDownFrameIntoBottomUpTextureRows) {
    host.windowSize = {4, 3};
    host.screen.assign(4 * 3 * 4, 0);
    // Red encodes the position as column + 10 * window row, counted from the top: 21 is column 1
    // of the bottom row.
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x) host.screen[(y * 4 + x) * 4] = uint8_t(x + 10 * y);
    TextureHandle target = Texture2D::Create(3, 2);
    // Screen rect from (1, 0), 2 x 2: window rows 1 and 2 (the bottom two), columns 1 and 2.
    ASSERT_TRUE(renderer.ReadScreen({1, 0, 2, 2}, *target, 1, 0));
    auto red = [&](int x, int y) { return target->GetPixel32(x, y).r; };
    EXPECT_EQ(red(1, 0), 21);
    EXPECT_EQ(red(2, 0), 22);
    EXPECT_EQ(red(1, 1), 11);
    EXPECT_EQ(red(2, 1), 12);
    EXPECT_EQ(red(0, 0), 0);  // left of the destination: untouched

    LogCapture log;
    // Columns 3 and 4 are asked of a window 4 wide, so the check 3 > 4 - 2 refuses the rectangle.
    EXPECT_FALSE(renderer.ReadScreen({3, 0, 2, 1}, *target, 0, 0));
    EXPECT_EQ(log.Messages(LogLevel::Error),
              (std::vector<std::string>{"ReadScreen: rectangle 3,0 2x1 is outside the window"}));
}

TEST_F(SceneRendererTest, FrameRequestsShareOneReadOfTheFrameAboutToBeShown) {
    host.windowSize = {3, 2};
    host.screen.resize(3 * 2 * 4);
    // The 24 bytes run from 1 to 116 without repeats, so a shifted or reordered copy would not
    // compare equal.
    for (size_t i = 0; i < host.screen.size(); ++i) host.screen[i] = uint8_t(i * 5 + 1);
    const std::vector<uint8_t> frameOne = host.screen;

    renderer.ReadRequestedFrame();
    EXPECT_EQ(host.reads, 0) << "nobody asked";

    std::shared_ptr<FramePixels> save = renderer.RequestFramePixels();
    std::shared_ptr<FramePixels> share = renderer.RequestFramePixels();
    std::shared_ptr<FramePixels> withdrawn = renderer.RequestFramePixels();
    // The renderer holds only weak pointers, so dropping this one is enough to withdraw the
    // request.
    withdrawn.reset();
    EXPECT_FALSE(save->read) << "not before the frame";
    renderer.Render();
    renderer.ReadRequestedFrame();
    EXPECT_EQ(host.reads, 1);
    for (const FramePixels* pixels : {save.get(), share.get()}) {
        EXPECT_TRUE(pixels->read);
        EXPECT_EQ(pixels->width, 3);
        EXPECT_EQ(pixels->height, 2);
        EXPECT_EQ(pixels->rgba, frameOne);
    }

    // Served once: the next frame leaves them as they were.
    host.screen.assign(host.screen.size(), 9);
    renderer.Render();
    renderer.ReadRequestedFrame();
    EXPECT_EQ(host.reads, 1);
    EXPECT_EQ(save->rgba, frameOne);

    // A frame that cannot be read says so and holds no pixels.
    std::shared_ptr<FramePixels> failed = renderer.RequestFramePixels();
    // The window still measures 3 x 2, so 24 bytes are expected and an empty screen cannot supply
    // them.
    host.screen.clear();
    renderer.ReadRequestedFrame();
    EXPECT_FALSE(failed->read);
    EXPECT_TRUE(failed->rgba.empty());
}

}  // namespace
}  // namespace engine
