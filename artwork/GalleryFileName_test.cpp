/*
 * Pins the exact file names for ordinary and unsafe product names, and for the PDF extension. The
 * times are built from fixed calendar values, so the results don't depend on the clock or the time
 * zone.
 */
#include "artwork/GalleryFileName.h"

#include <gtest/gtest.h>

namespace {

// std::tm counts years from 1900 and months from 0, so March 2024 is stored as 124 and 2.
std::tm At(int year, int month, int day, int hour, int minute, int second) {
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    return t;
}

TEST(GalleryFileName, ProductNameThenZeroPaddedLocalTime) {
    // Year 999 checks the padding to four digits. "../../etc/x" keeps its letters and so its
    // cleaned form, while ".." has none and becomes "Picture".
    const struct {
        const char* product;
        std::tm when;
        const char* expected;
    } cases[] = {
        {"P", At(2024, 3, 5, 14, 7, 9), "P 2024-03-05_14-07-09.png"},
        {"Tintwell Paint", At(2026, 12, 25, 0, 0, 0), "Tintwell Paint 2026-12-25_00-00-00.png"},
        {"Tintwell Paint", At(999, 1, 1, 23, 59, 59), "Tintwell Paint 0999-01-01_23-59-59.png"},
        // Only safe characters reach the file system.
        {"../../etc/x", At(2024, 3, 5, 14, 7, 9), ".._.._etc_x 2024-03-05_14-07-09.png"},
        {"Mal\xC3\xA9n\tBuch", At(2024, 3, 5, 14, 7, 9), "Mal__n_Buch 2024-03-05_14-07-09.png"},
        {"a:b*c?\"<>|", At(2024, 3, 5, 14, 7, 9), "a_b_c_____ 2024-03-05_14-07-09.png"},
        {"", At(2024, 3, 5, 14, 7, 9), "Picture 2024-03-05_14-07-09.png"},
        {"..", At(2024, 3, 5, 14, 7, 9), "Picture 2024-03-05_14-07-09.png"},
        {"/", At(2024, 3, 5, 14, 7, 9), "Picture 2024-03-05_14-07-09.png"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(artwork::GalleryFileName(c.product, c.when), c.expected);
    }
}

// The stamp has nothing finer than a second, so a caller can't rely on the name being unique.
TEST(GalleryFileName, TwoSavesInOneSecondShareTheName) {
    const std::tm t = At(2024, 3, 5, 14, 7, 9);
    EXPECT_EQ(artwork::GalleryFileName("P", t), artwork::GalleryFileName("P", t));
}

TEST(GalleryFileName, APdfTakesTheSameNameWithItsOwnExtension) {
    EXPECT_EQ(artwork::GalleryFileName("Tintwell Paint", At(2027, 1, 3, 9, 5, 0), ".pdf"),
              "Tintwell Paint 2027-01-03_09-05-00.pdf");
}

}  // namespace
