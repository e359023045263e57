/*
 * Places a sprite in the world through the object's matrix, for bounds and for drawing; without a
 * sprite the bounds shrink to the object's position.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/TransformMatrix.h"

namespace engine {

Bounds SpriteRenderer::bounds() const {
    if (!sprite) return {transform().position(), {}};
    Vector2 size = sprite->WorldSize();
    // Size (2, 1) with pivot (0.5, 0.5) starts at (-1, -0.5), which puts the pivot on the local
    // origin.
    Vector3 min{-sprite->pivot.x * size.x, -sprite->pivot.y * size.y, 0};
    return TransformBounds(Bounds::FromMinMax(min, min + Vector3{size.x, size.y, 0}),
                           LocalToWorldMatrix(transform()));
}

void SpriteRenderer::CollectTextures(std::vector<Texture2D*>& out) const {
    if (sprite && sprite->texture) out.push_back(sprite->texture.get());
}

void SpriteRenderer::Submit(RenderPass& pass) const {
    if (!sprite || !sprite->texture) return;
    pass.Draw(sprite->texture.get(),
              BuildSpriteGeometry(*sprite, LocalToWorldMatrix(transform()), pass.view(), color));
}

}  // namespace engine
