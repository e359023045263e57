#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/host/Host.h"
#include "engine/render/RenderPass.h"
#include "engine/render/TextureUploader.h"

namespace engine {

class Camera;
class Texture2D;

// The whole window as one frame drew it, RGBA rows from the top.
struct FramePixels {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
    bool read = false;  // false until the frame was read, and when reading it failed
};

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

    // Asks for the pixels of the next frame that is read with ReadRequestedFrame.
    // Reading the frame the window is about to show costs one read back, where
    // reading after it was shown would cost drawing it again. Dropping the
    // pointer withdraws the request.
    std::shared_ptr<FramePixels> RequestFramePixels();
    // Called by the frame loop after Render and before the Host shows the
    // frame: one read back, however many asked.
    void ReadRequestedFrame();

    TextureUploader& uploader() { return uploader_; }
    Host& host() { return host_; }

private:
    Host& host_;
    TextureUploader uploader_;
    SceneRenderer* previous_;
    std::vector<std::weak_ptr<FramePixels>> frameRequests_;
};

}  // namespace engine
