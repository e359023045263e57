/*
 * Runs the text cleaner over a table of inputs, then checks that its limit counts code points and
 * not bytes.
 */
#include "stickers/StickerText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(StickerText, KeepsAnyScriptDropsControlsAndCutsLongText) {
    struct Case {
        const char* name;
        std::string text, expected;
    };
    // Only the control character itself goes: of an escape sequence the printable "[31m" stays.
    const Case cases[] = {
        {"plain", "Hello", "Hello"},
        {"emoji and accents", "Caf\xC3\xA9 \xF0\x9F\x90\xB1", "Caf\xC3\xA9 \xF0\x9F\x90\xB1"},
        {"line break and tab", "a\nb\tc\r", "abc"},
        {"escape and delete", "x\x1B[31m\x7Fy", "x[31my"},
        {"malformed byte",
         "a\xFF"
         "b",
         "a\xEF\xBF\xBD"
         "b"},
        {"forty code points kept", std::string(40, 'a'), std::string(40, 'a')},
        {"forty-one cut", std::string(41, 'b'), std::string(40, 'b')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(stickers::CleanStickerText(c.text), c.expected);
    }
    // Each cat takes four bytes: fifty go in and forty come out, 160 bytes.
    std::string cats;
    for (int i = 0; i < 50; ++i) cats += "\xF0\x9F\x90\xB1";
    EXPECT_EQ(stickers::CleanStickerText(cats).size(), 40u * 4);
}

}  // namespace
