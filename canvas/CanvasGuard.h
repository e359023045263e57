#pragma once

#include <string_view>

#include "canvas/CanvasModel.h"
#include "canvas/PixelBuffer.h"

namespace gravlin_Tintwell {

// What a pixel operation reads besides the artwork.
enum class GuardNeeds {
    Pixels,             // the artwork only
    PixelsAndLock,      // plus the lock mask when useLockArea is set
    PixelsAndClearing,  // plus the clearing image
};

// True when every buffer the operation touches is allocated at texWidth x
// texHeight. Otherwise logs one warning naming the operation and the buffer,
// e.g. "DrawCircle skipped: pixels do not match texWidth x texHeight".
bool CanvasBuffersReady(const CanvasModel& c, std::string_view operation, GuardNeeds needs);

// True for an image with a positive size whose bytes cover exactly that size.
inline bool IsWholeImage(const PixelBuffer& image) {
    return image.width > 0 && image.height > 0 &&
           image.bytes.size() == image.IndexOf(0, image.height);
}

// Logs "<operation> skipped: <reason>".
void WarnSkipped(std::string_view operation, std::string_view reason);

}  // namespace gravlin_Tintwell
