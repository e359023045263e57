#include <gtest/gtest.h>

#include "adnetworks/NativePreferences.h"
#include "ads/AdsTestRig_test.h"

namespace adstest {
namespace {

using adnetworks::Quirk;

struct RewardCount {
    int earned = 0, closed = 0, failedShow = 0;
    void Install() {
        AdsManager::CallBack.Reward.OnEarned = [this] { ++earned; };
        AdsManager::CallBack.Reward.OnClosed = [this] { ++closed; };
        AdsManager::CallBack.Reward.OnFailedShow = [this] { ++failedShow; };
    }
};

TEST(Adapters, ARewardIsGrantedOnceAndTheCloseReportedOnceWhateverTheSdkDoes) {
    struct Case {
        const char* network;
        Quirk quirk;
        bool watched;
        int earned, closed;
    };
    const Case cases[] = {
        {"ADMOB", Quirk::None, true, 1, 1},
        {"ADMOB", Quirk::RewardTwice, true, 1, 1},
        {"ADMOB", Quirk::RewardAfterClose, true, 1, 1},
        {"ADMOB", Quirk::CloseNeverFires, true, 1, 1},
        {"ADMOB", Quirk::None, false, 0, 1},
        {"APPLOVIN", Quirk::RewardTwice, true, 1, 1},
        {"APPLOVIN", Quirk::CloseNeverFires, true, 1, 1},
        {"UNITY", Quirk::None, true, 1, 1},
        {"UNITY", Quirk::RewardTwice, true, 1, 1},
        {"UNITY", Quirk::None, false, 0, 1},  // skipped: closes without a reward
        {"UNITY", Quirk::CloseNeverFires, true, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.network) + " quirk " + std::to_string(int(c.quirk)) +
                     (c.watched ? " watched" : " skipped"));
        AdsRig rig;
        AdsRig::OnlyFill(Format::Rewarded, {c.network});
        StandInSwitches::SetQuirk(c.network, c.quirk);
        rig.Start([&](AdsSettings& ads) { ads.Units.RewardFirst = c.network; });
        RewardCount count;
        count.Install();
        rig.ads().LoadReward();
        rig.Frames(30);
        ASSERT_EQ(AdsRig::Showing(), c.network);
        AdsRig::Network(c.network).CloseShown(c.watched);
        rig.Frames(150);  // past the watchdog's grace
        EXPECT_EQ(count.earned, c.earned);
        EXPECT_EQ(count.closed, c.closed);
    }
}

TEST(Adapters, AnInterstitialWhoseCloseNeverComesIsClosedByTheWatchdog) {
    engine::LogCapture log;
    AdsRig rig;
    StandInSwitches::SetQuirk("ADMOB", Quirk::CloseNeverFires);
    rig.Start();
    int closed = 0;
    AdsManager::CallBack.Interstitial.OnClosed = [&] { ++closed; };
    rig.ads().LoadInterstitial();
    rig.Frames(20);
    rig.ads().ShowInterstitial();
    rig.Frames(200);
    EXPECT_EQ(closed, 0) << "nothing happens while the creative is up";
    AdsRig::Network("ADMOB").CloseShown();
    rig.Frames(10);
    EXPECT_EQ(closed, 0);
    rig.Frames(80);
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(log.Contains("AdMob interstitial closed without a report; closing it here."));
}

TEST(Adapters, OnlyAPurposeStringOfExactlyZeroRefusesConsent) {
    struct Case {
        const char* name;
        std::optional<std::string> purposeConsents;
        bool consent;
    };
    const Case cases[] = {
        {"\"0\"", "0", false},
        {"\"0000\"", "0000", true},
        {"empty", "", true},
        {"absent", std::nullopt, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AdsRig rig;
        if (c.purposeConsents)
            adnetworks::NativePreferences::PutString("IABTCF_PurposeConsents", *c.purposeConsents);
        rig.Start();
        EXPECT_EQ(Applovin::instance->sdk().privacy().hasUserConsent, c.consent);
        EXPECT_EQ(UnityAds::instance->sdk().metaData["gdpr.consent"], c.consent ? "true" : "false");
        EXPECT_EQ(UnityAds::instance->sdk().metaData["privacy.useroveragelimit"], "false");
    }
}

TEST(Adapters, DestroyingBannersReportsOnlyBannersThatLoaded) {
    AdsRig rig;
    AdsRig::OnlyFill(Format::Banner, {});
    rig.Start();
    int destroyed = 0;
    AdsManager::CallBack.Banner.OnDestroyed = [&] { ++destroyed; };
    Applovin::instance->LoadBannerTop();
    rig.Frames(30);
    Applovin::instance->DestroyBanner();
    EXPECT_EQ(destroyed, 0);
    AdsRig::OnlyFill(Format::Banner, {"APPLOVIN", "UNITY"});
    Applovin::instance->LoadBannerTop();
    UnityAds::instance->LoadBannerBottom();
    rig.Frames(30);
    EXPECT_TRUE(Applovin::CekBanner);
    Applovin::instance->DestroyBanner();
    Applovin::instance->DestroyBanner();
    UnityAds::instance->DestroyBanner();
    EXPECT_EQ(destroyed, 2);
    EXPECT_EQ(AdsRig::Network("APPLOVIN").LiveBanners() + AdsRig::Network("UNITY").LiveBanners(),
              0);
}

TEST(Adapters, CallbacksFromTheSdksOwnThreadsRunOnTheMainThread) {
    AdsRig rig;
    StandInSwitches::SetThreaded(true);
    StandInSwitches::SetMaxLatency(0.005f);
    AdsRig::OnlyFill(Format::Rewarded, {"APPLOVIN"});
    int ready = 0;
    rig.Start([&](AdsSettings& ads) { ads.OnInitializeAds = [&] { ++ready; }; });
    for (int i = 0; i < 200 && ready == 0; ++i) {
        rig.Frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_EQ(ready, 1);
    RewardCount count;
    count.Install();
    rig.ads().LoadReward();
    for (int i = 0; i < 300 && AdsRig::Showing().empty(); ++i) {
        rig.Frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_EQ(AdsRig::Showing(), "APPLOVIN");
    AdsRig::Network("APPLOVIN").CloseShown();
    for (int i = 0; i < 300 && count.closed == 0; ++i) {
        rig.Frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_EQ(count.earned, 1);
    EXPECT_EQ(count.closed, 1);
}

}  // namespace
}  // namespace adstest

namespace adstest {
namespace {

TEST(Adapters, APageLoadingTheNextInterstitialWhileOneIsUpKeepsTheNewOne) {
    AdsRig rig;
    rig.Start();
    rig.ads().LoadInterstitial();
    rig.Frames(20);
    rig.ads().ShowInterstitial();
    rig.Frames(2);
    ASSERT_EQ(AdsRig::Showing(), "ADMOB");
    rig.ads().LoadInterstitial();  // the painting screen opens under the ad
    rig.Frames(20);
    AdsRig::Network("ADMOB").CloseShown();
    rig.Frames(2);
    ASSERT_TRUE(AdmobAds::instance->interstitial);
    rig.ads().ShowInterstitial();
    rig.Frames(2);
    EXPECT_EQ(AdsRig::Showing(), "ADMOB");
}

}  // namespace
}  // namespace adstest
