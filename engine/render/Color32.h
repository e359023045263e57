#pragma once

#include <cmath>
#include <cstdint>

#include "engine/base/Color32.h"
#include "engine/base/Math.h"

namespace engine {

// byte / 255, exactly as texture reads report channels.
inline Color ToColor(Color32 c) {
    return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
}

// Clamps to 0..1 and rounds half up (channel * 255 + 0.5, floored). NaN reads as 0.
inline uint8_t ChannelToByte(float channel) {
    if (!(channel > 0.0f)) return 0;
    if (channel >= 1.0f) return 255;
    return static_cast<uint8_t>(std::floor(channel * 255.0f + 0.5f));
}

inline Color32 ToColor32(Color c) {
    return {ChannelToByte(c.r), ChannelToByte(c.g), ChannelToByte(c.b), ChannelToByte(c.a)};
}

}  // namespace engine
