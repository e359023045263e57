/*
 * Converts between UTF-8 bytes and code points without ever failing: bad input turns into U+FFFD.
 * DecodeUtf8At does the reading and AppendUtf8 the writing, one code point at a time. The other
 * functions loop over them, and SanitizeUtf8 chains the two.
 */
#include "engine/ui/Utf8.h"

#include <cstdint>

namespace engine {

namespace {

bool InRange(uint8_t byte, uint8_t low, uint8_t high) {
    return byte >= low && byte <= high;
}

}  // namespace

// The lead byte gives the length and the top bits, and each further byte adds six. E2 82 AC starts
// with 2, becomes 0x82 and ends as 0x20AC.
char32_t DecodeUtf8At(std::string_view text, size_t& index) {
    const auto byte = [&](size_t i) { return static_cast<uint8_t>(text[i]); };
    const uint8_t lead = byte(index);
    if (lead < 0x80) {
        ++index;
        return lead;
    }
    int length = 0;
    // The allowed range of the second byte depends on the lead byte; this is
    // what rules out overlong forms, surrogates and values past U+10FFFF.
    uint8_t secondLow = 0x80, secondHigh = 0xBF;
    char32_t value = 0;
    // C0 and C1 could only start overlong forms, so they fall through to the last branch, as do
    // stray continuation bytes and F5 to FF.
    if (InRange(lead, 0xC2, 0xDF)) {
        length = 2, value = lead & 0x1F;
    } else if (InRange(lead, 0xE0, 0xEF)) {
        length = 3, value = lead & 0x0F;
        if (lead == 0xE0) secondLow = 0xA0;
        if (lead == 0xED) secondHigh = 0x9F;
    } else if (InRange(lead, 0xF0, 0xF4)) {
        length = 4, value = lead & 0x07;
        if (lead == 0xF0) secondLow = 0x90;
        if (lead == 0xF4) secondHigh = 0x8F;
    } else {
        ++index;
        return kReplacementCharacter;
    }
    size_t i = index + 1;
    for (int k = 1; k < length; ++k, ++i) {
        const uint8_t low = k == 1 ? secondLow : 0x80;
        const uint8_t high = k == 1 ? secondHigh : 0xBF;
        if (i >= text.size() || !InRange(byte(i), low, high)) {
            // The offending byte is not consumed, since it may start a valid character. The lead
            // byte always is, so callers' loops move on.
            index = i;  // the maximal subpart ends before the offending byte
            return kReplacementCharacter;
        }
        value = (value << 6) | (byte(i) & 0x3F);
    }
    index = i;
    return value;
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string out;
    // Enough for any input, as each code point uses up at least one byte.
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) out.push_back(DecodeUtf8At(text, i));
    return out;
}

void AppendUtf8(std::string& out, char32_t c) {
    // Surrogates and values past the last code point are replaced, so what is appended is valid
    // UTF-8.
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = kReplacementCharacter;
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        // For 0xE9 the top bits give C3 and the low six give A9.
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

std::string EncodeUtf8(std::u32string_view codePoints) {
    std::string out;
    out.reserve(codePoints.size());
    for (char32_t c : codePoints) AppendUtf8(out, c);
    return out;
}

std::string SanitizeUtf8(std::string_view text) {
    std::string out;
    // Only a first guess: one bad byte grows into the three bytes of U+FFFD.
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) AppendUtf8(out, DecodeUtf8At(text, i));
    return out;
}

}  // namespace engine
