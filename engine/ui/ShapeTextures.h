#pragma once

#include "engine/render/Texture2D.h"
#include "engine/ui/UiBitmap.h"

namespace engine {

// A UI bitmap (row 0 at the top) as a texture (row 0 at the bottom).
void LoadBitmap(Texture2D& texture, const UiBitmap& bitmap);

// White anti-aliased shapes shared by every image that asks for them, made
// once per pixel size. A rounded square of side 2 * radius + 2: corners of
// `radius` pixels and a two-pixel middle to stretch (nine-slice).
Texture2D& RoundedCornerTexture(int radiusPixels);
Texture2D& CircleTexture(int diameterPixels);

}  // namespace engine
