#pragma once

#include <cstdint>

namespace gravlin_Tintwell {

// Moves `value1` towards `value2` by `amount`, in single-precision float, and
// keeps the low 8 bits of the truncated result (amounts outside 0..1 wrap like
// a byte cast). NaN or a result too large to truncate gives 0.
uint8_t ByteLerp(uint8_t value1, uint8_t value2, float amount);

struct PaintTools {
    // brushSize when value is below it, max when value is above it, else value.
    static int ClampBrushInt(int value, int brushSize, int max);
    // A byte ramp between from and to, in integer steps (divisions truncate).
    static uint8_t LerpByte(uint8_t from, int to, int value);
};

}  // namespace gravlin_Tintwell
