#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/host/Host.h"
#include "engine/render/TextureUploader.h"
#include "engine/ui/UiMeshBuilder.h"
#include "engine/ui/UiTree.h"

namespace engine {

class SceneRenderer;

// Draws every active root canvas over the world. Made with a SceneRenderer it
// draws in that renderer's afterScene, i.e. at the end of each
// SceneRenderer::Render; the runner may instead call Draw itself. Canvas
// units (origin bottom-left, y up) become window pixels (origin top-left)
// through each canvas's scale factor; scroll views clip with the Host's clip
// rectangle. Textures go through the uploader, so each uploads only when it
// changed. Neighbouring graphics with the same texture and clip share a draw.
class UiRenderer {
public:
    UiRenderer() = default;
    explicit UiRenderer(SceneRenderer& sceneRenderer);
    ~UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    // Lays out and draws the UI into the host's open frame.
    void Draw(Host& host, TextureUploader& uploader);

private:
    SceneRenderer* sceneRenderer_ = nullptr;
    Event<>::Handle subscription_ = 0;
    std::vector<UiNode> nodes_;
    UiMeshBuilder mesh_;
};

}  // namespace engine
