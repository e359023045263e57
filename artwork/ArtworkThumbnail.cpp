#include "artwork/ArtworkThumbnail.h"

#include <algorithm>
#include <chrono>
#include <semaphore>
#include <vector>

#include "artwork/ArtworkStore.h"
#include "engine/io/Background.h"
#include "engine/io/Base64.h"

namespace artwork {

namespace {

// The source pixels [begin, end) that target pixel i covers along one axis:
// whole boxes when shrinking, the nearest pixel when enlarging.
struct Spans {
    // Parallel arrays: entry i of both belongs to target pixel i.
    std::vector<int> begin, end;
};
// Shrinking 5 to 2 gives [0,2) and [2,5), which leave no gap and share no pixel. Enlarging 2 to 3
// gives [0,1), [0,1) and [1,2), where the max below keeps a span from being empty.
Spans SpansFor(int source, int target) {
    Spans spans;
    for (int i = 0; i < target; ++i) {
        // The product is taken in 64 bits, so large sizes cannot overflow before the division.
        const int b = int(int64_t(i) * source / target);
        spans.begin.push_back(b);
        spans.end.push_back(std::max(b + 1, int(int64_t(i + 1) * source / target)));
    }
    return spans;
}

// Sums the source rows (fed in any order, by bottom-first index) into the
// target's pixels; a source row may feed several target rows when enlarging.
class PictureScaler {
public:
    PictureScaler(int sourceWidth, int sourceHeight, int width, int height)
        : width_(std::max(0, width)),
          height_(std::max(0, height)),
          sourceHeight_(sourceHeight),
          xs_(SpansFor(sourceWidth, width_)),
          ys_(SpansFor(sourceHeight, height_)),
          sums_(size_t(width_) * size_t(height_) * 4) {}

    void AddRow(int sourceRow, const uint8_t* rgba) {
        // Rows outside the source are ignored.
        if (sourceRow < 0 || sourceRow >= sourceHeight_) return;
        // Target rows whose span holds the source row: a short run, since spans ascend.
        for (int ty = 0; ty < height_; ++ty) {
            if (ys_.begin[size_t(ty)] > sourceRow) break;
            if (ys_.end[size_t(ty)] <= sourceRow) continue;
            uint64_t* row = &sums_[size_t(ty) * size_t(width_) * 4];
            for (int tx = 0; tx < width_; ++tx) {
                uint64_t* s = row + size_t(tx) * 4;
                for (int sx = xs_.begin[size_t(tx)]; sx < xs_.end[size_t(tx)]; ++sx) {
                    const uint8_t* p = rgba + size_t(sx) * 4;
                    const uint32_t a = p[3];
                    // Colour is weighted by alpha, so the hidden colour of transparent pixels does
                    // not tint the edges. Opaque red beside transparent green sums to 65025, 0, 0,
                    // 255 and comes out as pure red with alpha 128.
                    s[0] += p[0] * a;
                    s[1] += p[1] * a;
                    s[2] += p[2] * a;
                    s[3] += a;
                }
            }
        }
    }

