#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

// Draws a sprite at the object, scaled by the object's scale and tinted by color.
class SpriteRenderer final : public ComponentOf<SpriteRenderer, Renderer> {
public:
    SpriteHandle sprite;
    Color color{1, 1, 1, 1};

    Bounds bounds() const override;
    void CollectTextures(std::vector<Texture2D*>& out) const override;
    void Submit(RenderPass& pass) const override;
};

}  // namespace engine
