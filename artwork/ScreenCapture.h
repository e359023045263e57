#pragma once

#include <filesystem>
#include <optional>

#include "artwork/ExportPlatform.h"

namespace artwork {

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

}  // namespace artwork
