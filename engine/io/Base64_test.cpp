/*
 * Checks Base64 encoding and decoding against published vectors, round trips and malformed texts.
 * The vector table serves both directions, and the malformed cases compare the whole error text,
 * so a change of wording or of the order of checks in DecodeBase64 shows up here.
 */
#include "engine/io/Base64.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

std::string AsString(const std::vector<uint8_t>& bytes) {
    return {bytes.begin(), bytes.end()};
}

struct Vector {
    const char* plain;
    const char* encoded;
};
// RFC 4648, section 10.
const Vector kRfcVectors[] = {
    {"", ""},
    {"f", "Zg=="},
    {"fo", "Zm8="},
    {"foo", "Zm9v"},
    {"foob", "Zm9vYg=="},
    {"fooba", "Zm9vYmE="},
    {"foobar", "Zm9vYmFy"},
};

TEST(Base64, EncodesTheRfcVectors) {
    for (const Vector& v : kRfcVectors) {
        SCOPED_TRACE(v.plain);
        EXPECT_EQ(EncodeBase64(std::string_view(v.plain)), v.encoded);
    }
}

TEST(Base64, DecodesTheRfcVectors) {
    for (const Vector& v : kRfcVectors) {
        SCOPED_TRACE(v.encoded);
        auto decoded = DecodeBase64(v.encoded);
        // Stops the test on an error, before the result is dereferenced below.
        ASSERT_TRUE(decoded.ok()) << decoded.error();
        EXPECT_EQ(AsString(*decoded), v.plain);
    }
}

TEST(Base64, UsesPlusAndSlashForTheLastTwoDigits) {
    // The four groups are 62, 62, 63 and 63, the two digits that the URL-safe alphabet writes
    // differently.
    const std::vector<uint8_t> bytes = {0xFB, 0xEF, 0xFF};  // 111110 111110 111111 111111
    EXPECT_EQ(EncodeBase64(bytes), "++//");
    auto decoded = DecodeBase64("++//");
    ASSERT_TRUE(decoded.ok());
    EXPECT_EQ(*decoded, bytes);
}

TEST(Base64, RoundTripsEveryByteValue) {
    std::vector<uint8_t> bytes;
    for (int i = 0; i < 256; ++i) bytes.push_back(uint8_t(255 - i));
    // The lengths leave 2, 0 and 1 bytes after the last full group of three, so each ending of the
    // encoder is used. The 256-byte run holds all byte values.
    for (size_t length : {size_t(254), size_t(255), size_t(256)}) {
        SCOPED_TRACE(length);
        std::vector<uint8_t> part(bytes.begin(), bytes.begin() + length);
        auto decoded = DecodeBase64(EncodeBase64(part));
        ASSERT_TRUE(decoded.ok());
        EXPECT_EQ(*decoded, part);
    }
}

TEST(Base64, RejectsMalformedTextAsAWhole) {
    struct Case {
        const char* name;
        // A std::string, not a C string, so the NUL case can keep its fourth byte; cut at the NUL
        // it would fail on length instead.
        std::string text;
        const char* error;
    };
    // Length is checked before characters: a line break that makes 9 characters reports the
    // length, while one inside 8 characters reports offset 3. In "Zm9=" the digit 61 leaves 0x40
    // under the pad.
    const Case cases[] = {
        {"length not a multiple of four", "Zm9vY", "invalid Base64 length 5"},
        {"missing padding", "Zg", "invalid Base64 length 2"},
        {"line break", "Zm9v\nYmFy", "invalid Base64 length 9"},
        {"line break in a quad", "Zm9\nYmFy", "invalid Base64 character at offset 3"},
        {"space", "Zm9v Zm9", "invalid Base64 character at offset 4"},
        {"url-safe alphabet", "Zm-_", "invalid Base64 character at offset 2"},
        {"padding in the middle", "Zg==Zm9v", "invalid Base64 character at offset 2"},
        {"padding then data", "Zm=v", "invalid Base64 character at offset 2"},
        {"three padding characters", "Z===", "invalid Base64 character at offset 1"},
        {"only padding", "====", "invalid Base64 character at offset 0"},
        {"NUL byte", std::string("Zm9\0", 4), "invalid Base64 character at offset 3"},
        {"byte above 127", "Zm9\xC3", "invalid Base64 character at offset 3"},
        {"non-zero bits under two pads",
         "Zh==", "invalid Base64 padding: unused bits are not zero"},
        {"non-zero bits under one pad", "Zm9=", "invalid Base64 padding: unused bits are not zero"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto decoded = DecodeBase64(c.text);
        EXPECT_FALSE(decoded.ok());
        EXPECT_EQ(decoded.error(), c.error);
    }
}

}  // namespace
}  // namespace engine
