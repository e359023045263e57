#pragma once

#include <string>
#include <string_view>

namespace stickers {

// Longest sticker text, in code points: a line a child can still read on the page.
inline constexpr size_t kMaxStickerTextLength = 40;

// Typed or stored text made fit for a sticker: malformed UTF-8 becomes U+FFFD,
// control characters (line breaks and tabs included) are dropped, and the text
// is cut to kMaxStickerTextLength code points. Emoji and other scripts stay.
std::string CleanStickerText(std::string_view text);

}  // namespace stickers
