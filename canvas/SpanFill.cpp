/*
 * Vets the input of a fill before any pixel is touched, testing the seed first and the buffer
 * sizes second, so a bad call gets one specific warning.
 */
#include "canvas/SpanFill.h"

#include <string>

#include "engine/core/Log.h"

namespace gravlin_Tintwell {
bool FillInputIsUsable(const CanvasModel& canvas, const std::vector<uint8_t>& source, int x,
                       int y) {
    const std::string size =
        std::to_string(canvas.texWidth) + "x" + std::to_string(canvas.texHeight);
    if (!canvas.InCanvas(x, y)) {
        engine::Log::Warning("Fill ignored: pixel (" + std::to_string(x) + ", " +
                             std::to_string(y) + ") is outside the " + size + " canvas");
        return false;
    }
    const size_t bytes = canvas.BufferBytes();
    // Fills use one pixel index for both buffers, so each must have the full size.
    if (canvas.pixels.size() != bytes || source.size() != bytes) {
        engine::Log::Warning("Fill ignored: a buffer does not match the " + size + " canvas");
        return false;
    }
    return true;
}

}  // namespace gravlin_Tintwell
