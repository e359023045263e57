/*
 * Gets the window's pixels and writes them as PNG files. A ScreenCaptureRequest registers with the
 * renderer before the frame is drawn, and Take collects the pixels afterwards, or draws and reads
 * again through CaptureScreen. The image then moves, without a pixel copy, into a write on the
 * calling thread or a background one. Failures are logged here and come back as nullopt or false.
 */
#include "artwork/ScreenCapture.h"

#include <new>
#include <system_error>

#include "artwork/AtomicFile.h"
#include "engine/core/Log.h"
#include "engine/io/Background.h"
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
    // The cast comes first so the product is computed in size_t, not int: 100 by 50 reserves 20000
    // bytes. The sign check keeps a negative size from turning into a huge one.
    if (size.width > 0 && size.height > 0) image.rgba.reserve(size_t(size.width) * size.height * 4);
    if (size.width <= 0 || size.height <= 0 ||
        !renderer->host().ReadPixels({0, 0, size.width, size.height}, image.rgba)) {
        engine::Log::Error("Could not read the screen");
        return std::nullopt;
    }
    return image;
}

ScreenCaptureRequest::ScreenCaptureRequest(std::vector<uint8_t> buffer) {
    if (engine::SceneRenderer* renderer = engine::SceneRenderer::Current()) {
        frame_ = renderer->RequestFramePixels();
        // Handed over before the frame is drawn, so the read can reuse this memory.
        frame_->rgba = std::move(buffer);
    }
}

ScreenCaptureRequest::~ScreenCaptureRequest() = default;

std::optional<ScreenImage> ScreenCaptureRequest::Take() {
    // Emptying frame_ means a second Take finds nothing and falls back to CaptureScreen.
    std::shared_ptr<engine::FramePixels> frame = std::move(frame_);
    if (!frame || !frame->read) return CaptureScreen();
    return ScreenImage{frame->width, frame->height, std::move(frame->rgba)};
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
        // Caught here so that running out of memory is an ordinary false, and a background write
        // still goes on to `after`.
        return true;
    } catch (const std::bad_alloc&) {
        engine::Log::Error("Could not write " + file.string() + ": out of memory");
        return false;
    }
}

std::shared_future<bool> WriteScreenPngInBackground(ScreenImage image, std::filesystem::path file,
                                                    std::function<void(ScreenImage&)> after) {
    // Shared ownership keeps the lambda copyable without copying pixels, and lets `after` change
    // the image although the lambda is const.
    auto pixels = std::make_shared<ScreenImage>(std::move(image));
    auto write = [pixels, file = std::move(file), after = std::move(after)] {
        const bool written = WriteScreenPng(*pixels, file);
        // Runs after a failed write too, and before the future becomes ready.
        if (after) after(*pixels);
        return written;
    };
    // Without a thread to spare this writes here.
    return engine::RunInBackground(std::move(write)).share();
}

}  // namespace artwork
