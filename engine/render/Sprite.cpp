/*
 * Builds a sprite covering a whole texture and converts its pixel rect to world units.
 */
#include "engine/render/Sprite.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::Create(TextureHandle texture, float pixelsPerUnit) {
    auto sprite = std::make_shared<Sprite>();
    if (texture) sprite->rect = {0, 0, float(texture->Width()), float(texture->Height())};
    sprite->texture = std::move(texture);
    sprite->pixelsPerUnit = pixelsPerUnit;
    return sprite;
}

Vector2 Sprite::WorldSize() const {
    // The negated test also turns away NaN, which `<= 0` would let through.
    if (!(pixelsPerUnit > 0)) return {};
    return {rect.width / pixelsPerUnit, rect.height / pixelsPerUnit};
}

}  // namespace engine
