/*
 * Formats with std::to_chars, which writes no terminator, so result.ptr marks the end.
 */
#include "controls/BrushSizeNumber.h"

#include <charconv>

std::string GeneralNumber(float value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string BrushSizeNumber::Format(float value) const {
    return GeneralNumber(value);
}
