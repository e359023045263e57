/*
 * Passes a renderer's triangles to the host after turning the texture into a host id; id 0 reaches
 * the host only for geometry drawn without a texture.
 */
#include "engine/render/RenderPass.h"

#include "engine/render/Texture2D.h"

namespace engine {

void RenderPass::Draw(Texture2D* texture, const DrawGeometry& geometry) {
    if (geometry.Empty()) return;
    TextureId id = 0;
    if (texture) {
        id = uploader_.Prepare(*texture);
        if (id == 0) return;  // an empty texture shows nothing
    }
    host_.DrawTriangles(id, geometry.vertices.data(), static_cast<int>(geometry.vertices.size()),
                        geometry.indices.data(), static_cast<int>(geometry.indices.size()));
}

}  // namespace engine
