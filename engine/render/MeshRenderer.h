#pragma once

#include <memory>

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace engine {

// Draws the mesh of the object's MeshFilter with a material: each set texture
// property in the shader's order (the canvas's paint, then its line art on
// top), tinted with the material colour; without textures, in the colour alone.
class MeshRenderer final : public ComponentOf<MeshRenderer, Renderer> {
public:
    std::shared_ptr<Material> material;  // shared by copies, like the mesh

    // The mesh bounds moved into the world; an empty box at the object without a mesh.
    Bounds bounds() const override;
    void CollectTextures(std::vector<Texture2D*>& out) const override;
    void Submit(RenderPass& pass) const override;
};

}  // namespace engine
