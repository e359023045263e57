#pragma once

#include <optional>

#include "artwork/ExportPlatform.h"

namespace artwork {

// The whole window as it looks at the end of this frame, every pixel opaque.
// For end-of-frame routines: the frame has been presented by then, so it is
// drawn once more to be read. nullopt (logged) without a window or when the
// read fails.
std::optional<ScreenImage> CaptureScreen();

}  // namespace artwork
