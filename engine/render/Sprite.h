#pragma once

#include <memory>

#include "engine/base/Math.h"
#include "engine/render/Texture2D.h"

namespace engine {

// A picture cut from a texture: `rect` in texture pixels (origin at the bottom
// left, like the texture rows), `pivot` in 0..1 of the rect (the point placed at
// the object's position), and pixelsPerUnit texture pixels per world unit.
struct Sprite {
    TextureHandle texture;
    Rect rect;
    Vector2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100;

    // The whole texture, centred, 100 pixels per unit.
    static std::shared_ptr<Sprite> Create(TextureHandle texture, float pixelsPerUnit = 100);

    // Size in world units before the object's scale.
    Vector2 WorldSize() const;
};

using SpriteHandle = std::shared_ptr<Sprite>;

}  // namespace engine
