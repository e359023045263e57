#include "engine/io/Jpeg.h"

#include <gtest/gtest.h>

#include <cstdio>

#include <jpeglib.h>

namespace {

// A JPEG of one colour, made with the library's own encoder at full quality
// and no chroma subsampling, so the colour comes back exactly.
std::vector<uint8_t> SolidJpeg(int width, int height, uint8_t r, uint8_t g, uint8_t b) {
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* out = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &out, &size);
    info.image_width = JDIMENSION(width);
    info.image_height = JDIMENSION(height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 100, TRUE);
    for (int c = 0; c < 3; ++c)
        info.comp_info[c].h_samp_factor = info.comp_info[c].v_samp_factor = 1;
    jpeg_start_compress(&info, TRUE);
    std::vector<uint8_t> row;
    for (int x = 0; x < width; ++x) row.insert(row.end(), {r, g, b});
    while (info.next_scanline < info.image_height) {
        JSAMPROW line = row.data();
        jpeg_write_scanlines(&info, &line, 1);
    }
    jpeg_finish_compress(&info);
    std::vector<uint8_t> bytes(out, out + size);
    jpeg_destroy_compress(&info);
    free(out);
    return bytes;
}

TEST(Jpeg, DecodesToOpaqueRgbaWithinTheLimits) {
    const std::vector<uint8_t> jpeg = SolidJpeg(24, 16, 200, 40, 40);
    auto image = engine::DecodeJpeg(jpeg, engine::RowOrder::BottomFirst);
    ASSERT_TRUE(image) << image.error();
    EXPECT_EQ(image->width, 24);
    EXPECT_EQ(image->height, 16);
    ASSERT_EQ(image->pixels.size(), 24u * 16 * 4);
    for (size_t i = 0; i < image->pixels.size(); i += 4) {
        EXPECT_NEAR(image->pixels[i], 200, 1);
        EXPECT_NEAR(image->pixels[i + 1], 40, 1);
        EXPECT_NEAR(image->pixels[i + 2], 40, 1);
        EXPECT_EQ(image->pixels[i + 3], 255);
    }
}

TEST(Jpeg, BadOrOversizedDataIsAnErrorWithoutAPicture) {
    const std::vector<uint8_t> jpeg = SolidJpeg(24, 16, 10, 20, 30);
    struct Case {
        const char* name;
        std::vector<uint8_t> data;
        engine::PngLimits limits;
        const char* error;
    };
    const Case cases[] = {
        {"not a JPEG", {0x89, 'P', 'N', 'G'}, {}, "Not a JPEG file"},
        {"wider than allowed", jpeg, {16, 8192, 1 << 20}, "JPEG of 24 x 16 is over the size limit"},
        {"too many bytes",
         jpeg,
         {8192, 8192, 24 * 16 * 4 - 1},
         "JPEG of 24 x 16 is over the size limit"},
        {"cut off half way",
         std::vector<uint8_t>(jpeg.begin(), jpeg.begin() + jpeg.size() / 2),
         {},
         nullptr},
        {"header only", std::vector<uint8_t>(jpeg.begin(), jpeg.begin() + 20), {}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto image = engine::DecodeJpeg(c.data, engine::RowOrder::TopFirst, c.limits);
        ASSERT_FALSE(image);
        if (c.error)
            EXPECT_EQ(image.error(), c.error);
        else
            EXPECT_EQ(image.error().rfind("Unreadable JPEG: ", 0), 0u) << image.error();
    }
}

}  // namespace
