/*
 * Tests drive a Tintwell canvas through start-up checks, sizing, masks, clearing and undo, export,
 * placement on screen, area measurement and texture upload. A canvas is started by StartCanvas,
 * whose callback sets fields while the object is still inactive, because start-up reads them once
 * the object becomes active. The results are then read from public fields, from pixel bytes and
 * from the log. A LogCapture has to exist before the call whose messages it should hold. Tests
 * that start one canvas after another destroy each and call ProcessDestroys before the next, so
 * that the canvases do not share a scene.
 */
#include "canvas/Tintwell.h"

#include <gtest/gtest.h>

#include "canvas/CanvasTesting_test.h"
#include "canvas/TintwellScene_test.h"
#include "engine/core/Log.h"
#include "engine/render/MeshCollider.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Physics.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

namespace gravlin_Tintwell {
namespace {

using engine::LogCapture;
using engine::LogLevel;
using testing::kBlue;
using testing::kRed;
using testing::kWhite;

// One expected log entry. With withContext set the entry must point at the canvas object,
// otherwise its context must be null.
struct Line {
    LogLevel level;
    std::string message;
    bool withContext;
};

// Compares the whole log in order, so an extra, missing or swapped message fails as well as a
// wrong one.
void ExpectLog(const LogCapture& log, const engine::SceneObject& self,
               const std::vector<Line>& expected) {
    // The sizes must agree before the loop indexes both lists with the same k. A failed ASSERT
    // leaves this helper alone; the calling test goes on.
    ASSERT_EQ(log.Entries().size(), expected.size()) << ::testing::PrintToString(log.Messages());
    for (size_t k = 0; k < expected.size(); ++k) {
        const engine::LogEntry& entry = log.Entries()[k];
        EXPECT_EQ(entry.level, expected[k].level) << k;
        EXPECT_EQ(entry.message, expected[k].message) << k;
        // An entry that points at some other object fails in both cases, since the choice is
        // between this object and null.
        EXPECT_EQ(entry.context, expected[k].withContext ? &self : nullptr) << k;
    }
}

// Copies the raw bytes into a vector, which can be compared with canvas.pixels directly and keeps
// its value when the texture changes later.
std::vector<uint8_t> Bytes(const engine::Texture2D& texture) {
    return {texture.RawData().begin(), texture.RawData().end()};
}

class TintwellTest : public testing::TintwellScene {};

// Runs each start-up problem on a fresh canvas in the same scene and checks both what is reported
// and what the field is corrected to. The log is compared in full, so a setup must trigger nothing
// beyond its listed messages.
TEST_F(TintwellTest, StartupValidationReportsAndCorrectsEachProblem) {
    using L = LogLevel;
    struct Case {
        const char* name;
        // Left empty, it starts the canvas with its default fields.
        Setup setup;
        std::vector<Line> log;
        // Looks at the canvas after start. It may be empty, where the log alone is the result.
        std::function<void(const Tintwell&)> check;
    };
    // The first entry is the baseline: default fields must log nothing and give the width of the
    // window. The camera case captures this because it changes the fixture's camera rather than a
    // canvas field.
    const Case cases[] = {
        {"nothing wrong", {}, {}, [](const Tintwell& t) { EXPECT_EQ(t.texWidth, kScreenW); }},
        {"no main camera",
         [this](Tintwell&, engine::Material&) { cameraObject->SetTag("Untagged"); },
         {{L::Error, "MainCamera not founded, you must have 1 camera active & tagged as MainCamera",
           true}},
         {}},
        {"hide UI without UI",
         [](Tintwell& t, engine::Material&) { t.hideUIWhilePainting = true; },
         {{L::Warning, "UI Canvas / userInterface not assigned - disabling hideUIWhilePainting",
           true}},
         [](const Tintwell& t) { EXPECT_FALSE(t.hideUIWhilePainting); }},
        {"custom brushes without images",
         [](Tintwell& t, engine::Material&) { t.useCustomBrushes = true; },
         {{L::Warning,
           "useCustomBrushes is enabled, but no custombrushes assigned to array, disabling "
           "customBrushes",
           true}},
         [](const Tintwell& t) { EXPECT_FALSE(t.useCustomBrushes); }},
        {"custom patterns without images",
         [](Tintwell& t, engine::Material&) { t.useCustomPatterns = true; },
         {{L::Warning,
           "useCustomPatterns is enabled, but no customPatterns assigned to array, disabling "
           "useCustomPatterns",
           true}},
         [](const Tintwell& t) { EXPECT_FALSE(t.useCustomPatterns); }},
        {"mask use without mask, with override",
         [](Tintwell& t, engine::Material&) {
             // With maskTex left unset both warnings are expected, in this order. The mask use
             // ends up off and the override stays in force, which is why the width is 16 and not
             // the window's 64.
             t.useMaskImage = true;
             t.overrideResolution = true;
             t.overrideWidth = 16;
             t.overrideHeight = 8;
         },
         {{L::Warning, "maskImage is not assigned. Setting 'useMaskImage' to false", true},
          {L::Warning, "overrideResolution cannot be used, when useMaskImage is true", true}},
         [](const Tintwell& t) {
             EXPECT_FALSE(t.useMaskImage);
             EXPECT_EQ(t.texWidth, 16);
         }},
        {"shader without the target property",
         [](Tintwell& t, engine::Material&) { t.targetTexture = "_PaintTex"; },
         {{L::Error, "Fatal error: Current shader doesn't have a property: '_PaintTex'", true}},
         [](const Tintwell& t) { EXPECT_EQ(t.pixels.size(), t.BufferBytes()); }},
        {"area size without threshold and mask layer",
         [](Tintwell& t, engine::Material&) {
             // useThreshold is set and useMaskLayerOnly is left at its default; the warning is
             // expected all the same.
             t.getAreaSize = true;
             t.useThreshold = true;
         },
         {{L::Warning,
           "getAreaSize is enabled, but both useThreshold or useMaskLayerOnly are not enabled, "
           "getAreaSize might not work",
           true}},
         {}},
        {"empty paint layer mask",
         [](Tintwell& t, engine::Material&) { t.paintLayerMask = 0; },
         {{L::Warning,
           "paintLayerMask is set to 'nothing', assign same layer where the drawing canvas is",
           true}},
         {}},
        {"override width too large",
         [](Tintwell& t, engine::Material&) {
             // The width passes two limits. Validation first brings the field from 9000 down to
             // 8192 and warns with the canvas as context; sizing then cuts the texture to 4096 and
             // logs an error without context. The height of 4 lies on the lower limit and adds no
             // message.
             t.overrideResolution = true;
             t.overrideWidth = 9000;
             t.overrideHeight = 4;
         },
         {{L::Warning, "Invalid overrideWidth:9000", true},
          {L::Error, "overrideWidth or overrideWidth is invalid - clamping to 4 or 4096", false}},
         [](const Tintwell& t) {
             // The field keeps the result of the first limit, while texWidth has the result of
             // both.
             EXPECT_EQ(t.overrideWidth, 8192);
             EXPECT_EQ(t.texWidth, 4096);
         }},
        {"override height negative",
         [](Tintwell& t, engine::Material&) {
             // Validation raises -5 to 1 with a warning, and sizing then raises the texture height
             // from 1 to 4. The second step is silent: a size that is too small is corrected
             // without a log entry, unlike one that is too large.
             t.overrideResolution = true;
             t.overrideWidth = 8;
             t.overrideHeight = -5;
         },
         {{L::Warning, "Invalid overrideHeight:-5", true}},
         [](const Tintwell& t) {
             EXPECT_EQ(t.overrideHeight, 1);
             EXPECT_EQ(t.texHeight, 4);
         }},
        {"scaler with override",
         [](Tintwell& t, engine::Material&) {
             // The override wins over the scaler, which is put back to 1. The warning carries no
             // context object.
             t.overrideResolution = true;
             t.overrideWidth = 8;
             t.overrideHeight = 8;
             t.resolutionScaler = 2;
         },
         {{L::Warning,
           "Cannot use resolutionScaler with OverrideResolution, setting resolutionScaler to "
           "default (1)",
           false}},
         [](const Tintwell& t) { EXPECT_EQ(t.resolutionScaler, 1.0f); }},
        {"image eraser without image",
         [](Tintwell& t, engine::Material&) { t.eraserMode = EraserMode::Default; },
         {{L::Error,
           "eraserMode is set to Default, but there is no texture assigned to _MainTex. Setting "
           "eraseMode to BackgroundColor",
           false}},
         [](const Tintwell& t) { EXPECT_EQ(t.eraserMode, EraserMode::BackgroundColor); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The "no main camera" case takes the tag away, and the camera outlives the cases, so the
        // tag is put back before each start. Otherwise later cases would log the camera error too.
        cameraObject->SetTag(engine::Camera::kMainCameraTag);
        // Capture starts before StartCanvas, because the messages are written while the canvas
        // starts.
        LogCapture log;
        Tintwell& canvas = StartCanvas(c.setup);
        ExpectLog(log, canvas.gameObject(), c.log);
        // Calling an empty std::function would throw, so cases without a check are skipped here.
        if (c.check) c.check(canvas);
        // Removes this case's canvas before the next one starts.
        engine::Engine::Destroy(&canvas.gameObject());
        engine.ProcessDestroys();
    }
}

// The fixture creates the EventSystem object in its constructor, so the test has to remove it, and
// let the removal be processed, before the canvas starts and looks for it.
TEST_F(TintwellTest, MissingEventSystemIsReported) {
    engine::Engine::Destroy(engine::Engine::Find("EventSystem"));
    engine.ProcessDestroys();
    LogCapture log;
    Tintwell& canvas = StartCanvas();
    ExpectLog(
        log, canvas.gameObject(),
        {{LogLevel::Error,
          "GameObject EventSystem is missing from scene, will have problems with the UI", true}});
}

// The size is built in two steps: the window size times the scaler, then the adjustment. Here 64 x
// 40 at 0.5 gives 32 x 20, and the adjustment brings it to 34.5 x 21.5.
TEST_F(TintwellTest, CanvasSizeFollowsScreenScalerAndAdjustment) {
    // Adjustment scaled by 40 / 480: (30, 18) -> (2.5, 1.5).
    Tintwell& canvas = StartCanvas([](Tintwell& t, engine::Material&) {
        t.resolutionScaler = 0.5f;
        t.canvasSizeAdjust = {30, 18};
    });
    EXPECT_EQ(canvas.texWidth, 34);   // 32 + 2.5
    // The fraction is dropped, not rounded: 21.5 becomes 21. The buffer and the texture must use
    // these same whole numbers, or rows would not line up when the bytes are copied.
    EXPECT_EQ(canvas.texHeight, 21);  // 20 + 1.5
    EXPECT_EQ(canvas.pixels.size(), size_t(34 * 21 * 4));
    EXPECT_EQ(canvas.drawingTexture->Width(), 34);
    EXPECT_EQ(canvas.pixelUVs.size(), 20u);
}

// Widths outside the range are moved to its nearest end. 5000 becomes 4096 and is logged, 2
// becomes 4 without a message, and 100 passes unchanged. The height of 6 is in range, so the width
// alone decides whether the error appears.
TEST_F(TintwellTest, OverrideSizeIsClampedTo4To4096) {
    struct Case {
        int width;
        int expected;
        bool logged;
    } cases[] = {{5000, 4096, true}, {2, 4, false}, {100, 100, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        LogCapture log;
        Tintwell& canvas = StartCanvas([&](Tintwell& t, engine::Material&) {
            t.overrideResolution = true;
            t.overrideWidth = c.width;
            t.overrideHeight = 6;
        });
        EXPECT_EQ(canvas.texWidth, c.expected);
        EXPECT_EQ(canvas.texHeight, 6);
        EXPECT_EQ(log.Contains("overrideWidth or overrideWidth is invalid - clamping to 4 or 4096"),
                  c.logged);
        engine::Engine::Destroy(&canvas.gameObject());
        engine.ProcessDestroys();
    }
}

TEST_F(TintwellTest, GridSizeIsWidthOverGridResolution) {
    // The width is 64 and the division is a whole-number one: 64 / 8 is 8, 64 / 5 is 12, and 64 /
    // 128 is 0. A resolution of 0 must give 0 instead of dividing by it. The first element names
    // std::pair, from which the type of the others is deduced.
    for (auto [resolution, expected] : {std::pair{0, 0}, {8, 8}, {128, 0}, {5, 12}}) {
        SCOPED_TRACE(resolution);
        Tintwell& canvas =
            StartCanvas([&](Tintwell& t, engine::Material&) { t.gridResolution = resolution; });
        EXPECT_EQ(canvas.gridSize, expected);
        engine::Engine::Destroy(&canvas.gameObject());
        engine.ProcessDestroys();
    }
}

TEST_F(TintwellTest, StartsClearedAndUploaded) {
    Tintwell& canvas = StartCanvas();
    EXPECT_EQ(testing::PixelsOf(canvas, kWhite).size(), size_t(kScreenW * kScreenH));
    // Start-up must leave the texture with the same bytes as the pixel buffer, not just fill the
    // buffer.
    EXPECT_EQ(Bytes(*canvas.drawingTexture), canvas.pixels);
    EXPECT_TRUE(canvas.drawingTexture->NeedsUpload());
    // The two flags differ in meaning. The bytes are already in the texture, so the canvas has
    // nothing left to copy, while the texture itself still waits to be uploaded.
    EXPECT_FALSE(canvas.textureNeedsUpdate);
    EXPECT_EQ(canvas.drawingTexture->Filter(), engine::FilterMode::Point);
    EXPECT_EQ(canvas.drawingTexture->Wrap(), engine::WrapMode::Clamp);
    EXPECT_EQ(canvas.myRenderer->material->MainTexture(), canvas.drawingTexture);
}

// Follows one undo step through two clears. The first takes a snapshot by default, the second is
// told not to, and a single undo must therefore bring back the painted circle.
TEST_F(TintwellTest, ClearImageTakesOneSnapshotOnlyWhenAsked) {
    Tintwell& canvas = StartCanvas([](Tintwell& t, engine::Material&) { t.undoEnabled = true; });
    ASSERT_TRUE(canvas.undoPixels.empty());
    canvas.SetBrushSize(2);
    canvas.DrawCircle(10, 10);
    const std::vector<uint8_t> painted = canvas.pixels;
    ASSERT_EQ(testing::PixelAt(canvas, 10, 10), kRed);

    canvas.ClearImage();
    // The count of 1 also shows that the circle drawn before took no snapshot of its own.
    ASSERT_EQ(canvas.undoPixels.size(), 1u);
    // The snapshot has to hold the state from before the clear; taken afterwards, it would make
    // undo return a white canvas.
    EXPECT_EQ(canvas.undoPixels.StateBefore(0, canvas.pixels), painted);
    EXPECT_EQ(testing::PixelAt(canvas, 10, 10), kWhite);
    EXPECT_EQ(Bytes(*canvas.drawingTexture), canvas.pixels);

    canvas.ClearImage(false);
    EXPECT_EQ(canvas.undoPixels.size(), 1u);

    // One step goes back past both clears, as the second left no snapshot. Undo must also refresh
    // the texture, or the screen would keep showing the cleared canvas.
    canvas.DoUndo();
    EXPECT_EQ(canvas.pixels, painted);
    EXPECT_EQ(Bytes(*canvas.drawingTexture), painted);
    EXPECT_TRUE(canvas.undoPixels.empty());
}

TEST_F(TintwellTest, AfterSetCanvasImageClearingRestoresThatImage) {
    Tintwell& canvas = StartCanvas([](Tintwell& t, engine::Material&) { t.undoEnabled = true; });
    auto image = engine::Texture2D::Create(8, 6, "saved");
    // 48 is 8 x 6 pixels, stored row by row from the bottom, so index 47 is row 5, column 7. The
    // two odd corners have different values in all channels, so a flipped image or swapped
    // channels would show up in the byte comparison.
    std::vector<Color32> colors(48, kBlue);
    colors[0] = {1, 2, 3, 4};   // bottom left
    colors[47] = {5, 6, 7, 8};  // top right
    image->SetPixels32(colors);
    const std::vector<uint8_t> imageBytes = Bytes(*image);

    // Puts a 64 x 40 snapshot in the list first, so that the later check for an empty list means
    // something. A snapshot of that size could not be restored into an 8 x 6 canvas.
    canvas.GrabUndoBufferNow();
    canvas.SetCanvasImage(image);
    EXPECT_EQ(canvas.texWidth, 8);
    EXPECT_EQ(canvas.texHeight, 6);
    EXPECT_TRUE(canvas.usingClearingImage);
    EXPECT_EQ(canvas.pixels, imageBytes);
    EXPECT_TRUE(canvas.undoPixels.empty());

    canvas.SetPaintColor(kRed);
    canvas.DrawCircle(4, 3);
    ASSERT_EQ(testing::PixelAt(canvas, 4, 3), kRed);
    // Clearing now copies the image back instead of filling with white, so the red circle must
    // vanish and the odd corners must survive.
    canvas.ClearImage();
    EXPECT_EQ(canvas.pixels, imageBytes);
    EXPECT_EQ(Bytes(*canvas.drawingTexture), imageBytes);
    // If a change of size brings a new texture, the material has to be given it, or the screen
    // would go on showing the old one.
    EXPECT_EQ(canvas.myRenderer->material->MainTexture(), canvas.drawingTexture);
}

TEST_F(TintwellTest, DefaultAndAlphaMaterialsRefuseTheMask) {
    // StartCanvas uses the same shader for both, so the material name decides. Neither name is
    // exactly the one in the warning, which means a part of the name is enough for a match.
    for (const char* material : {"CanvasDefaultMaterial", "CanvasWithAlphaSoft"}) {
        SCOPED_TRACE(material);
        LogCapture log;
        // The mask differs from the window in size, so a canvas that still used it would come out
        // as 16 x 10.
        auto mask = SolidTexture(16, 10, {0, 0, 0, 255});
        Tintwell& canvas = StartCanvas(
            [&](Tintwell& t, engine::Material&) {
                t.useMaskImage = true;
                t.useMaskLayerOnly = true;
                t.maskTex = mask;
            },
            material);
        const std::string prefix =
            "CanvasWithAlpha and CanvasDefault materials do not support using MaskImage "
            "(layer). Disabling ";
        // Each refused flag gets a warning of its own, in this order and without context.
        ExpectLog(log, canvas.gameObject(),
                  {{LogLevel::Warning, prefix + "'useMaskImage'", false},
                   {LogLevel::Warning, prefix + "'useMaskLayerOnly'", false}});
        EXPECT_EQ(canvas.maskTex, nullptr);
        EXPECT_FALSE(canvas.useMaskImage);
        EXPECT_FALSE(canvas.useMaskLayerOnly);
        // The material must not keep the texture either, or the shader could still draw the
        // refused mask.
        EXPECT_EQ(canvas.myRenderer->material->GetTexture("_MaskTex"), nullptr);
        // The refused mask leaves the screen size in force, not a 0 x 0 canvas.
        EXPECT_EQ(canvas.texWidth, kScreenW);
        EXPECT_EQ(canvas.texHeight, kScreenH);
        engine::Engine::Destroy(&canvas.gameObject());
        engine.ProcessDestroys();
    }
}

TEST_F(TintwellTest, MaskAtStartGivesTheCanvasItsSize) {
    auto mask = SolidTexture(16, 10, {0, 0, 0, 0});
    // Alpha 1 is the smallest value above zero. The canvas stores it as 255, while the neighbour
    // at (4, 2) with alpha 0 stays 0, so mask pixels are either fully on or fully off.
    mask->SetPixel(3, 2, {0, 0, 0, 1});
    Tintwell& canvas = StartCanvas([&](Tintwell& t, engine::Material&) {
        t.useMaskImage = true;
        t.maskTex = mask;
    });
    EXPECT_EQ(canvas.texWidth, 16);
    EXPECT_EQ(canvas.texHeight, 10);
    EXPECT_EQ(canvas.pixels.size(), size_t(16 * 10 * 4));
    ASSERT_EQ(canvas.maskPixels.size(), size_t(16 * 10 * 4));
    EXPECT_EQ(testing::PixelAt(canvas.maskPixels, 16, 3, 2), (Color32{0, 0, 0, 255}));
    EXPECT_EQ(testing::PixelAt(canvas.maskPixels, 16, 4, 2), (Color32{0, 0, 0, 0}));
    EXPECT_EQ(canvas.myRenderer->material->GetTexture("_MaskTex"), mask);
}

TEST_F(TintwellTest, MaskOfAnotherSizeResizesTheCanvasBuffers) {
    Tintwell& canvas = StartCanvas([](Tintwell& t, engine::Material&) {
        // Undo, lock area and grid are switched on so that what depends on the canvas size is in
        // use before the size changes.
        t.undoEnabled = true;
        t.useLockArea = true;
        t.gridResolution = 4;
    });
    // A snapshot of the 64 x 40 canvas, which must be gone after the resize because its bytes do
    // not fit the new buffers.
    canvas.GrabUndoBufferNow();
    auto mask = SolidTexture(16, 10, {0, 0, 0, 255});
    LogCapture log;
    canvas.SetMaskImage(mask);
    ExpectLog(log, canvas.gameObject(),
              {{LogLevel::Warning,
                "Mask image 16x10 does not match the canvas 64x40, resizing the canvas to the "
                "mask",
                false}});
    const size_t bytes = 16 * 10 * 4;
    EXPECT_EQ(canvas.texWidth, 16);
    EXPECT_EQ(canvas.texHeight, 10);
    EXPECT_EQ(canvas.pixels.size(), bytes);
    EXPECT_EQ(canvas.maskPixels.size(), bytes);
    EXPECT_EQ(canvas.lockMaskPixels.size(), bytes);
    EXPECT_EQ(canvas.drawingTexture->Width(), 16);
    EXPECT_EQ(canvas.drawingTexture->Height(), 10);
    // Worked out again from the new width: 16 / 4 is 4, where the old width gave 64 / 4 = 16.
    EXPECT_EQ(canvas.gridSize, 4);
    EXPECT_TRUE(canvas.undoPixels.empty());
    EXPECT_EQ(testing::PixelsOf(canvas, kWhite).size(), 160u);
    // Painting and filling work on the new size.
    canvas.CallFloodFill(15, 9);
    // (15, 9) is the last pixel of the 16 x 10 canvas, so the brush reaches over two edges and has
    // to be cut off there.
    canvas.DrawCircle(15, 9);
    EXPECT_EQ(testing::PixelAt(canvas, 15, 9), kRed);
}

// The reverse of the mask test above: when a mask is in use, its size stands and a new canvas
// image is scaled to it, here from 16 x 8 to 8 x 4. Resizing the canvas instead would leave the
// mask buffer out of step with the pixels.
TEST_F(TintwellTest, CanvasImageOfAnotherSizeIsScaledToTheMask) {
    auto mask = SolidTexture(8, 4, {0, 0, 0, 0});
    Tintwell& canvas = StartCanvas([&](Tintwell& t, engine::Material&) {
        t.useMaskImage = true;
        t.maskTex = mask;
    });
    LogCapture log;
    canvas.SetCanvasImage(SolidTexture(16, 8, kBlue));
    EXPECT_TRUE(log.Contains(
        "Canvas image 16x8 does not match the mask image 8x4, scaling it to the mask size"));
    EXPECT_EQ(canvas.texWidth, 8);
    EXPECT_EQ(canvas.texHeight, 4);
    EXPECT_EQ(canvas.maskPixels.size(), canvas.BufferBytes());
    // The image kept for clearing must be scaled too, since a clear copies it over the pixel
    // buffer.
    EXPECT_EQ(canvas.clearPixels.size(), canvas.BufferBytes());
    // A single colour stays the same however the scaling mixes neighbours, so all 8 x 4 = 32
    // pixels must be exactly blue.
    EXPECT_EQ(testing::PixelsOf(canvas, kBlue).size(), 32u);
}

TEST_F(TintwellTest, ExportedTextureHasRowZeroAtTheBottom) {
    Tintwell& canvas = StartCanvas();
    // No colour is set before this point; a fresh canvas paints in red.
    canvas.DrawPoint(0, 0);
    canvas.SetPaintColor(kBlue);
    canvas.DrawPoint(kScreenW - 1, kScreenH - 1);
    engine::TextureHandle exported = canvas.GetCanvasAsTexture();
    ASSERT_EQ(exported->Width(), kScreenW);
    ASSERT_EQ(exported->Height(), kScreenH);
    EXPECT_EQ(Bytes(*exported), canvas.pixels);
    EXPECT_EQ(exported->GetPixel32(0, 0), kRed);
    // The top left corner was never painted. If the export were flipped upside down, the red point
    // would turn up here.
    EXPECT_EQ(exported->GetPixel32(0, kScreenH - 1), kWhite);
    EXPECT_EQ(exported->GetPixel32(kScreenW - 1, kScreenH - 1), kBlue);
    // The caller gets a separate texture, so later strokes on the canvas do not reach the exported
    // one.
    EXPECT_NE(exported, canvas.drawingTexture);
}

TEST_F(TintwellTest, ExportAtAnotherScaleStaysInsideTheBuffers) {
    // The canvas is 128 x 80 but the export comes out at the window's 64 x 40, so each exported
    // pixel stands for two canvas pixels in each direction.
    Tintwell& canvas = StartCanvas([](Tintwell& t, engine::Material&) { t.resolutionScaler = 2; });
    ASSERT_EQ(canvas.texWidth, 128);
    // Left half red, right half blue.
    for (int y = 0; y < canvas.texHeight; ++y)
        for (int x = 0; x < canvas.texWidth; ++x) {
            canvas.SetPaintColor(x < 64 ? kRed : kBlue);
            canvas.DrawPoint(x, y);
        }
    LogCapture log;
    engine::TextureHandle exported = canvas.GetCanvasAsTexture();
    EXPECT_TRUE(log.Entries().empty());
    ASSERT_EQ(exported->Width(), 64);
    ASSERT_EQ(exported->Height(), 40);
    EXPECT_EQ(exported->GetPixel32(0, 0), kRed);
    // Columns 30 and 33 come from about columns 60 and 66, clear of the seam at 64, where scaling
    // may mix red and blue.
    EXPECT_EQ(exported->GetPixel32(30, 39), kRed);
    EXPECT_EQ(exported->GetPixel32(33, 20), kBlue);
    EXPECT_EQ(exported->GetPixel32(63, 39), kBlue);
}

TEST_F(TintwellTest, QuadCoversTheViewAndTheBottomLeftRayHitsPixelZero) {
    Tintwell& canvas = StartCanvas();
    const engine::Mesh& mesh = *canvas.GetComponent<engine::MeshFilter>()->sharedMesh;
    ASSERT_EQ(mesh.vertices.size(), 4u);
    // The corners run bottom left, top left, top right, bottom right. The order must match the
    // vertices, or the image would appear turned or mirrored and rays would hit the wrong pixels.
    EXPECT_EQ(mesh.uv, (std::vector<engine::Vector2>{{0, 0}, {0, 1}, {1, 1}, {1, 0}}));
    EXPECT_EQ(mesh.triangles, (std::vector<int>{0, 1, 2, 0, 2, 3}));
    // 64 x 40 pixels at 4 per unit: x from -8 to 8, y from -5 to 5, z 0.01.
    EXPECT_NEAR(mesh.vertices[0].x, -8, 1e-4);
    EXPECT_NEAR(mesh.vertices[0].y, -5, 1e-4);
    EXPECT_NEAR(mesh.vertices[2].x, 8, 1e-4);
    EXPECT_NEAR(mesh.vertices[2].y, 5, 1e-4);
    EXPECT_NEAR(mesh.vertices[0].z, 0.01, 1e-4);
    // The rays below can hit nothing without a collider.
    ASSERT_NE(canvas.GetComponent<engine::MeshCollider>(), nullptr);

    // The canvas is as large as the window, so the centre of a screen pixel such as (10.5, 30.5)
    // must lead to canvas pixel (10, 30).
    struct Case {
        engine::Vector3 screen;
        std::pair<int, int> pixel;
    } cases[] = {
        {{0.5f, 0.5f, 0}, {0, 0}}, {{63.5f, 39.5f, 0}, {63, 39}}, {{10.5f, 30.5f, 0}, {10, 30}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen.x);
        engine::RaycastHit hit;
        ASSERT_TRUE(engine::Physics::Raycast(camera->ScreenPointToRay(c.screen), hit,
                                             std::numeric_limits<float>::infinity(),
                                             canvas.paintLayerMask));
        EXPECT_EQ(canvas.PixelFromUV(hit.textureCoord), c.pixel);
    }
    // The far edge of the quad belongs to the last pixel, not one past it.
    EXPECT_EQ(canvas.PixelFromUV({1, 1}), (std::pair{63, 39}));
    // -0.1 times 64 is -6.4, which is held at 0 so that it cannot become a negative index.
    EXPECT_EQ(canvas.PixelFromUV({-0.1f, 0}), (std::pair{0, 0}));
}

// One pixel is 16 / 64 = 0.25 units wide and the centre is taken off: pixel (48, 30) gives 48 x
// 0.25 - 8 = 4 and 30 x 0.25 - 5 = 2.5. The result is the pixel's lower left corner, not its
// middle.
TEST_F(TintwellTest, PixelToWorldIsRelativeToTheCanvasCentre) {
    Tintwell& canvas = StartCanvas();
    // World bounds 16 x 10 units.
    EXPECT_EQ(canvas.PixelToWorld(0, 0), (engine::Vector3{-8, -5, 0}));
    EXPECT_EQ(canvas.PixelToWorld(32, 20), (engine::Vector3{0, 0, 0}));
    EXPECT_EQ(canvas.PixelToWorld(48, 30), (engine::Vector3{4, 2.5f, 0}));
}

// Fitted to a part of the screen (letterboxed), rays, world points and the
// screenshot follow the quad: its corners are the canvas's corners, the screen
// round it is off the canvas, and what lies past the window is not read.
TEST_F(TintwellTest, ShownOnAScreenRectHitsWorldPointsAndScreenshotFollow) {
    Tintwell& canvas = StartCanvas();
    canvas.ShowOnScreenRect({16, 8, 32, 20});  // screen 16..48 x 8..28 of 64 x 40
    // The canvas is shown at half size, so canvas pixels are twice the distance from the rect's
    // corner: (47.75 - 16) x 2 = 63.5 gives column 63. The two misses lie left of the rect and
    // above it.
    struct Case {
        engine::Vector3 screen;
        bool hits;
        std::pair<int, int> pixel;
    } cases[] = {
        {{16.25f, 8.25f, 0}, true, {0, 0}}, {{47.75f, 27.75f, 0}, true, {63, 39}},
        {{32, 18, 0}, true, {32, 20}},      {{10, 10, 0}, false, {}},
        {{40, 32, 0}, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(std::pair{c.screen.x, c.screen.y}));
        engine::RaycastHit hit;
        const bool hits =
            engine::Physics::Raycast(camera->ScreenPointToRay(c.screen), hit,
                                     std::numeric_limits<float>::infinity(), canvas.paintLayerMask);
        // Stops here on a mismatch; the hit's coordinates are read for a ray that did hit, and not
        // otherwise.
        ASSERT_EQ(hits, c.hits);
        if (hits) {
            EXPECT_EQ(canvas.PixelFromUV(hit.textureCoord), c.pixel);
        }
    }
    // 4 screen pixels a unit, the screen's middle at the origin.
    EXPECT_EQ(canvas.PixelToWorld(0, 0), (engine::Vector3{-4, -3, 0}));
    // Canvas pixel (32, 20) is at screen (32, 18), which is 2 screen pixels below the middle and
    // so 0.5 units down.
    EXPECT_EQ(canvas.PixelToWorld(32, 20), (engine::Vector3{0, -0.5f, 0}));
    // The screenshot is the quad's part inside the window.
    EXPECT_EQ(canvas.GetScreenshot()->Width(), 32);
    // This rect runs from -16 to 80 across a window of 64, so the screenshot is cut to 0 to 64,
    // while its height of 20 lies fully inside.
    canvas.ShowOnScreenRect({-16, 8, 96, 20});
    const engine::TextureHandle wider = canvas.GetScreenshot();
    ASSERT_NE(wider, nullptr);
    EXPECT_EQ(wider->Width(), 64);
    EXPECT_EQ(wider->Height(), 20);
}

TEST_F(TintwellTest, ReferenceAreaNeedsExactlyOneUiCanvas) {
    struct Case {
        const char* name;
        int canvases;  // UI canvases above the area, outermost scaled by 2
        std::vector<std::string> errors;
        float left;  // world x of corner 0
    } cases[] = {
        {"none", 0, {"Canvas not found from ReferenceArea parent"}, -8},
        {"one", 1, {}, -6},
        {"two",
         2,
         {"More than 1 Canvas was found from ReferenceArea parent, can cause problems"},
         -7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::SceneObject& root = engine::Engine::CreateObject("UI");
        engine::SceneObject* parent = &root;
        for (int i = 0; i < c.canvases; ++i) {
            // The root itself carries the first canvas, and further ones are nested below it. The
            // scaler goes on the first alone, which lets the expected position show whose scale
            // was used.
            engine::SceneObject& object =
                i == 0 ? root : engine::Engine::CreateObject("Inner canvas");
            if (i > 0) object.SetParent(parent);
            object.AddComponent<engine::Canvas>();
            if (i == 0) {
                auto& scaler = object.AddComponent<engine::CanvasScaler>();
                scaler.scaling.mode = engine::CanvasScaleMode::ConstantPixelSize;
                scaler.scaling.scaleFactor = 2;
            }
            // After the loop this is the innermost canvas object, or the bare root if there are
            // none, and the area is placed beneath it.
            parent = &object;
        }
        engine::SceneObject& area = engine::Engine::CreateObject("Area");
        area.SetParent(parent);
        auto& rect = engine::RectTransform::Of(area);
        rect.SetOffsetMin({4, 0});
        rect.SetOffsetMax({-4, 0});
        LogCapture log;
        Tintwell& canvas =
            StartCanvas([&](Tintwell& t, engine::Material&) { t.referenceArea = &area; });
        // Looks at errors alone, so warnings from the start do not affect the comparison.
        EXPECT_EQ(log.Messages(LogLevel::Error), c.errors);
        const engine::Mesh& mesh = *canvas.GetComponent<engine::MeshFilter>()->sharedMesh;
        // Offset 4 at the nearest canvas's scale: 8 px (2 units) or 4 px (1 unit).
        EXPECT_NEAR(mesh.vertices[0].x, c.left, 1e-4);
        engine::Engine::Destroy(&canvas.gameObject());
        engine::Engine::Destroy(&root);
        engine.ProcessDestroys();
    }
}

TEST_F(TintwellTest, SizeAndColourRestyleTheLinePreview) {
    engine::SceneObject& marker = engine::Engine::CreateObject("Marker");
    marker.AddComponent<engine::SpriteRenderer>();
    marker.SetActive(false);
    Tintwell& canvas = StartCanvas([&](Tintwell& t, engine::Material&) {
        // Added during setup, while the object is inactive, so that the canvas can find the line
        // renderer when it starts.
        t.gameObject().AddComponent<engine::LineRenderer>();
        t.previewLineCircle = &marker;
    });
    ASSERT_TRUE(canvas.lineRenderer);
    ASSERT_TRUE(canvas.previewLineCircleStart);
    ASSERT_TRUE(canvas.previewLineCircleEnd);
    // The marker serves as a pattern for two separate objects, as the ends of a line must be
    // placed independently.
    EXPECT_NE(canvas.previewLineCircleStart.get(), canvas.previewLineCircleEnd.get());
    // Until a line is drawn, the preview is parked far outside the view.
    EXPECT_EQ(canvas.lineRenderer->GetPosition(1), (engine::Vector3{99999, 99999, 99999}));
    EXPECT_EQ(canvas.previewLineCircleEnd->transform().localPosition,
              (engine::Vector3{99999, 99999, 99999}));

    canvas.SetBrushSize(10);
    canvas.SetPaintColor({0, 255, 0, 255});
    EXPECT_EQ(canvas.lineRenderer->startWidth, 20);
    EXPECT_EQ(canvas.lineRenderer->endColor, (engine::Color{0, 1, 0, 1}));
    EXPECT_EQ(canvas.previewLineCircleStart->transform().localScale, (engine::Vector3{8, 8, 8}));
    EXPECT_EQ(canvas.previewLineCircleEnd->GetComponent<engine::SpriteRenderer>()->color,
              (engine::Color{0, 1, 0, 1}));
}

TEST_F(TintwellTest, AreaMeasurementRaisesTheEventAtTheSeedsWorldPoint) {
    // The mask sets the canvas to 8 x 4 and, with alpha 0 throughout, has no borders to stop the
    // fill.
    auto mask = SolidTexture(8, 4, {0, 0, 0, 0});
    Tintwell& canvas = StartCanvas([&](Tintwell& t, engine::Material&) {
        t.useMaskImage = true;
        t.maskTex = mask;
        t.useLockArea = true;
    });
    canvas.DrawPoint(0, 0);
    canvas.DrawPoint(1, 0);
    std::vector<std::tuple<int, int, float, engine::Vector3>> raised;
    canvas.AreaPaintedEvent.Add([&](int full, int filled, float share, engine::Vector3 point) {
        raised.emplace_back(full, filled, share, point);
    });
    // The last argument decides whether the event is raised; with false the handler must stay
    // silent.
    canvas.LockAreaFillWithThresholdMaskOnlyGetArea(4, 2, false);
    EXPECT_TRUE(raised.empty());
    canvas.LockAreaFillWithThresholdMaskOnlyGetArea(4, 2, true);
    ASSERT_EQ(raised.size(), 1u);
    // Whole canvas is one region; 2 of 32 pixels are red; bounds 16 x 10 units.
    EXPECT_EQ(raised[0], (std::tuple{32, 2, 6.25f, engine::Vector3{0, 0, 0}}));
}

TEST_F(TintwellTest, UploadsOnlyWhenChangedAndThrottledWithoutRealTime) {
    Tintwell& canvas = StartCanvas([](Tintwell& t, engine::Material&) {
        t.realTimeTexUpdate = false;
        t.textureUpdateSpeed = 0.1f;
    });
    // Advances the game clock by 0.02 seconds without input; a pending upload happens within such
    // a frame, if its time has come.
    auto frame = [&] {
        engine.BeginFrame(0.02, {});
        engine.EndFrame();
    };
    // Nothing is pending in this frame, so no upload takes place and the next allowed time stays
    // at 0.
    frame();
    canvas.DrawPoint(1, 1);
    canvas.textureNeedsUpdate = true;
    frame();  // game time 0.04 > 0: uploads, next allowed after 0.14
    EXPECT_FALSE(canvas.textureNeedsUpdate);
    EXPECT_EQ(Bytes(*canvas.drawingTexture), canvas.pixels);
    canvas.DrawPoint(2, 2);
    canvas.textureNeedsUpdate = true;
    frame();
    // At 0.06 the wait is not over, so the change must stay pending rather than be dropped.
    EXPECT_TRUE(canvas.textureNeedsUpdate);
    EXPECT_NE(Bytes(*canvas.drawingTexture), canvas.pixels);
    // Five more frames take the clock from 0.06 to 0.16, past the limit of 0.14, and the pending
    // change must go out without being requested again.
    for (int k = 0; k < 5; ++k) frame();
    EXPECT_FALSE(canvas.textureNeedsUpdate);
    EXPECT_EQ(Bytes(*canvas.drawingTexture), canvas.pixels);
}

TEST_F(TintwellTest, HideAndShowSwitchTheUserInterface) {
    engine::SceneObject& ui = engine::Engine::CreateObject("UI");
    Tintwell& canvas = StartCanvas([&](Tintwell& t, engine::Material&) { t.userInterface = &ui; });
    canvas.HideUI();
    // The flag and the object's active state must change together, in both directions.
    EXPECT_FALSE(canvas.isUIVisible);
    EXPECT_FALSE(ui.activeSelf());
    canvas.ShowUI();
    EXPECT_TRUE(canvas.isUIVisible);
    EXPECT_TRUE(ui.activeSelf());
}

}  // namespace
}  // namespace gravlin_Tintwell
