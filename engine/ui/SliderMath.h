#pragma once

namespace engine {

// The value rules of a slider, apart from its control.
struct SliderRange {
    float min = 0;
    float max = 1;
    bool wholeNumbers = false;  // values round to integers, ties to even
};

// value kept inside min..max (either order) and rounded for whole numbers.
float ClampSliderValue(const SliderRange& range, float value);
// Where value lies from min (0) to max (1); 0 for an empty range.
float NormalizedSliderValue(const SliderRange& range, float value);
float SliderValueFromNormalized(const SliderRange& range, float normalized);
// The value under a pointer at `pointer` along a track from trackStart to
// trackEnd (in the same units; the end may lie before the start for a
// reversed slider). Pointers beyond the track give min or max.
float SliderValueAt(const SliderRange& range, float trackStart, float trackEnd, float pointer);

}  // namespace engine
