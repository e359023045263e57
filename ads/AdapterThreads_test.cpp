#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "ads/AdsTestRig_test.h"

namespace adstest {
namespace {

// The frame loop with the SDKs calling back from threads of their own.
bool FramesUntil(AdsRig& rig, const std::function<bool()>& done) {
    // Each round sleeps at least 2 ms, so a condition that is never met fails after 500 rounds, a
    // second or more, instead of hanging.
    for (int i = 0; i < 500 && !done(); ++i) {
        rig.Frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return done();
}

void StartThreaded(AdsRig& rig, const std::function<void(AdsSettings&)>& configure) {
    StandInSwitches::SetThreaded(true);
    StandInSwitches::SetMaxLatency(0.005f);
    int ready = 0;
    rig.Start([&](AdsSettings& ads) {
        ads.OnInitializeAds = [&] { ++ready; };
        if (configure) configure(ads);
    });
    ASSERT_TRUE(FramesUntil(rig, [&] { return ready > 0; }));
    EXPECT_EQ(ready, 1);
    // The handler refers to the local `ready`, so it is removed before that variable is gone.
    AdsSettings::instance->OnInitializeAds = nullptr;
}

TEST(AdapterThreads, ARewardedAdFromEachNetworksThreadIsGrantedAndClosedOnce) {
    for (const char* network : kNetworks) {
        SCOPED_TRACE(network);
        AdsRig rig;
        AdsRig::OnlyFill(Format::Rewarded, {network});
        StartThreaded(rig, [&](AdsSettings& ads) { ads.Units.RewardFirst = network; });
        RewardCount count;
        count.Install();
        rig.ads().LoadReward();
        ASSERT_TRUE(FramesUntil(rig, [] { return !AdsRig::Showing().empty(); }));
        EXPECT_EQ(AdsRig::Showing(), network);
        AdsRig::Network(network).CloseShown();
        EXPECT_TRUE(FramesUntil(rig, [&] { return count.closed > 0; }));
        // Gives a second close, or a reward behind the close, time to arrive before the counts are
        // checked.
        rig.Frames(5);
        EXPECT_EQ(count.earned, 1);
        EXPECT_EQ(count.closed, 1);
        EXPECT_EQ(count.failedShow, 0);
    }
}

TEST(AdapterThreads, BannerFailuresFromTheSdksThreadsWalkTheWaterfallToTheLastBackup) {
    AdsRig rig;
    // No other network can fill, so a Unity banner proves that the failures before it moved the
    // waterfall on.
    AdsRig::OnlyFill(Format::Banner, {"UNITY"});
    StartThreaded(rig, {});
    rig.ads().LoadBanner(PlenkoGames::AdsManager::Posision::BOTTOM);
    EXPECT_TRUE(FramesUntil(rig, [] { return UnityAds::instance->sdk().IsBannerLoaded(); }));
    rig.Frames(5);
    EXPECT_EQ(AdsRig::Network("ADMOB").LiveBanners(), 0);
    EXPECT_FALSE(Applovin::CekBanner);
    EXPECT_EQ(AdsRig::Network("UNITY").LiveBanners(), 1);
    rig.ads().DestroyBanner();
    EXPECT_EQ(AdsRig::Network("UNITY").LiveBanners(), 0);
}

}  // namespace
}  // namespace adstest
