#pragma once

#include "canvas/CanvasModel.h"

// The brush-size and colour-derived fields. The dabs read the derived fields as
// they are, so whoever changes brushSize or paintColor goes through these. The
// component restyles its line preview after SetBrushSize and SetPaintColor.
namespace gravlin_Tintwell {

// brushSize clamped to 1..999, with its doubled, squared and 4x squared forms
// and the dab spacing along lines (0 with hiQualityBrush, else size / 4).
void SetBrushSize(CanvasModel& c, int newSize);

// paintColor plus the blend factor of additive dabs, from brushAlphaStrength.
void SetPaintColor(CanvasModel& c, Color32 newColor);

// Only brushAlphaStrengthVal changes; SetPaintColor brings alphaLerpVal along.
void SetBrushAlphaStrength(CanvasModel& c, float val);

}  // namespace gravlin_Tintwell
