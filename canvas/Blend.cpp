#include "canvas/Blend.h"

#include <cmath>

namespace gravlin_Tintwell {

uint8_t ByteLerp(uint8_t value1, uint8_t value2, float amount) {
    const float difference = float(int(value2) - int(value1));
    const float blended = amount * difference + float(value1);
    // Converting an out-of-range float straight to a byte is undefined; go
    // through a wide integer and keep the low bits as a byte cast would.
    if (!(std::fabs(blended) < 9.0e18f)) return 0;
    return uint8_t(int64_t(blended) & 0xFF);
}

int PaintTools::ClampBrushInt(int value, int brushSize, int max) {
    if (value < brushSize) return brushSize;
    if (value > max) return max;
    return value;
}

uint8_t PaintTools::LerpByte(uint8_t from, int to, int value) {
    // Wide arithmetic: `to` and `value` may be any int.
    const int64_t start = from;
    if (start < to) {
        if (value < start) return 0;
        if (value > to) return 255;
        return uint8_t((int64_t(value) - start) / (int64_t(to) - start));
    }
    if (start == to) return 0;
    if (value < to) return 255;
    if (value > start) return 0;
    return uint8_t(255 - (int64_t(value) - to) / (start - to));
}

}  // namespace gravlin_Tintwell
