/*
 * Checks both naming rules: a table of layers for the name a new sticker gets, then names by index
 * for a stored sequence.
 */
#include "stickers/StickerNaming.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(StickerNaming, NewStickerTakesTheHighestFreeNameBelowTheChildCount) {
    // The last child is the new sticker, still with its instantiated name.
    struct Case {
        const char* name;
        std::vector<std::string> children;
        std::string expected;
    };
    // Three children allow the numbers 1 and 2, so Text5 among them blocks neither and Text2 wins.
    // With Text1 and Text2 both taken nothing is free, and the instantiated name stays.
    const Case cases[] = {
        {"empty layer", {"Sticker(Clone)"}, "Text"},
        {"second", {"Text", "Sticker(Clone)"}, "Text1"},
        {"third", {"Text", "Text1", "Sticker(Clone)"}, "Text2"},
        {"gap at 1", {"Text", "Text2", "Sticker(Clone)"}, "Text1"},
        {"gap below 5", {"Text", "Text5", "Sticker(Clone)"}, "Text2"},
        {"no plain Text, nothing free", {"Text1", "Text2", "Sticker(Clone)"}, "Sticker(Clone)"},
        {"two free, highest wins", {"Text", "Text3", "Text4", "Sticker(Clone)"}, "Text2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(stickers::Rename("Text", c.children, c.children.back()), c.expected);
    }
    const std::vector<std::string> pictures = {"Image", "Sticker(Clone)"};
    EXPECT_EQ(stickers::Rename("Image", pictures, "Sticker(Clone)"), "Image1");
}

TEST(StickerNaming, SequenceNamesMatchWhatTheRuleGivesAFreshLayer) {
    // Index 0 gets the bare word, just as a sole child does under the other rule.
    EXPECT_EQ(stickers::SequenceName("Text", 0), "Text");
    EXPECT_EQ(stickers::SequenceName("Text", 1), "Text1");
    EXPECT_EQ(stickers::SequenceName("Image", 12), "Image12");
}

}  // namespace
