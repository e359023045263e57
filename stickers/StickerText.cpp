/*
 * Filters sticker text one code point at a time, so a cut never splits a character's bytes.
 */
#include "stickers/StickerText.h"

#include "engine/ui/Utf8.h"

namespace stickers {

namespace {
bool IsControl(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c < 0xA0) || c == 0x2028 || c == 0x2029;
}
}  // namespace

std::string CleanStickerText(std::string_view text) {
    std::string clean;
    size_t kept = 0;
    for (char32_t c : engine::DecodeUtf8(text)) {
        if (IsControl(c)) continue;
        // Tested after the control check, so dropped characters use up none of the length.
        if (kept == kMaxStickerTextLength) break;
        engine::AppendUtf8(clean, c);
        ++kept;
    }
    return clean;
}

}  // namespace stickers
