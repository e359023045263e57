#include "artwork/ArtworkThumbnail.h"

#include <algorithm>
#include <chrono>
#include <vector>

#include "engine/io/Base64.h"

namespace {

// The source pixels [begin, end) that target pixel i covers along one axis:
// whole boxes when shrinking, the nearest pixel when enlarging.
struct Spans {
    std::vector<int> begin, end;
};
Spans SpansFor(int source, int target) {
    Spans spans;
    for (int i = 0; i < target; ++i) {
        const int b = int(int64_t(i) * source / target);
        spans.begin.push_back(b);
        spans.end.push_back(std::max(b + 1, int(int64_t(i + 1) * source / target)));
    }
    return spans;
}

}  // namespace

engine::RgbaImage ScalePicture(const engine::RgbaImage& source, int width, int height) {
    engine::RgbaImage out;
    out.width = std::max(0, width);
    out.height = std::max(0, height);
    out.pixels.assign(size_t(out.width) * size_t(out.height) * 4, 0);
    if (source.width <= 0 || source.height <= 0 ||
        source.pixels.size() != size_t(source.width) * size_t(source.height) * 4 ||
        out.pixels.empty())
        return out;
    const Spans xs = SpansFor(source.width, out.width);
    const Spans ys = SpansFor(source.height, out.height);
    std::vector<uint64_t> sums(size_t(out.width) * 4);
    std::vector<uint32_t> counts(size_t(out.width));
    for (int ty = 0; ty < out.height; ++ty) {
        std::fill(sums.begin(), sums.end(), 0);
        std::fill(counts.begin(), counts.end(), 0);
        for (int sy = ys.begin[size_t(ty)]; sy < ys.end[size_t(ty)]; ++sy) {
            const uint8_t* row = &source.pixels[size_t(sy) * size_t(source.width) * 4];
            for (int tx = 0; tx < out.width; ++tx) {
                const int x0 = xs.begin[size_t(tx)], x1 = xs.end[size_t(tx)];
                uint64_t* s = &sums[size_t(tx) * 4];
                for (int sx = x0; sx < x1; ++sx) {
                    const uint8_t* p = row + size_t(sx) * 4;
                    const uint32_t a = p[3];
                    s[0] += p[0] * a;
                    s[1] += p[1] * a;
                    s[2] += p[2] * a;
                    s[3] += a;
                }
                counts[size_t(tx)] += uint32_t(x1 - x0);
            }
        }
        uint8_t* target = &out.pixels[size_t(ty) * size_t(out.width) * 4];
        for (int tx = 0; tx < out.width; ++tx) {
            const uint64_t* s = &sums[size_t(tx) * 4];
            uint8_t* p = target + size_t(tx) * 4;
            if (s[3] == 0) continue;  // fully transparent stays 0, 0, 0, 0
            for (int c = 0; c < 3; ++c) p[c] = uint8_t((s[c] + s[3] / 2) / s[3]);
            p[3] = uint8_t((s[3] + counts[size_t(tx)] / 2) / counts[size_t(tx)]);
        }
    }
    return out;
}

void DrawOver(std::span<uint8_t> base, std::span<const uint8_t> top) {
    if (base.size() != top.size()) return;
    for (size_t i = 0; i + 3 < base.size(); i += 4) {
        const uint32_t ta = top[i + 3];
        if (ta == 0) continue;
        const uint32_t ba = base[i + 3];
        // Straight alpha "over", in 0..255 * 255 fixed point.
        const uint32_t outA = ta * 255 + ba * (255 - ta);
        if (outA == 0) continue;
        for (int c = 0; c < 3; ++c) {
            const uint32_t v = top[i + c] * ta * 255 + base[i + c] * ba * (255 - ta);
            base[i + c] = uint8_t((v + outA / 2) / outA);
        }
        base[i + 3] = uint8_t((outA + 127) / 255);
    }
}

std::optional<engine::RgbaImage> DecodeThumbnail(std::string_view text, int width, int height) {
    auto png = engine::DecodeBase64(text);
    if (!png) return std::nullopt;
    auto image = engine::DecodePng(*png, engine::RowOrder::BottomFirst);
    if (!image) return std::nullopt;
    return ScalePicture(*image, width, height);
}

void ThumbnailDecode::Start(std::string text, int width, int height) {
    result_ = std::async(std::launch::async, [text = std::move(text), width, height] {
        return DecodeThumbnail(text, width, height);
    });
}

std::optional<std::optional<engine::RgbaImage>> ThumbnailDecode::TakeIfDone() {
    if (!result_.valid() || result_.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return std::nullopt;
    return result_.get();
}

std::optional<engine::RgbaImage> ThumbnailDecode::Wait() {
    if (!result_.valid()) return std::nullopt;
    return result_.get();
}
