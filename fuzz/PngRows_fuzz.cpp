// Any bytes through the row-by-row PNG decoder: it must fail cleanly or hand
// over exactly the rows the whole-image decoder makes of the same bytes.
#include <cstdlib>
#include <vector>

#include "engine/core/Log.h"
#include "engine/io/Png.h"

namespace {

class Rows final : public engine::PngRowSink {
public:
    int width = 0, height = 0, next = 0;
    std::vector<uint8_t> pixels;
    bool Begin(int w, int h) override {
        if (w <= 0 || h <= 0) std::abort();
        width = w;
        height = h;
        return true;
    }
    void Row(int y, const uint8_t* rgba) override {
        if (y != next++ || y >= height) std::abort();
        pixels.insert(pixels.end(), rgba, rgba + size_t(width) * 4);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Log::SetQuiet(true);
    engine::PngLimits limits;
    limits.maxDecodedBytes = size_t(16) << 20;
    Rows rows;
    const bool ok = engine::DecodePngRows({data, size}, rows, limits);
    auto whole = engine::DecodePngWithLibrary({data, size}, engine::RowOrder::TopFirst, limits);
    if (ok != whole.ok()) std::abort();
    if (!ok) return 0;
    if (rows.next != rows.height || rows.width != whole->width || rows.height != whole->height ||
        rows.pixels != whole->pixels)
        std::abort();
    return 0;
}
