/*
 * Runs the paint canvas as a scene component: it settles the canvas size, allocates the buffers,
 * builds the sheet they are shown on and offers the drawing tools as methods. OnCreate validates
 * the settings first, because that step switches off options the initialisation reads. Most tools
 * forward to free functions that take this object as their model and change its pixels; ShowPixels
 * then composes those into drawingTexture, which the material displays. The pixel, clearing, mask
 * and lock buffers share the size texWidth x texHeight, so a change of size has to go through
 * InitializeEverything or ResizeCanvasTo.
 */
#include "canvas/Tintwell.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <span>

#include "canvas/BrushSettings.h"
#include "canvas/ClearImage.h"
#include "canvas/Eraser.h"
#include "canvas/FloodFill.h"
#include "canvas/Lines.h"
#include "canvas/LockArea.h"
#include "canvas/MaskImage.h"
#include "canvas/PatternBrush.h"
#include "canvas/ReferenceArea.h"
#include "canvas/RoundBrush.h"
#include "canvas/ShownCanvas.h"
#include "canvas/StampBrush.h"
#include "canvas/Undo.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/MeshCollider.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SpriteRenderer.h"

namespace gravlin_Tintwell {

using engine::Log;

namespace {

// A far-off spot where the line preview is parked, so that it is out of sight without being
// disabled.
constexpr engine::Vector3 kHiddenPosition{99999, 99999, 99999};

std::string SizeText(int w, int h) {
    return std::to_string(w) + "x" + std::to_string(h);
}

// A missing texture becomes an empty buffer instead of being left out, so an index such as
// selectedBrush keeps pointing at the same entry. Loading that entry is then refused as an empty
// image.
std::vector<PixelBuffer> PixelBuffersFrom(const std::vector<engine::TextureHandle>& textures) {
    std::vector<PixelBuffer> out;
    out.reserve(textures.size());
    for (const auto& t : textures) out.push_back(t ? PixelBufferFrom(*t) : PixelBuffer{});
    return out;
}

// Bilinear copy of a buffer-layout image at another size.
std::vector<uint8_t> ResampledBytes(const std::vector<uint8_t>& bytes, int w, int h, int newW,
                                    int newH) {
    // The bytes must fit w x h. The result is copied out, so it does not depend on the temporary
    // textures.
    engine::Texture2D source(w, h);
    source.LoadRawTextureData(bytes);
    engine::TextureHandle scaled = engine::Resampled(source, newW, newH);
    return {scaled->RawData().begin(), scaled->RawData().end()};
}

}  // namespace

// When the texture's readable bytes do not have the expected size, the buffer keeps the texture's
// dimensions and the contents its constructor gave it.
PixelBuffer PixelBufferFrom(const engine::Texture2D& texture) {
    PixelBuffer buffer(texture.Width(), texture.Height());
    const std::span<const uint8_t> bytes = texture.ReadableData();
    if (bytes.size() == buffer.bytes.size() && !bytes.empty())
        std::memcpy(buffer.bytes.data(), bytes.data(), bytes.size());
    return buffer;
}

// --- start-up -----------------------------------------------------------------

void Tintwell::OnCreate() {
    // The camera and renderer come first: StartupValidation reports a missing camera and reaches
    // the material through myRenderer.
    cam = engine::Camera::main();
    myRenderer = GetComponent<engine::MeshRenderer>();
    engine::SceneObject* events = engine::Engine::Find("EventSystem");
    if (!events) {
        Log::Error("GameObject EventSystem is missing from scene, will have problems with the UI",
                   &gameObject());
    } else {
        // Takes the first component on the object, whatever its type, and null when the object has
        // none.
        eventSystem = events->components().empty() ? nullptr : events->components().front().get();
    }
    StartupValidation();
    InitializeEverything();
}

// Null without a renderer or without a material on it, so callers test the result before use.
engine::Material* Tintwell::CanvasMaterial() const {
    return myRenderer && myRenderer->material ? myRenderer->material.get() : nullptr;
}

// Problems are logged and start-up goes on. Where an option lacks what it needs, the option itself
// is switched off or corrected here, so later code can rely on the flag alone.
void Tintwell::StartupValidation() {
    const engine::SceneObject* self = &gameObject();
    if (!cam)
        Log::Error("MainCamera not founded, you must have 1 camera active & tagged as MainCamera",
                   self);
    if (!userInterface && hideUIWhilePainting) {
        Log::Warning("UI Canvas / userInterface not assigned - disabling hideUIWhilePainting",
                     self);
        hideUIWhilePainting = false;
    }
    if (useCustomBrushes && customBrushes.empty()) {
        Log::Warning(
            "useCustomBrushes is enabled, but no custombrushes assigned to array, disabling "
            "customBrushes",
            self);
        useCustomBrushes = false;
    }
    if (useCustomPatterns && customPatterns.empty()) {
        Log::Warning(
            "useCustomPatterns is enabled, but no customPatterns assigned to array, disabling "
            "useCustomPatterns",
            self);
        useCustomPatterns = false;
    }
    if (useMaskImage && !maskTex) {
        Log::Warning("maskImage is not assigned. Setting 'useMaskImage' to false", self);
        if (overrideResolution)
            Log::Warning("overrideResolution cannot be used, when useMaskImage is true", self);
        useMaskImage = false;
    }
    engine::Material* material = CanvasMaterial();
    if (!material || !material->HasProperty(targetTexture))
        Log::Error("Fatal error: Current shader doesn't have a property: '" + targetTexture + "'",
                   self);
    if (getAreaSize && !(useThreshold && useMaskLayerOnly))
        Log::Warning(
            "getAreaSize is enabled, but both useThreshold or useMaskLayerOnly are not enabled, "
            "getAreaSize might not work",
            self);
    if (paintLayerMask == 0)
        Log::Warning(
            "paintLayerMask is set to 'nothing', assign same layer where the drawing canvas is",
            self);
    // A first limit only: InitializeEverything later clamps to 4 to 4096. A width of 9000 becomes
    // 8192 here and 4096 there; a width of 0 passes here and ends as 4.
    if (overrideResolution && (overrideWidth < 0 || overrideWidth > 8192)) {
        Log::Warning("Invalid overrideWidth:" + std::to_string(overrideWidth), self);
        overrideWidth = std::clamp(overrideWidth, 1, 8192);
    }
    if (overrideResolution && (overrideHeight < 0 || overrideHeight > 8192)) {
        Log::Warning("Invalid overrideHeight:" + std::to_string(overrideHeight), self);
        overrideHeight = std::clamp(overrideHeight, 1, 8192);
    }
    // The scaler also divides the export size and the preview width. With an override of 1024 and
    // a scaler of 0.5, GetCanvasAsTexture would return an image 2048 wide.
    if (overrideResolution && resolutionScaler != 1.0f) {
        Log::Warning(
            "Cannot use resolutionScaler with OverrideResolution, setting resolutionScaler to "
            "default (1)");
        resolutionScaler = 1.0f;
    }
    // The default eraser needs an image to bring back. A missing material counts as a missing
    // image, and the short circuit keeps GetTexture from being called on null.
    if ((!material || !material->GetTexture(targetTexture)) && eraserMode == EraserMode::Default) {
        Log::Error("eraserMode is set to Default, but there is no texture assigned to " +
                   targetTexture + ". Setting eraseMode to BackgroundColor");
        eraserMode = EraserMode::BackgroundColor;
    }
}

// Usable with a part of the preview missing: a null line or marker is skipped.
void Tintwell::ParkLinePreview() {
    if (lineRenderer) {
        lineRenderer->SetPosition(0, kHiddenPosition);
        lineRenderer->SetPosition(1, kHiddenPosition);
    }
    for (auto* marker : {&previewLineCircleStart, &previewLineCircleEnd})
        if (*marker) (*marker)->transform().localPosition = kHiddenPosition;
}

// Runs at start-up and again from SetCanvasImage, so it has to cope with objects and buffers left
// by an earlier run. The order is preview, brush values, sheet, canvas size, buffers, and last the
// first fill.
void Tintwell::InitializeEverything() {
    // Tells SetMaskImage to take over the mask's size without resizing the canvas, since the
    // buffers are allocated further down.
    initializing_ = true;
    if (auto* line = GetComponent<engine::LineRenderer>()) {
        lineRenderer = line;
        ParkLinePreview();
    }
    if (previewLineCircle) {
        // Markers from an earlier run are kept, so a second run does not add another pair to the
        // scene.
        for (auto* marker : {&previewLineCircleStart, &previewLineCircleEnd})
            if (!*marker) *marker = &engine::Engine::Instantiate(*previewLineCircle);
        ParkLinePreview();
    }
    UpdateLineModePreviewObjects();

    // Values derived from the brush settings. A brushSize of 24 gives 48, 576 and 2304.
    brushSizeX1 = brushSize * 2;
    brushSizeXbrushSize = brushSize * brushSize;
    brushSizeX4 = brushSizeXbrushSize * 4;
    // The factor works out as alpha / 255 * strength: strength 0.5 gives 510, and alpha 255 / 510
    // = 0.5. A strength of 0 gives infinity and so a factor of 0.
    brushAlphaStrengthVal = 255.0f / brushAlphaStrength;
    alphaLerpVal = float(paintColor.a) / brushAlphaStrengthVal;
    UpdateLineModePreviewObjects();

    const float screenW = float(engine::Engine::Current().windowWidth());
    const float screenH = float(engine::Engine::Current().windowHeight());
    canvasSizeAdjust = canvasSizeAdjust * (scaleAdjust * screenH * 0.0020833334f);
    pixelUVs.assign(20, {});
    pixelUVOlds.assign(20, {});

    if (createCanvasMesh) {
        CreateFullScreenQuad();
    } else {
        if (connectBrushStokes)
            Log::Warning(
                "Custom mesh used, but connectBrushStokes is enabled, it can cause problems on "
                "the mesh borders wrapping");
        if (!GetComponent<engine::MeshCollider>())
            Log::Error("MeshCollider is missing, won't be able to raycast to canvas object");
        auto* filter = GetComponent<engine::MeshFilter>();
        if (!filter || !filter->sharedMesh)
            Log::Warning("Mesh or MeshFilter is missing, won't be able to see the canvas object");
    }

    // Sets texWidth and texHeight from the mask, but clears useMaskImage when the material is one
    // it refuses. That is why the flag is tested afresh below instead of using an else.
    if (useMaskImage) SetMaskImage(maskTex);
    // A refused mask falls back to the other size rules instead of leaving the
    // canvas at whatever size it had (0 x 0 at the first start).
    if (!useMaskImage) {
        if (overrideResolution) {
            if (overrideHeight < 0 || overrideHeight > 4096 || overrideWidth < 0 ||
                overrideWidth > 4096)
                Log::Error("overrideWidth or overrideWidth is invalid - clamping to 4 or 4096");
            texWidth = std::clamp(overrideWidth, 4, 4096);
            texHeight = std::clamp(overrideHeight, 4, 4096);
        } else {
            // The fraction is cut off: a scaler of 0.5 on a window 1281 wide, with no adjustment,
            // gives 640.
            texWidth = int(resolutionScaler * screenW + canvasSizeAdjust.x);
            texHeight = int(resolutionScaler * screenH + canvasSizeAdjust.y);
        }
    }

    engine::Material* material = CanvasMaterial();
    engine::TextureHandle materialImage = material && material->HasProperty(targetTexture)
                                              ? material->GetTexture(targetTexture)
                                              : nullptr;
    if (materialImage || usingClearingImage) {
        usingClearingImage = true;
        if (overrideResolution)
            Log::Warning(
                "overrideResolution is not used, when canvas texture is assiged to material, we "
                "need to use the texture size");
        if (materialImage && useMaskImage && maskTex &&
            (materialImage->Width() != texWidth || materialImage->Height() != texHeight)) {
            // The mask defines the page; an image of another size is scaled onto it so
            // that every buffer keeps one size.
            Log::Warning("Canvas image " +
                         SizeText(materialImage->Width(), materialImage->Height()) +
                         " does not match the mask image " + SizeText(texWidth, texHeight) +
                         ", scaling it to the mask size");
            // The scaled copy also goes back onto the material, because ReadClearingImage fetches
            // the image from there and not from this variable.
            materialImage = engine::Resampled(*materialImage, texWidth, texHeight);
            material->SetTexture(targetTexture, materialImage);
        }
        if (materialImage) {
            // The image's own size wins over the size chosen above; after scaling to a mask the
            // two are equal.
            texWidth = materialImage->Width();
            texHeight = materialImage->Height();
        }
        // The order is fixed. ReadClearingImage loads into the new drawingTexture, and it must
        // read the material's image before ShowDrawingTexture puts the drawing texture in its
        // place.
        NewDrawingTexture();
        ReadClearingImage();
    } else {
        NewDrawingTexture();
    }
    ShowDrawingTexture();
    lockMaskPixels.clear();
    // Zero means locked: the stamp writer needs a 1 in the mask, so with useLockArea on it paints
    // nothing until an area has been opened.
    if (useLockArea) lockMaskPixels.assign(BufferBytes(), 0);
    if (!customPatterns.empty()) ReadCurrentCustomPattern();
    // A resolution of 0 would divide by zero and gives grid size 0 instead; a canvas 1024 wide
    // with resolution 128 gives 8.
    gridSize = gridResolution == 0 ? 0 : texWidth / gridResolution;
    // Comes after the size is final, because the stamp's placement limits are computed from
    // texWidth and texHeight. In other draw modes the stamp fields stay as they are.
    if (useCustomBrushes && drawMode == DrawMode::CustomBrush) ReadCurrentCustomBrush();
    if (debugMode) Log::Info("Texture resolution:" + SizeText(texWidth, texHeight));
    if (undoEnabled) undoPixels.clear();
    initializing_ = false;
    // Fills the new buffer and shows it without recording an undo step, so the history starts out
    // empty.
    ClearImage(false);
}

// Expects texWidth and texHeight to be set. The new texture holds nothing of the canvas yet, so
// every tile is marked to be written at the next update.
void Tintwell::NewDrawingTexture() {
    drawingTexture = engine::Texture2D::Create(texWidth, texHeight, name() + " canvas");
    pixels.assign(BufferBytes(), 0);
    changedTiles.MarkAll();
}

// Replaces the image on the material, so anything that still needs the original image has to read
// it before this call.
void Tintwell::ShowDrawingTexture() {
    engine::Material* material = CanvasMaterial();
    if (material && material->HasProperty(targetTexture))
        material->SetTexture(targetTexture, drawingTexture);
    // The drawing texture shows the line art laid over the paint already
    // (ShowPixels): the renderer must not lay it over once more.
    if (material) material->ownerComposes = true;
    drawingTexture->SetFilter(filterMode);
    // Clamping keeps filtering at a border from mixing in colour from the opposite edge.
    drawingTexture->SetWrap(engine::WrapMode::Clamp);
}

// Turns the reference area's offsets into window corners. The caller has checked referenceArea; on
// failure corners stays untouched and the caller uses the camera's size.
bool Tintwell::ResolveReferenceArea(std::vector<engine::Vector2>& corners) {
    const std::optional<ReferenceAreaInfo> info = ReadReferenceArea(*referenceArea);
    if (!info || info->canvasScaleFactors.empty()) {
        Log::Error("Canvas not found from ReferenceArea parent", &gameObject());
        return false;
    }
    if (info->canvasScaleFactors.size() > 1)
        Log::Error("More than 1 Canvas was found from ReferenceArea parent, can cause problems",
                   &gameObject());
    const float s = canvasScaleFactor = info->canvasScaleFactors.front();
    const float W = float(engine::Engine::Current().windowWidth());
    const float H = float(engine::Engine::Current().windowHeight());
    const engine::Vector2 lo = info->offsetMin, hi = info->offsetMax;
    // offsetMin counts from the lower left of the window and offsetMax from the upper right, hence
    // the added W and H. With scale 2, offsets (10, 20) and (-10, -20) and a window of 800 x 600,
    // the area runs from (20, 40) to (780, 560).
    corners = {{lo.x * s, lo.y * s},
               {lo.x * s, hi.y * s + H},
               {hi.x * s + W, hi.y * s + H},
               {hi.x * s + W, lo.y * s}};
    return true;
}

void Tintwell::CreateFullScreenQuad() {
    // Forgets the last rectangle, so the next ShowOnScreenRect rebuilds the sheet even when it is
    // handed the same one again.
    shownOnScreenRect_.reset();
    if (!cam) {
        QuadMesh().Clear();  // reported by StartupValidation
        return;
    }
    std::vector<engine::Vector2> corners;
    if (!referenceArea || !ResolveReferenceArea(corners)) {
        const float pw = float(cam->pixelWidth()), ph = float(cam->pixelHeight());
        const engine::Vector2 a = canvasSizeAdjust;
        corners = {{0, a.y}, {0, a.y + ph}, {a.x + pw, a.y + ph}, {a.x + pw, a.y}};
    }
    BuildQuad(corners);
}

// Places the sheet over a part of the window. The rectangle's (x, y) corner gets uv (0, 0), where
// the first row of the buffer begins.
void Tintwell::ShowOnScreenRect(const engine::Rect& screen) {
    if (!cam || shownOnScreenRect_ == screen) return;  // called every frame
    shownOnScreenRect_ = screen;
    BuildQuad({{screen.x, screen.y},
               {screen.x, screen.y + screen.height},
               {screen.x + screen.width, screen.y + screen.height},
               {screen.x + screen.width, screen.y}});
}

// Adds the mesh filter when the object has none, so callers get a mesh to fill in either case.
engine::Mesh& Tintwell::QuadMesh() {
    auto* filter = GetComponent<engine::MeshFilter>();
    if (!filter) filter = &gameObject().AddComponent<engine::MeshFilter>();
    return filter->mesh();
}

// Needs a camera and exactly four corners in the order lower left, upper left, upper right, lower
// right: the uv list, the triangles and GetScreenshot go by these positions.
void Tintwell::BuildQuad(const std::vector<engine::Vector2>& corners) {
    engine::Mesh& mesh = QuadMesh();
    mesh.Clear();
    // Works on a copy of the view. With quadViewSize set, the sheet is laid out as for a camera of
    // that size centred on the origin, so panning or zooming the real camera does not alter its
    // shape.
    engine::OrthographicCamera view = cam->View();
    if (quadViewSize > 0) {
        view.orthographicSize = quadViewSize;
        view.position.x = view.position.y = 0;
    }
    // Cancels the camera's own z: a camera at -10 gives a depth of 10.01.
    const float depth = 0.01f - view.position.z;
    for (engine::Vector2 c : corners)
        mesh.vertices.push_back(view.ScreenToWorldPoint({c.x, c.y, depth}));
    mesh.uv = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    mesh.triangles = {0, 1, 2, 0, 2, 3};
    mesh.RecalculateNormals();
    mesh.RecalculateBounds();
    mesh.tangents.assign(4, engine::Vector4{1, 0, 0, -1});
    // Pointer raycasts need a collider to hit. The check keeps a rebuild from adding a second one.
    if (!GetComponent<engine::MeshCollider>()) gameObject().AddComponent<engine::MeshCollider>();
}

// --- mask, clearing image, canvas image ---------------------------------------------

void Tintwell::SetMaskImage(engine::TextureHandle newTexture) {
    // Makes newTexture the mask and gives the canvas its size. A refused material turns the mask
    // options off, and a null texture leaves everything as it was.
    engine::Material* material = CanvasMaterial();
    const std::string materialName = material ? material->Name() : std::string();
    // Compares just the start of the name, so a material whose name carries a suffix is still
    // recognised.
    if (materialName.starts_with("CanvasWithAlpha") || materialName.starts_with("CanvasDefault")) {
        Log::Warning(
            "CanvasWithAlpha and CanvasDefault materials do not support using MaskImage (layer). "
            "Disabling 'useMaskImage'");
        Log::Warning(
            "CanvasWithAlpha and CanvasDefault materials do not support using MaskImage (layer). "
            "Disabling 'useMaskLayerOnly'");
        useMaskLayerOnly = false;
        useMaskImage = false;
        maskTex = nullptr;
        return;
    }
    if (!newTexture) return;
    maskTex = newTexture;
    const int w = newTexture->Width(), h = newTexture->Height();
    // After start-up a mask of another size needs new buffers. The resize has to happen before
    // texWidth and texHeight change, because it scales the clearing image from the old size.
    if (!initializing_ && !pixels.empty() && (w != texWidth || h != texHeight)) {
        Log::Warning("Mask image " + SizeText(w, h) + " does not match the canvas " +
                     SizeText(texWidth, texHeight) + ", resizing the canvas to the mask");
        ResizeCanvasTo(w, h);
    }
    texWidth = w;
    texHeight = h;
    if (material && material->HasProperty(engine::Material::kMaskTex))
        material->SetTexture(engine::Material::kMaskTex, newTexture);
    // Runs once the size is set, since the mask buffer is laid out for the canvas.
    ReadMaskImage();
    // The line art is part of the shown texture, so a new mask changes tiles whose paint has not
    // changed.
    changedTiles.MarkAll();
    textureNeedsUpdate = true;
}

// Gives the canvas a new size after start-up. The clearing image is scaled along, but the paint is
// not: the pixels start from zero and are filled by ClearImage.
void Tintwell::ResizeCanvasTo(int width, int height) {
    // BufferBytes still describes the old size here, so this tests that the clearing image is
    // complete before it is resampled.
    if (usingClearingImage && clearPixels.size() == BufferBytes() && !clearPixels.empty())
        clearPixels = ResampledBytes(clearPixels, texWidth, texHeight, width, height);
    else
        clearPixels.clear();
    texWidth = width;
    texHeight = height;
    // Allocates from texWidth and texHeight, so it follows their assignment; the material must
    // then be pointed at the new texture.
    NewDrawingTexture();
    ShowDrawingTexture();
    lockMaskPixels.clear();
    if (useLockArea) lockMaskPixels.assign(BufferBytes(), 0);
    gridSize = gridResolution == 0 ? 0 : texWidth / gridResolution;
    undoPixels.clear();  // snapshots of the old size cannot come back
    ClearImage(false);
}

void Tintwell::ReadMaskImage() {
    if (!maskTex) return;
    // Read straight from the texture: a copy of it on the way would be one more
    // canvas-sized buffer at the peak of opening a page.
    const std::span<const uint8_t> bytes = maskTex->ReadableData();
    // The leading :: reaches the free function, which the method of the same name would otherwise
    // hide. When that function refuses the image, a zeroed buffer of canvas size takes its place,
    // so indexes by canvas pixel stay in range.
    if (!::gravlin_Tintwell::ReadMaskImage(*this, bytes, maskTex->Width(), maskTex->Height()))
        maskPixels.assign(BufferBytes(), 0);
}

// Loads the material's image into drawingTexture and copies it from there into clearPixels, the
// picture that clearing restores. Without an image clearPixels stays zeroed at canvas size.
void Tintwell::ReadClearingImage() {
    clearPixels.assign(BufferBytes(), 0);
    engine::Material* material = CanvasMaterial();
    engine::TextureHandle image = material ? material->GetTexture(targetTexture) : nullptr;
    if (!image || !drawingTexture) return;
    // Byte for byte without colour-array copies of the canvas on the way.
    const std::span<const uint8_t> bytes = image->ReadableData();
    if (bytes.size() == drawingTexture->RawData().size())
        drawingTexture->LoadRawTextureData(bytes);
    else  // reports the wrong size
        drawingTexture->SetPixels32(
            {reinterpret_cast<const Color32*>(bytes.data()), bytes.size() / 4});
    drawingTexture->Apply();
    const std::span<const uint8_t> shown = drawingTexture->ReadableData();
    if (shown.size() == clearPixels.size() && !shown.empty())
        std::memcpy(clearPixels.data(), shown.data(), clearPixels.size());
    changedTiles.MarkAll();  // the texture holds the image now, not the canvas
}

// Amounts to a full restart: the canvas takes the new image's size or the mask's, and the paint is
// replaced by a fresh fill. The restart happens even when the material has no such property.
void Tintwell::SetCanvasImage(engine::TextureHandle newTexture) {
    engine::Material* material = CanvasMaterial();
    if (material && material->HasProperty(targetTexture))
        material->SetTexture(targetTexture, std::move(newTexture));
    InitializeEverything();
}

// An undo step is a pair: the state is grabbed before the change and the step is finished after
// it. Internal callers pass false so that setting up a page is not recorded.
void Tintwell::ClearImage(bool updateUndoBuffer) {
    const bool step = undoEnabled && updateUndoBuffer;
    if (step) GrabUndoBufferNow();
    if (usingClearingImage) {
        // Both routes show the result just when the free function reports success, which spares an
        // upload otherwise.
        ClearImageWithImage();
    } else if (::gravlin_Tintwell::ClearImage(*this, false, false)) {
        UpdateTexture();
    }
    // Clearing a clear page is no step to undo.
    if (step) FinishUndoStep();
}

void Tintwell::ClearImageWithImage() {
    if (::gravlin_Tintwell::ClearImageWithImage(*this)) ShowPixels();
}

void Tintwell::UpdateTexture() {
    // Clears the request for an update as well as showing the pixels; ShowPixels alone leaves this
    // flag as it is.
    textureNeedsUpdate = false;
    ShowPixels();
}

// Composes straight into the texture's memory, and Apply then passes it on for display. Without a
// drawing texture, as after OnDestroy, nothing happens.
void Tintwell::ShowPixels() {
    if (!drawingTexture) return;
    if (!UpdateShownCanvas(*this, drawingTexture->MutableRawData()))
        drawingTexture->LoadRawTextureData(pixels);  // reports the wrong size
    drawingTexture->Apply();
}

void Tintwell::OnDestroy() {
    drawingTexture.reset();
    lockMaskPixels = {};
    maskPixels = {};
    clearPixels = {};
    pixels = {};
    if (undoEnabled) undoPixels.clear();
}

// --- preview, UI ---------------------------------------------------------------------

void Tintwell::UpdateLineModePreviewObjects() {
    if (lineRenderer) {
        lineRenderer->startColor = lineRenderer->endColor = engine::ToColor(paintColor);
        lineRenderer->startWidth = lineRenderer->endWidth = 2.0f * brushSize / resolutionScaler;
    }
    const float scale = brushSize * 0.8f / resolutionScaler;
    for (auto* marker : {&previewLineCircleStart, &previewLineCircleEnd}) {
        if (!*marker) continue;
        if (auto* sprite = (*marker)->GetComponent<engine::SpriteRenderer>())
            sprite->color = engine::ToColor(paintColor);
        (*marker)->transform().localScale = engine::Vector3{1, 1, 1} * scale;
    }
}

void Tintwell::HideUI() {
    isUIVisible = false;
    if (userInterface) userInterface->SetActive(false);
}

void Tintwell::ShowUI() {
    isUIVisible = true;
    if (userInterface) userInterface->SetActive(true);
}

// --- geometry and export -------------------------------------------------------------

engine::Vector3 Tintwell::PixelToWorld(int x, int y) const {
    // Over the quad wherever it lies (a letterboxed sheet need not be centred).
    const engine::Bounds b = myRenderer ? myRenderer->bounds() : engine::Bounds{};
    // Maps by fraction of the width and height, so x = 0 is the left edge and not the centre of
    // the first pixel. On a sheet 8 units wide centred at 0, pixel 200 of 800 lands at 8 * (0.25 -
    // 0.5) = -2. The canvas size must not be zero.
    return {b.center.x + b.size.x * (float(x) / float(texWidth) - 0.5f),
            b.center.y + b.size.y * (float(y) / float(texHeight) - 0.5f), 0};
}

// The same mapping as PixelToWorld but for fractional positions, carried on to the window through
// the camera. The size is taken as at least 1 to avoid dividing by zero, and without a camera the
// world position is returned.
engine::Vector2 Tintwell::PictureToScreen(engine::Vector2 picture) const {
    const engine::Bounds b = myRenderer ? myRenderer->bounds() : engine::Bounds{};
    const engine::Vector3 world{
        b.center.x + b.size.x * (picture.x / float(std::max(texWidth, 1)) - 0.5f),
        b.center.y + b.size.y * (picture.y / float(std::max(texHeight, 1)) - 0.5f), 0};
    if (!cam) return {world.x, world.y};
    const engine::Vector3 screen = cam->WorldToScreenPoint(world);
    return {screen.x, screen.y};
}

std::pair<int, int> Tintwell::PixelFromUV(engine::Vector2 uv) const {
    // A uv of exactly 1 gives 800 on a canvas 800 wide and is pulled back to 799. The inner max
    // keeps the upper bound from falling below 0 on an empty canvas, which std::clamp does not
    // allow.
    const int x = std::clamp(int(uv.x * float(texWidth)), 0, std::max(texWidth - 1, 0));
    const int y = std::clamp(int(uv.y * float(texHeight)), 0, std::max(texHeight - 1, 0));
    return {x, y};
}

// Exports the paint buffer itself, so the line art laid over it on screen is not included.
// Dividing by the scaler undoes its effect on the size: 400 pixels at 0.5 come out as 800.
engine::TextureHandle Tintwell::GetCanvasAsTexture() const {
    const int w = std::max(1, int(float(texWidth) / resolutionScaler));
    const int h = std::max(1, int(float(texHeight) / resolutionScaler));
    auto texture = engine::Texture2D::Create(w, h, name() + " export");
    if (pixels.size() == BufferBytes() && !pixels.empty()) {
        // At another resolution the buffer is scaled to the export size.
        if (w == texWidth && h == texHeight)
            texture->LoadRawTextureData(pixels);
        else
            texture->LoadRawTextureData(ResampledBytes(pixels, texWidth, texHeight, w, h));
    }
    texture->Apply();
    return texture;
}

// Reads the part of the window the sheet covers, with the interface hidden. The result is null
// when there is no camera or no sheet.
engine::TextureHandle Tintwell::GetScreenshot() {
    HideUI();
    engine::TextureHandle shot;
    auto* filter = GetComponent<engine::MeshFilter>();
    if (cam && filter && filter->sharedMesh && filter->sharedMesh->vertices.size() >= 4) {
        // Draws a frame after the interface was hidden; the screen would otherwise still show it.
        cam->Render();
        const auto& v = filter->sharedMesh->vertices;
        const auto toWorld = [&](engine::Vector3 local) {
            return transform().position() + local;  // the canvas object is not rotated or scaled
        };
        // Corner 0 gives the left edge, corner 3 the lower edge and corner 2 the right and upper
        // edges, following the order used by BuildQuad.
        const engine::Vector3 c0 = cam->WorldToScreenPoint(toWorld(v[0]));
        const engine::Vector3 c3 = cam->WorldToScreenPoint(toWorld(v[3]));
        const engine::Vector3 c2 = cam->WorldToScreenPoint(toWorld(v[2]));
        // A sheet fitted wider or taller than the window shows only its part
        // inside it.
        const engine::Engine& e = engine::Engine::Current();
        // A sheet from -50 to 850 in a window 800 wide gives columns 0 to 800. The size below is
        // at least 1, so a sheet wholly outside the window still yields a valid texture.
        const int x0 = std::max(0, int(c0.x)), y0 = std::max(0, int(c3.y));
        const int x1 = std::min(e.windowWidth(), int(c2.x));
        const int y1 = std::min(e.windowHeight(), int(c2.y));
        const int w = std::max(1, x1 - x0), h = std::max(1, y1 - y0);
        shot = engine::Texture2D::Create(w, h, "Screenshot");
        if (auto* renderer = engine::SceneRenderer::Current())
            renderer->ReadScreen({x0, y0, w, h}, *shot, 0, 0);
        shot->Apply();
    }
    // Reached on both paths, so the interface comes back even when no picture was taken.
    ShowUI();
    return shot;
}

// --- tools -------------------------------------------------------------------------

void Tintwell::SetBrushSize(int newSize) {
    ::gravlin_Tintwell::SetBrushSize(*this, newSize);
    // The width of the line and the scale of the markers follow brushSize.
    UpdateLineModePreviewObjects();
}
void Tintwell::SetPaintColor(Color32 newColor) {
    ::gravlin_Tintwell::SetPaintColor(*this, newColor);
    UpdateLineModePreviewObjects();
    // Sent last, so listeners find the model and the preview already in the new colour.
    onPaintColorSet.Invoke(newColor);
}
void Tintwell::SetBrushAlphaStrength(float val) {
    ::gravlin_Tintwell::SetBrushAlphaStrength(*this, val);
}
void Tintwell::DrawCircle(int x, int y) {
    ::gravlin_Tintwell::DrawCircle(*this, x, y);
}
void Tintwell::DrawPoint(int x, int y) {
    ::gravlin_Tintwell::DrawPoint(*this, x, y);
}
void Tintwell::DrawLine(int startX, int startY, int endX, int endY) {
    ::gravlin_Tintwell::DrawLine(*this, startX, startY, endX, endY);
}
void Tintwell::DrawLine(engine::Vector2 start, engine::Vector2 end) {
    ::gravlin_Tintwell::DrawLine(*this, start, end);
}
void Tintwell::DrawLineWithBrush(engine::Vector2 start, engine::Vector2 end) {
    ::gravlin_Tintwell::DrawLineWithBrush(*this, start, end);
}
void Tintwell::DrawLineWithPattern(engine::Vector2 start, engine::Vector2 end) {
    ::gravlin_Tintwell::DrawLineWithPattern(*this, start, end);
}
void Tintwell::EraseWithImageLine(engine::Vector2 start, engine::Vector2 end) {
    ::gravlin_Tintwell::EraseWithImageLine(*this, start, end);
}
void Tintwell::EraseWithBackgroundColorLine(engine::Vector2 start, engine::Vector2 end) {
    ::gravlin_Tintwell::EraseWithBackgroundColorLine(*this, start, end);
}
void Tintwell::EraseWithImage(int x, int y) {
    ::gravlin_Tintwell::EraseWithImage(*this, x, y);
}
void Tintwell::EraseWithBackgroundColor(int x, int y) {
    ::gravlin_Tintwell::EraseWithBackgroundColor(*this, x, y);
}
void Tintwell::DrawPatternCircle(int x, int y) {
    ::gravlin_Tintwell::DrawPatternCircle(*this, x, y);
}
// Draws from the copy made by ReadCurrentCustomBrush; with no stamp loaded it logs a warning and
// leaves the pixels alone. It does not show the result itself.
void Tintwell::DrawCustomBrush(int px, int py) {
    ::gravlin_Tintwell::DrawCustomBrush(*this, px, py);
}
// To be called after selectedBrush changes, since drawing uses the copied bytes and not the list.
// The whole list is converted on each call, so it does not suit a per-stroke path.
void Tintwell::ReadCurrentCustomBrush() {
    ::gravlin_Tintwell::ReadCurrentCustomBrush(*this, PixelBuffersFrom(customBrushes));
}
void Tintwell::ReadCurrentCustomPattern() {
    ::gravlin_Tintwell::ReadCurrentCustomPattern(*this, PixelBuffersFrom(customPatterns), name());
}
void Tintwell::CallFloodFill(int x, int y) {
    ::gravlin_Tintwell::CallFloodFill(*this, x, y);
}
void Tintwell::CreateAreaLockMask(int x, int y) {
    ::gravlin_Tintwell::CreateAreaLockMask(*this, x, y);
}
void Tintwell::LockAreaFillWithThresholdMaskOnlyGetArea(int x, int y, bool getArea) {
    std::optional<AreaPainted> area =
        ::gravlin_Tintwell::LockAreaFillWithThresholdMaskOnlyGetArea(*this, x, y, getArea);
    // The event fires when the fill returned an area and somebody listens. The area's canvas
    // position is passed on as a point in the scene.
    if (area && !AreaPaintedEvent.Empty())
        AreaPaintedEvent.Invoke(area->fullArea, area->filledArea, area->percentageFilled,
                                PixelToWorld(area->x, area->y));
}
void Tintwell::GrabUndoBufferNow() {
    ::gravlin_Tintwell::GrabUndoBufferNow(*this);
}
void Tintwell::FinishUndoStep() {
    ::gravlin_Tintwell::FinishUndoStep(*this);
}
void Tintwell::DoUndo() {
    // The texture is refreshed just when a step was really taken back; with nothing to undo the
    // picture on screen stays as it is.
    if (::gravlin_Tintwell::DoUndo(*this)) ShowPixels();
}
void Tintwell::DoRedo() {
    if (::gravlin_Tintwell::DoRedo(*this)) ShowPixels();
}
// Pushes a step of its own, handing over the present pixels and canvas size along with the action
// and the limit on stored steps. With undo off the action is dropped.
void Tintwell::AddUndoAction(std::shared_ptr<UndoAction> action) {
    if (!undoEnabled) return;
    undoPixels.PushAction(std::move(action), pixels.data(), pixels.size(), texWidth, texHeight,
                          maxUndoBuffers);
}

// Hands over the action alone, without pixels or a size, unlike AddUndoAction.
void Tintwell::AttachUndoAction(std::shared_ptr<UndoAction> action) {
    if (undoEnabled) undoPixels.AttachAction(std::move(action));
}

bool Tintwell::CanUndo() const {
    return ::gravlin_Tintwell::CanUndo(*this);
}
bool Tintwell::CanRedo() const {
    return ::gravlin_Tintwell::CanRedo(*this);
}
// Shows the visitor the references this component holds to scene objects and components. A new
// member of that kind has to be added here, or the visitor will not see it.
void Tintwell::VisitRefs(engine::RefVisitor& v) {
    v(referenceArea);
    v(previewLineCircle);
    v(previewLineCircleStart);
    v(previewLineCircleEnd);
    v(lineRenderer);
    v(cam);
    v(myRenderer);
    v(userInterface);
    v(eventSystem);
}

}  // namespace gravlin_Tintwell
