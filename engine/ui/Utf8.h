#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// UTF-8 helpers for text that comes from outside (typing, stored strings, file
// names). Every malformed sequence (stray continuation byte, overlong form,
// surrogate, value past U+10FFFF, truncated sequence) becomes one U+FFFD per
// maximal invalid subpart, so a decoded string is always whole code points.

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// Decodes the code point that starts at text[index] and moves index past it
// (past the invalid subpart for U+FFFD). index must be < text.size().
char32_t DecodeUtf8At(std::string_view text, size_t& index);

std::u32string DecodeUtf8(std::string_view text);
void AppendUtf8(std::string& out, char32_t codePoint);
std::string EncodeUtf8(std::u32string_view codePoints);
// The same text with every malformed sequence replaced by U+FFFD.
std::string SanitizeUtf8(std::string_view text);

}  // namespace engine
