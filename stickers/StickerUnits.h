#pragma once

namespace stickers {

// Stickers live in the picture's own units: its pixels, from its middle, y
// up. A 2048 x 1280 page fills the 1280 x 800 reference window, 1.6 picture
// pixels to a window pixel; the sizes below look there as they always did.

// The size slider's range, for a text's font size and a picture's side.
inline constexpr float kMinStickerSize = 16;
inline constexpr float kMaxStickerSize = 400;
// A picture is never smaller than twice the slider's low end: its handles
// would cover it.
inline constexpr float kMinPictureSize = 2 * kMinStickerSize;
// A new text sticker's font size and a new picture's side (also a stored
// picture's that has no size of its own: older stores kept none).
inline constexpr int kNewTextSize = 80;
inline constexpr float kNewPictureSize = 320;

}  // namespace stickers
