#include "artwork/ScreenCapture.h"

#include "engine/core/Log.h"
#include "engine/render/SceneRenderer.h"

namespace artwork {

std::optional<ScreenImage> CaptureScreen() {
    engine::SceneRenderer* renderer = engine::SceneRenderer::Current();
    if (!renderer) {
        engine::Log::Error("No window to capture the screen from");
        return std::nullopt;
    }
    renderer->Render();
    const engine::Size size = renderer->host().WindowSize();
    ScreenImage image{size.width, size.height, {}};
    if (size.width <= 0 || size.height <= 0 ||
        !renderer->host().ReadPixels({0, 0, size.width, size.height}, image.rgba)) {
        engine::Log::Error("Could not read the screen");
        return std::nullopt;
    }
    for (size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;
    return image;
}

}  // namespace artwork
