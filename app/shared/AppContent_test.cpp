#include "app/shared/AppContent.h"

#include <gtest/gtest.h>

#include <regex>

#include "engine/core/Log.h"

namespace {

// The account file the app ships: read without a warning, each value of its
// network's form.
TEST(ShippedAdsAccount, EveryValueIsThereInItsNetworksForm) {
    engine::LogCapture log;
    const AdsAccount& account = app::AdsAccountSettings();
    EXPECT_TRUE(log.Messages(engine::LogLevel::Warning).empty());
    EXPECT_TRUE(std::regex_match(account.applovinSdkKey, std::regex("[A-Za-z0-9_]{86}")));
    const std::regex unit("[0-9a-f]{16}");
    for (const std::string* id :
         {&account.applovinBanner, &account.applovinInterstitial, &account.applovinReward})
        EXPECT_TRUE(std::regex_match(*id, unit)) << *id;
    EXPECT_TRUE(std::regex_match(account.unityGameId, std::regex("[0-9]+")));
    EXPECT_EQ(account.documentUrl, "") << "no address of someone else's";
}

}  // namespace
