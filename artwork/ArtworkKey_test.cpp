#include "artwork/ArtworkKey.h"

#include <gtest/gtest.h>

#include <set>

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
    std::set<std::string> slots;
    for (int s : {0, 1, 10}) slots.insert(ArtworkKey(Option::Drawing, "paper", s));
    EXPECT_EQ(slots.size(), 3u);
}
