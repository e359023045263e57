#pragma once

#include <array>
#include <string_view>

namespace stickers {

// The fonts of the text stickers, by fontconfig family, in button order. A
// sticker stores its font as an index here: append, never reorder.
inline constexpr std::array<std::string_view, 4> kStickerFonts = {
    "Comic Neue",
    "Andika",
    "Lobster Two",
    "Quicksand",
};

}  // namespace stickers
