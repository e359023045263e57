// Any bytes through the PNG decoder: it must fail cleanly or give an image that
// survives an encode and decode unchanged.
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/io/Png.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Log::SetQuiet(true);
    engine::PngLimits limits;
    limits.maxDecodedBytes = size_t(16) << 20;
    auto image = engine::DecodePng({data, size}, engine::RowOrder::BottomFirst, limits);
    if (!image) return 0;
    if (image->pixels.size() != size_t(image->width) * size_t(image->height) * 4) std::abort();
    auto encoded = engine::EncodePng(image->pixels, image->width, image->height,
                                     engine::RowOrder::BottomFirst, engine::PngSpeed::Fast);
    if (!encoded) std::abort();
    auto again = engine::DecodePng(*encoded, engine::RowOrder::BottomFirst, limits);
    if (!again || again->pixels != image->pixels) std::abort();
    return 0;
}
