// Any text through the strict Base64 decoder: what it accepts must be exactly
// what the encoder writes for the decoded bytes, and any bytes must round-trip.
#include <cstdlib>
#include <string_view>

#include "engine/io/Base64.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    auto decoded = engine::DecodeBase64(text);
    if (decoded && engine::EncodeBase64(*decoded) != text) std::abort();
    auto back = engine::DecodeBase64(engine::EncodeBase64(text));
    if (!back ||
        std::string_view(reinterpret_cast<const char*>(back->data()), back->size()) != text) {
        std::abort();
    }
    return 0;
}
