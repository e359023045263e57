#pragma once

#include <cstdint>

namespace engine {

// A colour with one byte per channel, laid out like the RGBA32 texture bytes.
struct Color32 {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Color32&) const = default;
};

}  // namespace engine
