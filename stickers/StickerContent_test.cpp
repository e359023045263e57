/*
 * Checks the sticker pictures on disk against the two name lists. The lists are read first and
 * must not share a name, then the picture of each name is decoded and tested for size, a clear
 * corner and enough visible content.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/io/Png.h"

namespace {

// A list that cannot be opened comes back empty instead of failing here, so the size checks in the
// test are what notice it.
std::vector<std::string> StickerNames(const char* list = "stickers") {
    std::ifstream file(std::string(TINTWELL_CONTENT_DIR "/stickers/") + list + ".txt");
    std::vector<std::string> names;
    for (std::string line; std::getline(file, line);)
        if (!line.empty()) names.push_back(line);
    return names;
}

TEST(StickerContent, EveryListedPictureIsRenderedWithTransparentCorners) {
    std::vector<std::string> names = StickerNames();
    ASSERT_GE(names.size(), 24u);
    const std::vector<std::string> bonus = StickerNames("bonus");
    ASSERT_EQ(bonus.size(), 9u) << "the bonus row is one full row of the panel";
    for (const std::string& name : bonus)
        EXPECT_EQ(std::count(names.begin(), names.end(), name), 0) << name << " is in both lists";
    names.insert(names.end(), bonus.begin(), bonus.end());
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        std::ifstream file(TINTWELL_CONTENT_DIR "/stickers/" + name + ".png", std::ios::binary);
        const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(file), {}};
        auto image = engine::DecodePng(bytes, engine::RowOrder::TopFirst);
        // A picture that does not decode ends the whole test, because the checks below read its
        // pixels.
        ASSERT_TRUE(image);
        EXPECT_EQ(image->width, 256);
        EXPECT_EQ(image->height, 256);
        EXPECT_EQ(image->pixels[3], 0);  // no background behind the picture
        size_t opaque = 0;
        // Steps over the alpha bytes, four bytes to a pixel. More than 65536 / 8 = 8192 pixels
        // must have an alpha above 128.
        for (size_t i = 3; i < image->pixels.size(); i += 4) opaque += image->pixels[i] > 128;
        EXPECT_GT(opaque, 256u * 256 / 8) << "the picture is too small or empty";
    }
}

}  // namespace
