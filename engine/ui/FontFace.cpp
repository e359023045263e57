#include "engine/ui/FontFace.h"

#include <algorithm>

#include "engine/ui/Utf8.h"

namespace engine {

// Advance is 3/5 of the size (at least 3 pixels so that a box has a hole),
// lines are 1.25 sizes apart.
BoxGlyphFace::BoxGlyphFace(int pixelSize)
    : size_(std::max(pixelSize, 4)),
      advance_(std::max(3, size_ * 3 / 5)),
      lineSkip_(size_ + size_ / 4) {}

int BoxGlyphFace::Measure(std::string_view line) const {
    return int(DecodeUtf8(line).size()) * advance_;
}

// Each box fills its advance less one pixel of gap on the right, and the
// lower 4/5 of the line height.
void BoxGlyphFace::DrawLine(std::string_view line, UiBitmap& target, int x, int y) const {
    const int top = y + size_ / 5, bottom = y + size_ - 1;
    for (char32_t c : DecodeUtf8(line)) {
        if (c != U' ') {
            const int left = x, right = x + advance_ - 2;
            for (int px = left; px <= right; ++px) {
                target.CoverWhite(px, top, 255);
                target.CoverWhite(px, bottom, 255);
            }
            for (int py = top; py <= bottom; ++py) {
                target.CoverWhite(left, py, 255);
                target.CoverWhite(right, py, 255);
            }
        }
        x += advance_;
    }
}

}  // namespace engine
