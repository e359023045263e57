/*
 * Converts between slider values, fractions and pointer positions; each path to a value ends in
 * ClampSliderValue, so they share its limits and rounding.
 */
#include "engine/ui/SliderMath.h"

#include <algorithm>
#include <cmath>

namespace engine {

float ClampSliderValue(const SliderRange& r, float value) {
    // std::clamp would pass NaN through.
    if (std::isnan(value)) value = r.min;
    // std::clamp needs ordered bounds, and min may exceed max.
    value = std::clamp(value, std::min(r.min, r.max), std::max(r.min, r.max));
    return r.wholeNumbers ? std::nearbyint(value) : value;
}

float NormalizedSliderValue(const SliderRange& r, float value) {
    if (r.max == r.min) return 0;
    // Reversed ranges work too: in 20..10, 15 gives -5 / -10 = 0.5.
    return std::clamp((ClampSliderValue(r, value) - r.min) / (r.max - r.min), 0.0f, 1.0f);
}

float SliderValueFromNormalized(const SliderRange& r, float normalized) {
    if (std::isnan(normalized)) normalized = 0;
    return ClampSliderValue(r, std::lerp(r.min, r.max, std::clamp(normalized, 0.0f, 1.0f)));
}

float SliderValueAt(const SliderRange& r, float trackStart, float trackEnd, float pointer) {
    if (trackEnd == trackStart) return ClampSliderValue(r, r.min);
    return SliderValueFromNormalized(r, (pointer - trackStart) / (trackEnd - trackStart));
}

}  // namespace engine
