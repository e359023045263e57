#include "artwork/ScreenCapture.h"

#include <new>

#include "artwork/AtomicFile.h"
#include "engine/core/Log.h"
#include "engine/io/Png.h"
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
    if (size.width > 0 && size.height > 0) image.rgba.reserve(size_t(size.width) * size.height * 4);
    if (size.width <= 0 || size.height <= 0 ||
        !renderer->host().ReadPixels({0, 0, size.width, size.height}, image.rgba)) {
        engine::Log::Error("Could not read the screen");
        return std::nullopt;
    }
    return image;
}

bool WriteScreenPng(const ScreenImage& image, const std::filesystem::path& file) {
    try {
        auto png = engine::EncodePngRgb(image.rgba, image.width, image.height,
                                        engine::RowOrder::TopFirst, engine::PngSpeed::Fast);
        if (!png) {
            engine::Log::Error("Could not encode " + file.string() + ": " + png.error());
            return false;
        }
        std::string error;
        if (!WriteFileAtomically(file, *png, error)) {
            engine::Log::Error("Could not write " + file.string() + ": " + error);
            return false;
        }
        return true;
    } catch (const std::bad_alloc&) {
        engine::Log::Error("Could not write " + file.string() + ": out of memory");
        return false;
    }
}

}  // namespace artwork
