/*
 * Decodes small single-colour JPEGs made in memory, checking size, colour and alpha for a good one
 * and the error text for damaged or oversized ones.
 */
#include "engine/io/Jpeg.h"

#include <gtest/gtest.h>

#include "testsupport/TestImages.h"

namespace {

TEST(Jpeg, DecodesToOpaqueRgbaWithinTheLimits) {
    const std::vector<uint8_t> jpeg = testsupport::SolidJpeg(24, 16, 200, 40, 40);
    auto image = engine::DecodeJpeg(jpeg, engine::RowOrder::BottomFirst);
    ASSERT_TRUE(image) << image.error();
    EXPECT_EQ(image->width, 24);
    EXPECT_EQ(image->height, 16);
    ASSERT_EQ(image->pixels.size(), 24u * 16 * 4);
    for (size_t i = 0; i < image->pixels.size(); i += 4) {
        // JPEG is lossy, so colours may be off by one; alpha is filled in by the decoder and must
        // be exact.
        EXPECT_NEAR(image->pixels[i], 200, 1);
        EXPECT_NEAR(image->pixels[i + 1], 40, 1);
        EXPECT_NEAR(image->pixels[i + 2], 40, 1);
        EXPECT_EQ(image->pixels[i + 3], 255);
    }
}

TEST(Jpeg, BadOrOversizedDataIsAnErrorWithoutAPicture) {
    const std::vector<uint8_t> jpeg = testsupport::SolidJpeg(24, 16, 10, 20, 30);
    struct Case {
        const char* name;
        std::vector<uint8_t> data;
        engine::PngLimits limits;
        const char* error;
    };
    // The byte limit of 1535 is one short of the 1536 that 24 x 16 pixels need. The two shortened
    // files still begin like a JPEG, so they fail inside the library and not at the first check.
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
        // A null text marks failures worded by the library, where only our own prefix is compared.
        if (c.error)
            EXPECT_EQ(image.error(), c.error);
        else
            EXPECT_EQ(image.error().rfind("Unreadable JPEG: ", 0), 0u) << image.error();
    }
}

}  // namespace
