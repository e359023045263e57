#include "ads/DownloadedImage.h"

#include <span>

#include "engine/io/Base64.h"
#include "engine/io/Jpeg.h"
#include "engine/io/Png.h"

engine::Result<std::string> StoredImageText(const std::string& bytes) {
    const std::span<const uint8_t> data(reinterpret_cast<const uint8_t*>(bytes.data()),
                                        bytes.size());
    engine::Result<engine::RgbaImage> image =
        engine::LooksLikeJpeg(data) ? engine::DecodeJpeg(data, engine::RowOrder::BottomFirst)
                                    : engine::DecodePngQuietly(data, engine::RowOrder::BottomFirst);
    if (!image) return engine::Error{image.error()};
    engine::Result<std::vector<uint8_t>> png =
        engine::EncodePng(image->pixels, image->width, image->height, engine::RowOrder::BottomFirst,
                          engine::PngSpeed::Fast);
    if (!png) return engine::Error{png.error()};
    return engine::EncodeBase64(*png);
}
