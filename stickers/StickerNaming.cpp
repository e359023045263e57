/*
 * Chooses sticker names from a base word, either by the names already taken or by position alone.
 */
#include "stickers/StickerNaming.h"

#include <algorithm>

namespace stickers {

std::string Rename(std::string_view word, std::span<const std::string> children,
                   std::string_view current) {
    if (children.size() == 1) return std::string(word);
    std::string name(current);
    // No early exit, so the last free number wins: with Text, Text3, Text4 and a new one, 1 and 2
    // are free and Text2 stays.
    for (size_t i = 1; i < children.size(); ++i) {
        const std::string candidate = std::string(word) + std::to_string(i);
        if (std::find(children.begin(), children.end(), candidate) == children.end())
            name = candidate;
    }
    return name;
}

std::string SequenceName(std::string_view word, size_t index) {
    std::string name(word);
    if (index > 0) name += std::to_string(index);
    return name;
}

}  // namespace stickers
