/*
 * Checks the derived brush fields against hand-computed values, each test starting from a default
 * CanvasModel so that untouched fields show their defaults.
 */
#include "canvas/BrushSettings.h"

#include <gtest/gtest.h>

namespace gravlin_Tintwell {
namespace {

TEST(SetBrushSize, ClampsAndDerivesTheDabFields) {
    struct Case {
        const char* name;
        int size;
        bool hiQuality;
        int brushSize, x1, squared, x4, div4;
    };
    // The upper clamp gives 4 * 999 * 999 = 3992004, well within int. Spacing truncates: 7 / 4 is
    // 1, and size 1 gives 0 even without hiQualityBrush.
    const Case cases[] = {
        {"zero becomes 1", 0, false, 1, 2, 1, 4, 0},
        {"negative becomes 1", -3, false, 1, 2, 1, 4, 0},
        {"5000 becomes 999", 5000, false, 999, 1998, 998001, 3992004, 249},
        {"24", 24, false, 24, 48, 576, 2304, 6},
        {"24 with hiQualityBrush", 24, true, 24, 48, 576, 2304, 0},
        {"7 spaces by 1", 7, false, 7, 14, 49, 196, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CanvasModel m;
        // Must be set before SetBrushSize, which picks the spacing from it.
        m.hiQualityBrush = c.hiQuality;
        SetBrushSize(m, c.size);
        EXPECT_EQ(m.brushSize, c.brushSize);
        EXPECT_EQ(m.brushSizeX1, c.x1);
        EXPECT_EQ(m.brushSizeXbrushSize, c.squared);
        EXPECT_EQ(m.brushSizeX4, c.x4);
        EXPECT_EQ(m.brushSizeDiv4, c.div4);
    }
}

TEST(SetPaintColor, DerivesTheBlendFactorFromAlphaAndStrength) {
    CanvasModel m;
    m.brushAlphaStrength = 0.5f;
    SetPaintColor(m, {1, 2, 3, 102});
    EXPECT_EQ(m.paintColor, (Color32{1, 2, 3, 102}));
    // 255 / 0.5 = 510, and the alpha of 102 divided by 510 gives the 0.2 below.
    EXPECT_FLOAT_EQ(m.brushAlphaStrengthVal, 510.0f);
    EXPECT_FLOAT_EQ(m.alphaLerpVal, 0.2f);  // 102 * 0.5 / 255
}

TEST(SetBrushAlphaStrength, ChangesOnlyTheStrengthValue) {
    CanvasModel m;
    SetBrushAlphaStrength(m, 0.5f);
    EXPECT_FLOAT_EQ(m.brushAlphaStrengthVal, 510.0f);
    // The strength and the blend factor still hold the model's defaults, because the setter writes
    // neither.
    EXPECT_FLOAT_EQ(m.brushAlphaStrength, 0.01f);
    EXPECT_FLOAT_EQ(m.alphaLerpVal, 0.1f);
}

}  // namespace
}  // namespace gravlin_Tintwell
