#pragma once

#include <string>

#include "stickers/StickerUnits.h"

namespace stickers {

// What one text sticker stores. Defaults are those of a fresh sticker.
struct TextStickerValues {
    float x = 0, y = 0;                  // on the picture, from its middle
    float red = 0, green = 0, blue = 0;  // label colour, opaque
    float rotation = 0;                  // degrees about the view axis, 0..360
    std::string text = "New Text";
    int size = kNewTextSize;  // font size, in picture pixels
    int fontIndex = 0;        // into AddText::font
    bool operator==(const TextStickerValues&) const = default;
};

// What one picture sticker stores.
struct ImageStickerValues {
    float x = 0, y = 0;
    float rotation = 0;
    int imageIndex = 0;            // into AddImage::sprites
    float size = kNewPictureSize;  // its side, in picture pixels
    bool operator==(const ImageStickerValues&) const = default;
};

}  // namespace stickers
