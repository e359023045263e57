/*
 * Checks how storage keys are formed, first from explicit arguments and then from the menu's
 * global mode and slot.
 */
#include "artwork/ArtworkKey.h"

#include <gtest/gtest.h>

#include <set>

#include "artwork/DrawingPanel.h"

using artwork::ArtworkKey;
using artwork::ChosenArtworkKey;

TEST(ArtworkKey, PagesUseTheOutlineNameAndSlotsAppendTheirNumber) {
    const struct {
        Option option;
        const char* texture;
        int slot;
        const char* key;
    } cases[] = {
        {Option::Coloring, "page_cat", 0, "page_cat"},
        {Option::Coloring, "page_cat", 7, "page_cat"},  // the slot plays no part
        {Option::Drawing, "paper", 0, "paper0"},
        {Option::Drawing, "paper", 1, "paper1"},
        {Option::Drawing, "paper", 10, "paper10"},
        {Option::Drawing, "paper", 11, "paper11"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(ArtworkKey(c.option, c.texture, c.slot), c.key);
    }
    // Slot numbers are appended without padding, so 1 and 10 share a prefix; the set holds three
    // entries only if no two keys are equal.
    std::set<std::string> slots;
    for (int s : {0, 1, 10}) slots.insert(ArtworkKey(Option::Drawing, "paper", s));
    EXPECT_EQ(slots.size(), 3u);
}

TEST(ArtworkKey, TheCanvasKeyFollowsTheMenusModeAndSlot) {
    auto sheet = engine::Texture2D::Create(2, 2, "blank_sheet");
    auto page = engine::Texture2D::Create(2, 2, "page_owl");
    ColoringOption::option = Option::Drawing;
    // Slot 4 stays set for the colouring check below, which shows that a page's key leaves it out.
    DrawingPanel::index = 4;
    EXPECT_EQ(ChosenArtworkKey(*sheet), "blank_sheet4");
    ColoringOption::option = Option::Coloring;
    EXPECT_EQ(ChosenArtworkKey(*page), "page_owl");
    ColoringOption::option = Option(7);  // no such mode: nothing is stored
    EXPECT_EQ(ChosenArtworkKey(*page), std::nullopt);
    // The mode and slot are globals, so they are put back for later tests in the same process.
    ColoringOption::option = Option::Coloring;
    DrawingPanel::index = 0;
}
