#pragma once

#include <cstdint>

#include "engine/base/Color32.h"
#include "engine/base/Math.h"

// Colour conversions of the painting tools. UI colours are floats 0..1; the
// canvas paints with bytes. A channel becomes a byte by clamping to 0..1,
// scaling by 255 and rounding to the nearest integer with halves going to the
// even neighbour (127.5 -> 128, 126.5 -> 126).

// Nearest integer, ties to even; NaN reads as 0.
int RoundHalfToEven(float value);
uint8_t ChannelToByteEven(float channel);
engine::Color32 ToPaintColor(engine::Color color);
