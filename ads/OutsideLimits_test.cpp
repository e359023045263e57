/*
 * Checks the limits twice: through the three Capped functions directly, and through ParseJsonAs on
 * a whole document, which shows that the mapping applies them. LogCapture collects the warnings
 * and each test compares the full list, so a missing, doubled or reordered one fails.
 */
#include "ads/OutsideLimits.h"

#include <gtest/gtest.h>

#include "ads/Units.h"
#include "engine/core/Log.h"

namespace {

using engine::LogCapture;
using engine::LogLevel;

TEST(OutsideLimits, CaptionsAreCutToWholeCharactersWithOneWarning) {
    struct Case {
        const char* name;
        std::string text;
        std::string expected;
        std::vector<std::string> warnings;
    };
    const std::string e = "\xC3\xA9";  // two bytes, one character
    std::string longAccents;
    // 400 accents are 800 bytes, and the cut keeps 300 of them, 600 bytes. A cap counted in bytes
    // would keep only 150.
    for (int i = 0; i < 400; ++i) longAccents += e;
    std::string cutAccents;
    for (int i = 0; i < 300; ++i) cutAccents += e;
    // The last case ends in a lone lead byte, which becomes U+FFFD with no warning, since nothing
    // is cut.
    const Case cases[] = {
        {"short", "Tintwell Puzzles", "Tintwell Puzzles", {}},
        {"exactly the cap", std::string(300, 'T'), std::string(300, 'T'), {}},
        {"one past the cap",
         std::string(301, 'T'),
         std::string(300, 'T'),
         {"The title of 301 bytes is cut to 300 characters"}},
        {"characters, not bytes",
         longAccents,
         cutAccents,
         {"The title of 800 bytes is cut to 300 characters"}},
        {"malformed UTF-8 made whole", "a\xC3", "a\xEF\xBF\xBD", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A capture for each case keeps one case's warnings out of the next.
        LogCapture log;
        EXPECT_EQ(CappedCaption(c.text, "The title"), c.expected);
        EXPECT_EQ(log.Messages(LogLevel::Warning), c.warnings);
    }
}

TEST(OutsideLimits, LongAddressesAreLeftOutAndCountsCapped) {
    LogCapture log;
    // Exactly 2048 bytes, so one more letter makes the shortest address that is refused.
    const std::string fits(kMaxOutsideAddress, 'u');
    EXPECT_EQ(CappedAddress(fits, "The Url"), fits);
    EXPECT_EQ(CappedAddress(fits + "u", "The Url"), "");
    // Raised to 0 silently: the list below has no line for it.
    EXPECT_EQ(CappedPromotionCount(-3, "Length"), 0);
    EXPECT_EQ(CappedPromotionCount(24, "Length"), 24);
    EXPECT_EQ(CappedPromotionCount(2000000000, "Length"), kMaxPromotions);
    EXPECT_EQ(log.Messages(LogLevel::Warning),
              (std::vector<std::string>{
                  "The Url of 2049 bytes is longer than 2048 and is left out",
                  "Length = 2000000000 is more than 24; only the first 24 are used"}));
}

TEST(OutsideLimits, TheDocumentIsBoundedWhereItIsMapped) {
    std::string ads;
    // Thirty items are six over the cap; the comma goes before each but the first to keep the JSON
    // valid.
    for (int i = 0; i < 30; ++i) ads += std::string(i ? "," : "") + R"({"Title":"App"})";
    // The key is too long for an address and the title for a caption, while the message fits and
    // must come through unchanged.
    const std::string text = R"({"AdsManager":{"Applovin":{"SdkKey":")" + std::string(3000, 'k') +
                             R"("}},"Settings":{"AdsPromote":{"Ads":[)" + ads +
                             R"(]},"CrossPromote":{"Title":")" + std::string(1000, 'T') +
                             R"(","Message":"Hi"}}})";
    LogCapture log;
    auto units = engine::ParseJsonAs<Units>(text);
    ASSERT_TRUE(units.ok()) << units.error();
    EXPECT_EQ(units->AdsManager.Applovin.SdkKey, "");
    EXPECT_EQ(units->Settings.AdsPromote.Ads.size(), 24u);
    EXPECT_EQ(units->Settings.CrossPromote.Title, std::string(300, 'T'));
    EXPECT_EQ(units->Settings.CrossPromote.Message, "Hi");
    EXPECT_EQ(log.Messages(LogLevel::Warning),
              (std::vector<std::string>{
                  "The document's SdkKey of 3000 bytes is longer than 2048 and is left out",
                  "The document's list of image promotions = 30 is more than 24; only the first "
                  "24 are used",
                  "The cross-promotion's title of 1000 bytes is cut to 300 characters"}));
}

}  // namespace
