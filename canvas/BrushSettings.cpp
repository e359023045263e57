/*
 * Recomputes the brush fields that depend on size, colour and alpha strength, so that dabs can
 * read them without deriving them again.
 */
#include "canvas/BrushSettings.h"

#include <algorithm>

namespace gravlin_Tintwell {

void SetBrushSize(CanvasModel& c, int newSize) {
    c.brushSize = std::clamp(newSize, 1, 999);
    c.brushSizeX1 = c.brushSize * 2;
    c.brushSizeXbrushSize = c.brushSize * c.brushSize;
    c.brushSizeX4 = c.brushSizeXbrushSize * 4;
    // hiQualityBrush is read only here, so changing it takes effect at the next SetBrushSize.
    c.brushSizeDiv4 = c.hiQualityBrush ? 0 : c.brushSize / 4;
}

void SetPaintColor(CanvasModel& c, Color32 newColor) {
    c.paintColor = newColor;
    c.brushAlphaStrengthVal = 255.0f / c.brushAlphaStrength;
    c.alphaLerpVal = float(newColor.a) / c.brushAlphaStrengthVal;
}

void SetBrushAlphaStrength(CanvasModel& c, float val) {
    c.brushAlphaStrengthVal = 255.0f / val;
}

}  // namespace gravlin_Tintwell
