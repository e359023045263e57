#pragma once

#include <cstdint>
#include <vector>

#include "canvas/ChangedTiles.h"
#include "canvas/FillWorkspace.h"
#include "canvas/PixelBuffer.h"
#include "canvas/UndoList.h"
#include "engine/base/Math.h"

namespace gravlin_Tintwell {

// 32-bit tool enumeration. Text, Image and NoDraw paint nothing (stickers and
// zoom switch to them).
enum class DrawMode : int32_t {
    Default = 0,
    CustomBrush = 1,
    FloodFill = 2,
    Pattern = 3,
    ShapeLines = 4,
    Eraser = 5,
    Text = 6,
    Image = 7,
    Stample = 8,
    NoDraw = 9,
};

enum class EraserMode : int32_t {
    Default = 0,          // restores pixels from the clearing image
    BackgroundColor = 1,  // paints clearColor
};

// The bucket's colour tolerance as the app uses it. The content build finishes
// the pages for it and reads the number from this line (content/CMakeLists.txt).
constexpr uint8_t kDefaultPaintThreshold = 128;

// The plain data the pixel algorithms work on: the canvas buffers and the brush
// and fill settings, with the canvas's field names and defaults. The Tintwell
// component derives from it and adds what needs the engine (textures, scene
// objects, input). Every byte array uses the PixelBuffer layout at
// texWidth x texHeight; an empty array stands for "not allocated".
struct CanvasModel {
    bool connectBrushStokes = true;
    Color32 paintColor{255, 0, 0, 255};
    int brushSize = 24;
    bool hiQualityBrush = false;
    int brushSizeX1 = 48;           // 2 * brushSize
    int brushSizeXbrushSize = 576;  // brushSize^2
    int brushSizeX4 = 96;           // 4 * brushSize^2, recomputed at set-up
    int brushSizeDiv4 = 6;          // dab spacing along lines
    bool useAdditiveColors = false;
    float brushAlphaStrength = 0.01f;
    float brushAlphaStrengthVal = 0.01f;  // 255 / brushAlphaStrength
    float alphaLerpVal = 0.1f;            // paintColor.a / brushAlphaStrengthVal
    float brushAlphaLerpVal = 0.1f;       // blend factor of the stamp brush
    DrawMode drawMode = DrawMode::Default;
    bool useLockArea = false;
    bool useMaskLayerOnly = false;
    bool smoothenMaskEdges = false;
    bool useThreshold = false;
    uint8_t paintThreshold = kDefaultPaintThreshold;
    EraserMode eraserMode = EraserMode::BackgroundColor;
    bool getAreaSize = false;
    int initialX = 0, initialY = 0;
    std::vector<uint8_t> lockMaskPixels;  // first byte of each pixel: 1 paintable, 0 locked
    FillWorkspace fillWorkspace;          // fill scratch and the last fill's lock marks
    bool canDrawOnBlack = true;
    Color32 clearColor{255, 255, 255, 255};

    bool useCustomBrushes = false;
    bool overrideCustomBrushColor = false;
    bool useCustomBrushAlpha = true;
    int selectedBrush = 0;
    std::vector<uint8_t> customBrushBytes;  // selected stamp, buffer layout
    int customBrushWidth = 0, customBrushHeight = 0;
    int customBrushWidthHalf = 0;
    int texWidthMinusCustomBrushWidth = 0, texHeightMinusCustomBrushHeight = 0;

    bool useCustomPatterns = false;
    std::vector<uint8_t> patternBrushBytes;  // selected pattern, stored column by column
    // The same square pattern row by row (empty for others), loaded with it:
    // a dab's runs then copy whole stretches of a pattern row.
    std::vector<uint8_t> patternRows;
    int customPatternWidth = 0, customPatternHeight = 0;
    int selectedPattern = 0;

    bool haveStartedLine = false;
    int firstClickX = 0, firstClickY = 0;
    bool snapLinesToGrid = false;
    int gridResolution = 128;
    int gridSize = 10;

    std::vector<uint8_t> pixels;       // the artwork
    std::vector<uint8_t> maskPixels;   // mask layer
    std::vector<uint8_t> clearPixels;  // clearing image
    float resolutionScaler = 1.0f;
    int texWidth = 0, texHeight = 0;

    engine::Vector2 pixelUV, pixelUVOld;
    bool textureNeedsUpdate = false;

    bool undoEnabled = false;
    UndoList undoPixels;  // oldest first; each step holds the tiles it changed
    int maxUndoBuffers = 10;

    // The tiles of pixels the screen's copy has not seen yet (Tintwell::UpdateTexture).
    ChangedTiles changedTiles;

    // Every writer of pixels calls one of these first, so that the undo step
    // being taken keeps what was there and the screen's copy follows: pixels
    // [x, x + count) of row y; `count` pixels from pixel index `first`; the
    // whole canvas.
    void WillChange(int x, int y, int count) {
        undoPixels.SaveRun(pixels.data(), pixels.size(), texWidth, texHeight, x, y, count);
        changedTiles.MarkRun(texWidth, texHeight, x, y, count);
    }
    void WillChangeLinear(int64_t first, int64_t count) {
        undoPixels.SaveLinear(pixels.data(), pixels.size(), texWidth, texHeight, first, count);
        changedTiles.MarkLinear(texWidth, texHeight, first, count);
    }
    void WillChangeAll() { WillChangeLinear(0, int64_t(texWidth) * int64_t(texHeight)); }

    size_t BufferBytes() const { return size_t(texWidth) * size_t(texHeight) * 4; }
    bool InCanvas(int x, int y) const { return x >= 0 && y >= 0 && x < texWidth && y < texHeight; }
};

}  // namespace gravlin_Tintwell
