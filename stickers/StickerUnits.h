#pragma once

namespace stickers {

// Stickers live in the picture's own units: its pixels, from its middle, y
// up. A 2048 x 1280 page fills the 1280 x 800 reference window, 1.6 picture
// pixels to a window pixel; the sizes below look there as they always did.

// The size slider's range, for a text's font size and a picture's side.
inline constexpr float kMinStickerSize = 16;
inline constexpr float kMaxStickerSize = 400;
// A new text sticker's font size and a new or restored picture's side.
inline constexpr int kNewTextSize = 80;
inline constexpr float kNewPictureSize = 320;

}  // namespace stickers
