/*
 * Draws the mesh held by the object's MeshFilter, which is looked up on each call so that a
 * replaced mesh is noticed. Submit builds the geometry once and draws it again for each texture
 * the material lists, later ones over earlier ones. Without a mesh or a material it draws nothing.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/MeshFilter.h"
#include "engine/render/TransformMatrix.h"

namespace engine {
namespace {

const Mesh* MeshOf(const Component& component) {
    const MeshFilter* filter = component.GetComponent<MeshFilter>();
    return filter ? filter->sharedMesh.get() : nullptr;
}

}  // namespace

Bounds MeshRenderer::bounds() const {
    const Mesh* mesh = MeshOf(*this);
    if (!mesh) return {transform().position(), {}};
    // Relies on the stored bounds being current; they are not worked out from the vertices here.
    return TransformBounds(mesh->bounds, LocalToWorldMatrix(transform()));
}

void MeshRenderer::CollectTextures(std::vector<Texture2D*>& out) const {
    if (!material) return;
    // The list is temporary, but the material's slots go on holding the textures behind these
    // pointers.
    for (const TextureHandle& texture : material->TexturesInDrawOrder())
        out.push_back(texture.get());
}

void MeshRenderer::Submit(RenderPass& pass) const {
    const Mesh* mesh = MeshOf(*this);
    if (!mesh || !material) return;
    DrawGeometry geometry =
        BuildMeshGeometry(*mesh, LocalToWorldMatrix(transform()), pass.view(), material->color);
    std::vector<TextureHandle> textures = material->TexturesInDrawOrder();
    if (textures.empty()) pass.Draw(nullptr, geometry);
    for (const TextureHandle& texture : textures) pass.Draw(texture.get(), geometry);
}

}  // namespace engine
