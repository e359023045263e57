#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/Result.h"

namespace engine {

// Standard Base64 (A-Z a-z 0-9 + /), '=' padding, no line breaks.
std::string EncodeBase64(std::span<const uint8_t> bytes);
std::string EncodeBase64(std::string_view bytes);

// Strict decoding: the length must be a multiple of four, only the alphabet may
// appear, '=' only as one or two final characters, and the unused bits before
// the padding must be zero. Anything else fails as a whole; there is no partial
// result.
Result<std::vector<uint8_t>> DecodeBase64(std::string_view text);

}  // namespace engine
