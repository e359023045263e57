/*
 * Decodes JPEG data in memory to RGBA rows through libjpeg. The library reports errors by
 * callback, so OnError formats the message and jumps back into DecodeJpeg, which frees the decoder
 * and returns the text as an error.
 */
#include "engine/io/Jpeg.h"

#include <csetjmp>
#include <cstdio>
#include <string>

// jpeglib.h needs FILE and size_t declared first.
#include <jpeglib.h>

namespace engine {
namespace {

// The library's struct must stay the first member: OnError casts the pointer to it back to the
// whole ErrorManager.
struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

void OnError(j_common_ptr info) {
    auto* errors = reinterpret_cast<ErrorManager*>(info->err);
    errors->base.format_message(info, errors->message);
    // The library expects its error handler not to return, hence the jump.
    std::longjmp(errors->jump, 1);
}

// A corrupt-data warning (level -1: a cut-off file, a damaged scan) would give
// a partly grey picture; it fails the decode instead. Trace messages are dropped.
void OnMessage(j_common_ptr info, int level) {
    if (level < 0) OnError(info);
}

}  // namespace

bool LooksLikeJpeg(std::span<const uint8_t> data) {
    return data.size() >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF;
}

Result<RgbaImage> DecodeJpeg(std::span<const uint8_t> data, RowOrder order,
                             const PngLimits& limits) {
    if (!LooksLikeJpeg(data)) return Error{"Not a JPEG file"};
    jpeg_decompress_struct info{};
    ErrorManager errors{};
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = OnError;
    errors.base.emit_message = OnMessage;
    RgbaImage image;
    std::string failure;
    // Has to be set before the first library call that can fail. Objects with destructors belong
    // above this point, since a jump would skip them.
    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&info);
        return Error{std::string("Unreadable JPEG: ") + errors.message};
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, data.data(), static_cast<unsigned long>(data.size()));
    jpeg_read_header(&info, TRUE);
    const uint64_t width = info.image_width, height = info.image_height;
    // Computed in 64 bits, so the product cannot wrap: 24 x 16 needs 1536 bytes.
    if (width == 0 || height == 0 || width > uint64_t(limits.maxWidth) ||
        height > uint64_t(limits.maxHeight) || width * height * 4 > limits.maxDecodedBytes) {
        failure = "JPEG of " + std::to_string(width) + " x " + std::to_string(height) +
                  " is over the size limit";
        jpeg_destroy_decompress(&info);
        return Error{failure};
    }
    info.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&info);
    image.width = int(width);
    image.height = int(height);
    image.pixels.resize(size_t(width * height * 4));
    while (info.output_scanline < info.output_height) {
        const size_t fromTop = info.output_scanline;
        // With BottomFirst and 16 rows, the first scanline goes to row 15 and the last to row 0.
        const size_t row = order == RowOrder::TopFirst ? fromTop : size_t(height) - 1 - fromTop;
        JSAMPROW target = image.pixels.data() + row * size_t(width) * 4;
        jpeg_read_scanlines(&info, &target, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return image;
}

}  // namespace engine
