/*
 * Checks buffer sizes before pixel loops index into them, and reports a refused operation as one
 * warning. Checks stop at the first mismatch, with the artwork tested first.
 */
#include "canvas/CanvasGuard.h"

#include <string>

#include "engine/core/Log.h"

namespace gravlin_Tintwell {

void WarnSkipped(std::string_view operation, std::string_view reason) {
    std::string line(operation);
    line += " skipped: ";
    line += reason;
    engine::Log::Warning(line);
}

bool CanvasBuffersReady(const CanvasModel& c, std::string_view operation, GuardNeeds needs) {
    const size_t bytes = c.BufferBytes();
    // The sign tests are needed besides the size comparison: a 0 x 0 canvas with empty pixels
    // would match at 0 bytes.
    if (c.texWidth <= 0 || c.texHeight <= 0 || c.pixels.size() != bytes) {
        WarnSkipped(operation, "pixels do not match texWidth x texHeight");
        return false;
    }
    // With useLockArea off, an unallocated mask is accepted.
    if (needs == GuardNeeds::PixelsAndLock && c.useLockArea && c.lockMaskPixels.size() != bytes) {
        WarnSkipped(operation, "lockMaskPixels do not match texWidth x texHeight");
        return false;
    }
    if (needs == GuardNeeds::PixelsAndClearing && c.clearPixels.size() != bytes) {
        WarnSkipped(operation, "clearPixels do not match texWidth x texHeight");
        return false;
    }
    return true;
}

}  // namespace gravlin_Tintwell
