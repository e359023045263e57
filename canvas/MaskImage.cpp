#include "canvas/MaskImage.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "canvas/CanvasGuard.h"

namespace gravlin_Tintwell {
namespace {

const std::array<uint8_t, 256>& RoundTripTable() {
    static const std::array<uint8_t, 256> table = [] {
        std::array<uint8_t, 256> t{};
        for (int b = 0; b < 256; ++b) {
            const float channel = float(b) / 255.0f;
            t[size_t(b)] = uint8_t(int(channel * 255.0f));
        }
        return t;
    }();
    return table;
}

// Marks every pixel that has a "thin" pixel (alpha below the limit) within two
// pixels in x and y, edges clamped. The 5 x 5 test is split into a horizontal
// and a vertical pass; clamping keeps that split exact.
std::vector<uint8_t> NearThinPixels(std::span<const uint8_t> bytes, int w, int h, int alphaLimit) {
    std::vector<uint8_t> thin(size_t(w) * size_t(h)), across(thin.size()), nearThin(thin.size());
    for (size_t i = 0; i < thin.size(); ++i) thin[i] = bytes[i * 4 + 3] < alphaLimit;
    for (int y = 0; y < h; ++y) {
        const uint8_t* row = &thin[size_t(y) * size_t(w)];
        for (int x = 0; x < w; ++x) {
            uint8_t any = 0;
            for (int k = std::max(0, x - 2); k <= std::min(w - 1, x + 2); ++k) any |= row[k];
            across[size_t(y) * size_t(w) + size_t(x)] = any;
        }
    }
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            uint8_t any = 0;
            for (int k = std::max(0, y - 2); k <= std::min(h - 1, y + 2); ++k)
                any |= across[size_t(k) * size_t(w) + size_t(x)];
            nearThin[size_t(y) * size_t(w) + size_t(x)] = any;
        }
    }
    return nearThin;
}

}  // namespace

uint8_t MaskChannelRoundTrip(uint8_t value) {
    return RoundTripTable()[value];
}

bool ReadMaskImage(CanvasModel& c, const PixelBuffer& maskImage) {
    return ReadMaskImage(c, maskImage.bytes, maskImage.width, maskImage.height);
}

bool ReadMaskImage(CanvasModel& c, std::span<const uint8_t> bytes, int width, int height) {
    const bool sized = width == c.texWidth && height == c.texHeight && c.texWidth > 0 &&
                       c.texHeight > 0 && bytes.size() == c.BufferBytes();
    if (!sized) {
        WarnSkipped("ReadMaskImage", "the mask image is not texWidth x texHeight");
        return false;
    }
    const auto& table = RoundTripTable();
    // The old layer goes first: two canvas-sized layers at once would set the
    // peak of opening a page.
    if (bytes.data() != c.maskPixels.data()) c.maskPixels = {};
    std::vector<uint8_t> out(bytes.size());
    for (size_t i = 0; i < out.size(); ++i) out[i] = table[bytes[i]];
    if (c.smoothenMaskEdges) {
        // alpha / 255 < (255 - threshold) / 255 in float holds exactly when the
        // bytes compare the same way: the quotients are far apart.
        const std::vector<uint8_t> nearThin =
            NearThinPixels(bytes, width, height, 255 - c.paintThreshold);
        for (size_t i = 0; i < nearThin.size(); ++i)
            if (nearThin[i] && bytes[i * 4 + 3] > 0) std::memset(&out[i * 4], 0, 4);
    }
    c.maskPixels = std::move(out);
    return true;
}

}  // namespace gravlin_Tintwell
