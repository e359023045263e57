/*
 * Converts colours between RGB, HSV and hex text. Both HSV functions split the hue circle into the
 * same six sectors, so one undoes the other for channels within 0..1. The hex functions work in
 * whole bytes, so a colour that passes through text comes back in steps of 1/255.
 */
#include "engine/ui/ColorMath.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Color32.h"

namespace engine {

Hsv RgbToHsv(Color c) {
    const float r = std::clamp(c.r, 0.0f, 1.0f), g = std::clamp(c.g, 0.0f, 1.0f),
                b = std::clamp(c.b, 0.0f, 1.0f);
    const float max = std::max({r, g, b}), min = std::min({r, g, b});
    const float d = max - min;
    Hsv out{0, max > 0 ? d / max : 0, max};
    // Greys and black have no hue, so it stays 0, and d is not used as a divisor.
    if (d <= 0) return out;
    float h;
    // h counts sectors here. With red largest and g < b the quotient is negative, so 6 is added: r
    // 1, g 0, b 0.5 gives 5.5.
    if (max == r)
        h = (g - b) / d + (g < b ? 6 : 0);
    else if (max == g)
        h = (b - r) / d + 2;
    else
        h = (r - g) / d + 4;
    out.h = h / 6;
    return out;
}

Color HsvToRgb(Hsv hsv, float alpha) {
    // Wraps the hue into one turn: 1 becomes 0, and -0.25 becomes 0.75.
    const float h = hsv.h - std::floor(hsv.h);
    const float s = std::clamp(hsv.s, 0.0f, 1.0f), v = std::clamp(hsv.v, 0.0f, 1.0f);
    const float sector = h * 6;
    // A tiny negative hue can round up to exactly 1 when wrapped; the cap keeps it in sector 5,
    // where f = 1 gives the same colour as hue 0.
    const int i = std::min(int(sector), 5);
    const float f = sector - float(i);
    const float p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    switch (i) {
        case 0:
            return {v, t, p, alpha};
        case 1:
            return {q, v, p, alpha};
        case 2:
            return {p, v, t, alpha};
        case 3:
            return {p, q, v, alpha};
        case 4:
            return {t, p, v, alpha};
        default:
            return {v, p, q, alpha};
    }
}

std::string ColorToHex(Color c, bool withAlpha) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    const Color32 b = ToColor32(c);
    std::string out;
    for (uint8_t channel : {b.r, b.g, b.b, b.a}) {
        if (out.size() == 6 && !withAlpha) break;
        out += kDigits[channel >> 4];
        out += kDigits[channel & 15];
    }
    return out;
}

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::optional<Color> HexToColor(std::string_view text, bool allowAlpha, float keepAlpha) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    if (!text.empty() && text.front() == '#') text.remove_prefix(1);
    // The length is even from here on, so text[i + 1] stays in range.
    if (text.size() != 6 && !(allowAlpha && text.size() == 8)) return std::nullopt;
    // keepAlpha stands unless a fourth pair of digits overwrites it.
    float channels[4] = {0, 0, 0, keepAlpha};
    for (size_t i = 0; i < text.size(); i += 2) {
        const int hi = HexDigit(text[i]), lo = HexDigit(text[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        channels[i / 2] = float(hi * 16 + lo) / 255.0f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace engine
