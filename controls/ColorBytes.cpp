/*
 * Turns float colours into bytes, one channel at a time.
 */
#include "controls/ColorBytes.h"

#include <algorithm>
#include <cmath>

int RoundHalfToEven(float value) {
    if (std::isnan(value)) return 0;
    const double v = double(value);
    const double lower = std::floor(v);
    const double diff = v - lower;
    double result = lower;
    // A tie steps up only from an odd floor: 127.5 gives 128, 126.5 stays 126.
    if (diff > 0.5 || (diff == 0.5 && std::fmod(lower, 2.0) != 0)) result = lower + 1;
    return int(std::clamp(result, -2147483648.0, 2147483647.0));
}

uint8_t ChannelToByteEven(float channel) {
    // Negated so that NaN, which fails the comparison, also gives 0.
    if (!(channel > 0.0f)) return 0;
    return uint8_t(RoundHalfToEven(std::min(channel, 1.0f) * 255.0f));
}

engine::Color32 ToPaintColor(engine::Color color) {
    return {ChannelToByteEven(color.r), ChannelToByteEven(color.g), ChannelToByteEven(color.b),
            ChannelToByteEven(color.a)};
}
