#pragma once

#include "engine/core/Event.h"
#include "engine/host/Host.h"
#include "engine/render/RenderPass.h"
#include "engine/render/TextureUploader.h"

namespace engine {

class Camera;
class Texture2D;

// Draws the loaded scenes into the Host. One exists while a window does; the
// most recently made one is Current() (Camera::Render uses it).
class SceneRenderer {
public:
    explicit SceneRenderer(Host& host);
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    static SceneRenderer* Current();

    // Starts the Host frame cleared to the camera's background colour and draws
    // every enabled renderer of an active object through `camera` (the main
    // camera when null; without one only the clear and the overlays happen).
    // Order: sortingOrder, then far to near, then scene order. The textures of
    // the frame are uploaded before the first draw, each at most once. The frame
    // is left open: the caller may read it back and then ends it with
    // Host::EndFrame. Calling it again before EndFrame starts the frame afresh.
    void Render(Camera* camera = nullptr);

    // Drawn after the scene in every Render, through the same view (UI layers).
    Event<RenderPass&> afterScene;

    // Copies a rectangle of the frame drawn so far into `target` with its
    // bottom-left pixel at (destX, destY). The rectangle is in screen pixels
    // (origin at the bottom left) and must lie inside the window; pixels that
    // fall outside `target` are dropped. On failure logs an error, changes
    // nothing and returns false. The caller Apply()s the texture.
    bool ReadScreen(const IntRect& screenRect, Texture2D& target, int destX, int destY);

    TextureUploader& uploader() { return uploader_; }
    Host& host() { return host_; }

private:
    Host& host_;
    TextureUploader uploader_;
    SceneRenderer* previous_;
};

}  // namespace engine
