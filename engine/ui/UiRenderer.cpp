/*
 * Draws the UI in two passes over kept buffers. CollectUi lists the visible graphics, each of them
 * fills the mesh builder under its own transform and clip, and the finished batches then go to the
 * host in the same order, which keeps later nodes on top.
 */
#include "engine/ui/UiRenderer.h"

#include <cmath>

#include "engine/render/SceneRenderer.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {

// Rounds edges, not sizes, so rectangles that share an edge still share it. In a window 800 high,
// y 40..120 becomes top 680 and height 80.
IntRect ToWindow(const Rect& screen, int windowHeight) {
    const int x0 = int(std::lround(screen.x)), x1 = int(std::lround(screen.x + screen.width));
    const int y0 = int(std::lround(screen.y)), y1 = int(std::lround(screen.y + screen.height));
    return {x0, windowHeight - y1, x1 - x0, y1 - y0};
}

}  // namespace

UiRenderer::UiRenderer(SceneRenderer& sceneRenderer) : sceneRenderer_(&sceneRenderer) {
    subscription_ = sceneRenderer.afterScene.Add(
        [this](RenderPass&) { Draw(sceneRenderer_->host(), sceneRenderer_->uploader()); });
}

// The handler captures this, so it must be removed here; the SceneRenderer has to outlive this
// object.
UiRenderer::~UiRenderer() {
    if (sceneRenderer_) sceneRenderer_->afterScene.Remove(subscription_);
}

void UiRenderer::Draw(Host& host, TextureUploader& uploader) {
    const Size window = host.WindowSize();
    CollectUi(float(window.width), float(window.height), nodes_);
    const Affine2D flip{1, 0, 0, -1, 0, float(window.height)};
    mesh_.Clear();
    for (const UiNode& node : nodes_) {
        std::optional<IntRect> clip;
        if (node.clip) clip = ToWindow(*node.clip, window.height);
        mesh_.SetPlacement(flip * node.toScreen, clip);
        node.graphic->Populate(mesh_, node.rect, node.pixelsPerUnit);
    }
    std::optional<IntRect> clip;
    for (const UiMeshBuilder::Batch& batch : mesh_.batches()) {
        TextureId id = 0;
        if (batch.texture) {
            id = uploader.Prepare(*batch.texture);
            // Id 0 stands for no texture, so drawing on would give a plain rectangle.
            if (id == 0) continue;
        }
        if (batch.clip != clip) {
            clip = batch.clip;
            host.SetClip(clip);
        }
        host.DrawTriangles(id, batch.vertices.data(), int(batch.vertices.size()),
                           batch.indices.data(), int(batch.indices.size()));
    }
    // Leaves no clip behind for whatever draws next.
    if (clip) host.SetClip(std::nullopt);
}

}  // namespace engine
