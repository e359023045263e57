#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Math.h"

namespace engine {

// Hue, saturation and value, each 0..1 (hue 1 wraps to red).
struct Hsv {
    float h = 0, s = 0, v = 0;
};

Hsv RgbToHsv(Color c);
Color HsvToRgb(Hsv hsv, float alpha = 1);

// "RRGGBB", or "RRGGBBAA" with alpha; upper-case hex of the rounded bytes.
std::string ColorToHex(Color c, bool withAlpha);
// Reads "RRGGBB" (alpha from `keepAlpha`) or, when alpha is allowed,
// "RRGGBBAA"; a leading '#' and surrounding spaces are allowed, either case.
// Anything else gives nullopt.
std::optional<Color> HexToColor(std::string_view text, bool allowAlpha, float keepAlpha = 1);

}  // namespace engine
