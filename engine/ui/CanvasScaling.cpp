/*
 * Picks the reference layout for the screen's orientation and reduces the width and height ratios
 * to one scale factor according to the match mode.
 */
#include "engine/ui/CanvasScaling.h"

#include <algorithm>
#include <cmath>

namespace engine {

float CanvasScaleFactor(const CanvasScaling& s, float screenWidth, float screenHeight) {
    if (s.mode == CanvasScaleMode::ConstantPixelSize) return s.scaleFactor > 0 ? s.scaleFactor : 1;
    const Vector2 portrait = s.portraitReferenceResolution;
    const bool usePortrait = screenHeight > screenWidth && portrait.x > 0 && portrait.y > 0;
    const Vector2 ref = usePortrait ? portrait : s.referenceResolution;
    // Past this check both ratios are positive, which the divisions and log2 below need.
    if (screenWidth <= 0 || screenHeight <= 0 || ref.x <= 0 || ref.y <= 0) return 1;
    const float wide = screenWidth / ref.x, tall = screenHeight / ref.y;
    switch (s.screenMatchMode) {
        case ScreenMatchMode::Expand:
            return std::min(wide, tall);
        case ScreenMatchMode::Shrink:
            return std::max(wide, tall);
        case ScreenMatchMode::MatchWidthOrHeight:
            break;
    }
    const float t = std::clamp(s.matchWidthOrHeight, 0.0f, 1.0f);
    // Ratios 0.5 and 2 have logarithms -1 and 1; half way between is 0, giving a factor of 1.
    return std::exp2(std::lerp(std::log2(wide), std::log2(tall), t));
}

}  // namespace engine
