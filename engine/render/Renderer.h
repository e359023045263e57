#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Bounds.h"
#include "engine/render/RenderPass.h"

namespace engine {

class Texture2D;

// Base of everything the scene renderer draws. Renderers are drawn by
// sortingOrder (lower first), then from far to near (larger world z first),
// then in scene order.
class Renderer : public Component {
public:
    int sortingOrder = 0;

    // The world-space box around what is drawn.
    virtual Bounds bounds() const = 0;
    // The textures the next Submit draws, so they can be uploaded first.
    virtual void CollectTextures(std::vector<Texture2D*>& out) const = 0;
    virtual void Submit(RenderPass& pass) const = 0;
};

}  // namespace engine
