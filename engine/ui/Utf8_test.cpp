/*
 * Checks the UTF-8 helpers on valid and broken byte strings, mostly through SanitizeUtf8, which
 * runs the decoder and the encoder in one call.
 */
#include "engine/ui/Utf8.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// U+FFFD written as UTF-8, three bytes long.
const std::string kFffd = "\xEF\xBF\xBD";

TEST(Utf8, SanitizeKeepsValidTextAndReplacesEachMaximalInvalidSubpart) {
    struct Case {
        const char* name;
        std::string input;
        std::string expected;
    };
    // The number of kFffd shows how the input was split: a truncated but well-begun sequence gives
    // one, while a bad second byte gives one for the lead and one for each byte after it. The
    // string with a nul needs its length spelled out, and "a" is a separate literal because a hex
    // escape would swallow it.
    const Case cases[] = {
        {"ascii", "abc", "abc"},
        {"two-byte", "\xC3\xA9t\xC3\xA9", "\xC3\xA9t\xC3\xA9"},
        {"four-byte emoji", "\xF0\x9F\x98\x80!", "\xF0\x9F\x98\x80!"},
        {"embedded nul survives", std::string("a\0b", 3), std::string("a\0b", 3)},
        {"stray continuation", "a\x80z", "a" + kFffd + "z"},
        {"lead byte at the end", "ab\xC3", "ab" + kFffd},
        {"truncated three-byte before ascii",
         "\xE2\x82"
         "a",
         kFffd + "a"},
        {"truncated four-byte at the end", "\xF0\x9F\x98", kFffd},
        {"overlong two-byte slash", "\xC0\xAF", kFffd + kFffd},
        {"overlong three-byte", "\xE0\x80\xAF", kFffd + kFffd + kFffd},
        {"surrogate", "\xED\xA0\x80", kFffd + kFffd + kFffd},
        {"past U+10FFFF", "\xF4\x90\x80\x80", kFffd + kFffd + kFffd + kFffd},
        {"byte FF", "\xFF", kFffd},
        {"valid after broken", "\xE2\x82\xE2\x82\xAC", kFffd + "\xE2\x82\xAC"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SanitizeUtf8(c.input), c.expected);
    }
}

TEST(Utf8, DecodeAndEncodeRoundTripCodePoints) {
    // Covers each encoded length from one to four bytes, plus the highest code point.
    const std::u32string points = {U'A', 0xE9, 0x20AC, 0x1F600, 0x10FFFF};
    const std::string bytes = EncodeUtf8(points);
    EXPECT_EQ(bytes, "A\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80\xF4\x8F\xBF\xBF");
    EXPECT_EQ(DecodeUtf8(bytes), points);
}

TEST(Utf8, EncodeReplacesValuesThatAreNotCodePoints) {
    // The first surrogate and the first value past the range.
    EXPECT_EQ(EncodeUtf8(std::u32string{0xD800, 0x110000}), kFffd + kFffd);
}

}  // namespace
}  // namespace engine
