#pragma once

#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <optional>

#include "artwork/ExportPlatform.h"

namespace engine {
struct FramePixels;
}

namespace artwork {

// The screen of the frame being made. Made in a tap's handler (before the
// frame is drawn) and taken at the end of that frame, it holds the frame as the
// window was about to show it: one read back and no second draw, so a save
// holds up the main thread for the read only. Made too late for the frame's
// read, or without a frame loop that serves it, Take falls back to
// CaptureScreen. `buffer` is memory to read into (see GallerySaver::SpareBuffer).
class ScreenCaptureRequest {
public:
    explicit ScreenCaptureRequest(std::vector<uint8_t> buffer = {});
    ~ScreenCaptureRequest();
    ScreenCaptureRequest(const ScreenCaptureRequest&) = delete;
    ScreenCaptureRequest& operator=(const ScreenCaptureRequest&) = delete;

    // At the end of the frame; once.
    std::optional<ScreenImage> Take();

private:
    std::shared_ptr<engine::FramePixels> frame_;
};

// The whole window as it looks at the end of this frame. Its alpha bytes mean
// nothing and are left as read (forcing them would cost the main thread a pass
// over every pixel); the PNG writers leave them out.
// For end-of-frame routines: the frame has been presented by then, so it is
// drawn once more to be read. nullopt (logged) without a window or when the
// read fails.
std::optional<ScreenImage> CaptureScreen();

// Writes a capture as a 24-bit PNG to `file`, replacing any earlier one whole
// (written beside it, synced, renamed). False, logged, with nothing left
// behind, when it cannot. Safe on any thread.
bool WriteScreenPng(const ScreenImage& image, const std::filesystem::path& file);

// WriteScreenPng on a thread of its own (on this one when no thread can be
// had), so that encoding and syncing never hold up a frame. `after` runs on
// that thread once the write is over, with the image, to keep its memory.
std::shared_future<bool> WriteScreenPngInBackground(ScreenImage image, std::filesystem::path file,
                                                    std::function<void(ScreenImage&)> after = {});

}  // namespace artwork
