/*
 * Makes small PDFs and searches their bytes as text for the page box, the page count, the image
 * size and the title. A second test checks that a picture whose buffer does not fit its size is
 * refused with a reason.
 */
#include "printing/desktop/CairoPdfMaker.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>

namespace printing {
namespace {

// Every byte is 200, alpha too; the tests look at sizes and not at colours.
engine::RgbaImage Picture(int width, int height) {
    engine::RgbaImage picture{width, height, {}};
    picture.pixels.assign(size_t(width) * size_t(height) * 4, 200);
    return picture;
}

// Built from the iterators, the string keeps zero bytes inside the PDF; a C string would end at
// the first one.
std::string Text(const std::vector<uint8_t>& bytes) {
    return {bytes.begin(), bytes.end()};
}

TEST(CairoPdfMaker, OnePageOfThePapersSizeWithThePictureAtItsOwnResolution) {
    struct Case {
        const char* name;
        int width, height;
        Paper paper;
        const char* mediaBox;
    };
    // cairo writes the page's box with the height first flipped: "0 0 w h".
    const Case cases[] = {
        {"landscape letter", 64, 48, kLetter, "/MediaBox \\[ 0 0 792 612 \\]"},
        {"upright A4", 30, 40, kA4, "/MediaBox \\[ 0 0 595\\.27\\d* 841\\.88\\d* \\]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CairoPdfMaker maker;
        std::string error;
        // The 64 x 48 picture is wider than high, so its Letter page is expected turned, 792 by
        // 612; the 30 x 40 one keeps A4 upright.
        const auto pdf = maker.Make(Picture(c.width, c.height),
                                    LayOutPicture(c.width, c.height, c.paper), "Car", error);
        ASSERT_TRUE(pdf) << error;
        const std::string text = Text(*pdf);
        EXPECT_EQ(text.rfind("%PDF-", 0), 0u);
        EXPECT_TRUE(std::regex_search(text, std::regex(c.mediaBox))) << text.substr(0, 2000);
        EXPECT_TRUE(std::regex_search(text, std::regex("/Count 1\\b")));
        // The picture itself, unscaled, as one image.
        EXPECT_TRUE(std::regex_search(text, std::regex("/Width " + std::to_string(c.width) +
                                                       "\\s+/Height " + std::to_string(c.height))));
        EXPECT_NE(text.find("/Title (Car)"), std::string::npos);
    }
}

TEST(CairoPdfMaker, AnEmptyPictureIsRefused) {
    CairoPdfMaker maker;
    std::string error;
    EXPECT_FALSE(maker.Make({}, LayOutPicture(0, 0, kA4), "x", error));
    EXPECT_EQ(error, "the picture is empty");
    // 4 x 4 pixels need 64 bytes and this has 10: the size is positive, so the buffer check alone
    // refuses it.
    engine::RgbaImage short_{4, 4, std::vector<uint8_t>(10, 0)};
    EXPECT_FALSE(maker.Make(short_, LayOutPicture(4, 4, kA4), "x", error));
}

}  // namespace
}  // namespace printing