    engine::RgbaImage Finish() const {
        engine::RgbaImage out{width_, height_, std::vector<uint8_t>(sums_.size(), 0)};
        for (int ty = 0; ty < height_; ++ty) {
            const uint64_t rows = uint64_t(ys_.end[size_t(ty)] - ys_.begin[size_t(ty)]);
            for (int tx = 0; tx < width_; ++tx) {
                const size_t i = (size_t(ty) * size_t(width_) + size_t(tx)) * 4;
                const uint64_t* s = &sums_[i];
                if (s[3] == 0) continue;  // fully transparent stays 0, 0, 0, 0
                const uint64_t count = rows * uint64_t(xs_.end[size_t(tx)] - xs_.begin[size_t(tx)]);
                // Colour is divided by the summed alpha, which undoes the weighting, while alpha
                // is divided by the number of pixels in the box. Adding half the divisor rounds to
                // nearest.
                for (int c = 0; c < 3; ++c)
                    out.pixels[i + size_t(c)] = uint8_t((s[c] + s[3] / 2) / s[3]);
                out.pixels[i + 3] = uint8_t((s[3] + count / 2) / count);
            }
        }
        return out;
    }

private:
    // Declared before the spans and sums because members are initialised in this order, and those
    // initialisers read the width and height.
    int width_, height_, sourceHeight_;
    Spans xs_, ys_;
    // Four totals per target pixel: the three weighted colours, then alpha. They need 64 bits,
    // since a box of 258 x 258 opaque white pixels already exceeds 32.
    std::vector<uint64_t> sums_;
};

// Feeds a decoded PNG's rows (top first) into a scaler of the thumbnail's size.
class ThumbnailSink final : public engine::PngRowSink {
public:
    ThumbnailSink(int width, int height) : width_(width), height_(height) {}
    // Must run before the first Row: the scaler can be made only once the source size is known.
    bool Begin(int width, int height) override {
        sourceHeight_ = height;
        scaler_.emplace(width, height, width_, height_);
        return true;
    }
    // Turns the PNG's top-first index into a bottom-first one: in a picture 10 high, row 0 becomes
    // row 9.
    void Row(int y, const uint8_t* rgba) override { scaler_->AddRow(sourceHeight_ - 1 - y, rgba); }
    std::optional<engine::RgbaImage> Finish() const {
        if (!scaler_) return std::nullopt;
        return scaler_->Finish();
    }

private:
    int width_, height_, sourceHeight_ = 0;
    std::optional<PictureScaler> scaler_;
};

}  // namespace

engine::RgbaImage ScalePicture(const engine::RgbaImage& source, int width, int height) {
    const bool usable = source.width > 0 && source.height > 0 &&
                        source.pixels.size() == size_t(source.width) * size_t(source.height) * 4;
    // Unusable input still gives a fully transparent picture of the requested size, with negative
    // sizes taken as 0.
    if (!usable || width <= 0 || height <= 0) {
        const int w = std::max(0, width), h = std::max(0, height);
        return {w, h, std::vector<uint8_t>(size_t(w) * size_t(h) * 4, 0)};
    }
    PictureScaler scaler(source.width, source.height, width, height);
    for (int y = 0; y < source.height; ++y)
        scaler.AddRow(y, &source.pixels[size_t(y) * size_t(source.width) * 4]);
    return scaler.Finish();
}

void DrawOver(std::span<uint8_t> base, std::span<const uint8_t> top) {
    // Buffers of different lengths leave the base unchanged.
    if (base.size() != top.size()) return;
    for (size_t i = 0; i + 3 < base.size(); i += 4) {
        const uint32_t ta = top[i + 3];
        if (ta == 0) continue;
        const uint32_t ba = base[i + 3];
        // Straight alpha "over", in 0..255 * 255 fixed point.
        const uint32_t outA = ta * 255 + ba * (255 - ta);
        if (outA == 0) continue;
        for (int c = 0; c < 3; ++c) {
            // At most 255 * 65025 = 16,581,375, well within 32 bits. White at alpha 128 over
            // opaque black gives v = 8,323,200 and outA = 65,025, so the channel becomes 128.
            const uint32_t v = top[i + c] * ta * 255 + base[i + c] * ba * (255 - ta);
            base[i + c] = uint8_t((v + outA / 2) / outA);
        }
        base[i + 3] = uint8_t((outA + 127) / 255);
    }
}

std::optional<engine::RgbaImage> DecodeThumbnail(std::string_view text, int width, int height,
                                                 ThumbnailKind kind) {
    // Row by row: the full-size picture is never held, only the thumbnail's sums.
    ThumbnailSink sink(width, height);
    const bool read = kind == ThumbnailKind::Stickers
                          ? artwork::DecodeImageText(text, sink, kStickerPictureLimits)
                          : artwork::DecodeImageText(text, sink);
    if (!read) return std::nullopt;
    return sink.Finish();
}

void ThumbnailDecode::Start(std::string text, int width, int height, ThumbnailKind kind) {
    // Without a thread to spare this decodes here; a panel that closes mid-decode
    // lets the thread finish on its own. However many cards a gallery has, a
    // few of each kind decode at once: each holds its picture's text and bytes
    // meanwhile.
    using Lanes = std::counting_semaphore<kThumbnailDecodesAtOnce>;
    static Lanes artworkLanes(kThumbnailDecodesAtOnce), stickerLanes(kThumbnailDecodesAtOnce);
    Lanes& lanes = kind == ThumbnailKind::Stickers ? stickerLanes : artworkLanes;
    result_ = engine::RunInBackground([text = std::move(text), width, height, kind, &lanes] {
        lanes.acquire();
        struct Release {
            Lanes& lanes;
            ~Release() { lanes.release(); }
        } release{lanes};
        return DecodeThumbnail(text, width, height, kind);
    });
}

// The outer optional is empty while nothing has been started or the decode is still running; an
// empty inner one means that it finished without a picture.
std::optional<std::optional<engine::RgbaImage>> ThumbnailDecode::TakeIfDone() {
    // A wait of zero seconds only asks for the state and does not block.
    if (!result_.valid() || result_.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return std::nullopt;
    return result_.get();
}

// Blocks until the decode ends. An empty result means either that none was started or that it
// failed.
std::optional<engine::RgbaImage> ThumbnailDecode::Wait() {
    if (!result_.valid()) return std::nullopt;
    return result_.get();
}

}  // namespace artwork
