/*
 * Multiplies the app's colour by the state tint, channel by channel, and converts the product
 * through Color32 to RgbaColor.
 */
#include "engine/ui/Graphic.h"

#include "engine/render/Color32.h"

namespace engine {

RgbaColor Graphic::DrawColor() const {
    const Color32 c = ToColor32({color.r * stateTint.r, color.g * stateTint.g,
                                 color.b * stateTint.b, color.a * stateTint.a});
    return {c.r, c.g, c.b, c.a};
}

}  // namespace engine
