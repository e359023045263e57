#pragma once

#include "engine/host/Host.h"
#include "engine/ui/UiBitmap.h"

namespace engine {

// Procedural, anti-aliased shapes for buttons, panels and swatches: each pixel
// is covered by how far its centre lies inside the shape's edge (one pixel of
// soft edge). An optional border of borderWidth pixels runs inside the edge.
UiBitmap MakeRoundedRect(int width, int height, float radius, RgbaColor fill, float borderWidth = 0,
                         RgbaColor border = {});
// A circle as wide as the image.
UiBitmap MakeCircle(int diameter, RgbaColor fill, float borderWidth = 0, RgbaColor border = {});

}  // namespace engine
