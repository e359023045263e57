#pragma once

#include <cmath>
#include <limits>

namespace engine {

// Volume 1 is 0 dB, 0.01 is -40 dB, 0.0001 is -80 dB; 0 (and below) is -inf.
inline float LinearToDecibels(float linear) {
    if (!(linear > 0)) return -std::numeric_limits<float>::infinity();
    return 20.0f * std::log10(linear);
}

inline float DecibelsToLinear(float decibels) {
    return std::pow(10.0f, decibels / 20.0f);
}

}  // namespace engine
