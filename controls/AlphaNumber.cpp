/*
 * Scales, clamps and truncates: 0.05 gives t 0.5, 50.5, then "50".
 */
#include "controls/AlphaNumber.h"

#include <algorithm>
#include <string>

std::string AlphaNumber::Format(float value) const {
    const float t = std::clamp(value * (custom ? customValue : 10.0f), 0.0f, 1.0f);
    return std::to_string(int(1.0f + 99.0f * t));
}
