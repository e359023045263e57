#include <gtest/gtest.h>

#include <functional>

#include "ads/AdsTestRig_test.h"
#include "standins/adnetworks/NativePreferences.h"

namespace adstest {
namespace {

using adnetworks::Quirk;

TEST(Adapters, ARewardIsGrantedOnceAndTheCloseReportedOnceWhateverTheSdkDoes) {
    // One row is one SDK behaviour: the quirk, whether the ad is watched to its end or skipped,
    // and how many rewards and closes must reach the game.
    struct Case {
        const char* network;
        Quirk quirk;
        bool watched;
        int earned, closed;
    };
    // In the last row the reward is lost with the close: when Unity does not report the end of the
    // show, the watchdog closes it and grants nothing. AdMob and AppLovin still grant under the
    // same quirk, so their rows expect 1.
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
        // With one network able to fill, and that one asked first, the ad on screen has to be its
        // own.
        AdsRig::OnlyFill(Format::Rewarded, {c.network});
        StandInSwitches::SetQuirk(c.network, c.quirk);
        rig.Start([&](AdsSettings& ads) { ads.Units.RewardFirst = c.network; });
        RewardCount count;
        count.Install();
        rig.ads().LoadReward();
        // No ShowReward call is needed: a rewarded ad shows as soon as it has loaded.
        rig.Frames(30);
        ASSERT_EQ(AdsRig::Showing(), c.network);
        AdsRig::Network(c.network).CloseShown(c.watched);
        rig.Frames(150);  // past the watchdog's grace
        // Checked after the wait, so a reward behind the close, a doubled one and the watchdog's
        // own close are all in the counts.
        EXPECT_EQ(count.earned, c.earned);
        EXPECT_EQ(count.closed, c.closed);
    }
}

TEST(Adapters, AnInterstitialWhoseCloseNeverComesIsClosedByTheWatchdog) {
    engine::LogCapture log;
    AdsRig rig;
    // The creative will go away when closed, but its close report is held back.
    StandInSwitches::SetQuirk("ADMOB", Quirk::CloseNeverFires);
    rig.Start();
    int closed = 0;
    AdsManager::CallBack.Interstitial.OnClosed = [&] { ++closed; };
    rig.ads().LoadInterstitial();
    rig.Frames(20);
    rig.ads().ShowInterstitial();
    // Far more than the 90 frames that are enough after the close below, so this proves that the
    // grace does not run while the creative is up.
    rig.Frames(200);
    EXPECT_EQ(closed, 0) << "nothing happens while the creative is up";
    AdsRig::Network("ADMOB").CloseShown();
    // Still within the grace: 10 frames after the creative went, nothing may be reported yet.
    rig.Frames(10);
    EXPECT_EQ(closed, 0);
    // Now 90 frames since the creative went, which is past the grace, so exactly one close is
    // expected.
    rig.Frames(80);
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(log.Contains("AdMob interstitial closed without a report; closing it here."));
}

// The watchdog every adapter shares closes each network's interstitial once,
// with that network's warning.
TEST(Adapters, EachNetworksInterstitialWithoutACloseReportIsClosedOnceByTheWatchdog) {
    struct Case {
        const char* network;
        const char* warning;
    };
    const Case cases[] = {
        {"APPLOVIN", "MAX interstitial hidden without a report; closing it here."},
        {"UNITY", "Unity Ads interstitial ended without a report; closing it here."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.network);
        engine::LogCapture log;
        AdsRig rig;
        AdsRig::OnlyFill(Format::Interstitial, {c.network});
        StandInSwitches::SetQuirk(c.network, Quirk::CloseNeverFires);
        rig.Start([&](AdsSettings& ads) { ads.Units.InterstitialFirst = c.network; });
        int closed = 0, failed = 0;
        AdsManager::CallBack.Interstitial.OnClosed = [&] { ++closed; };
        // Counted as well, because a show ended by the watchdog must count as closed, not as
        // failed; a failure would send the orchestrator to its next network.
        AdsManager::CallBack.Interstitial.OnFailedShow = [&] { ++failed; };
        rig.ads().LoadInterstitial();
        rig.Frames(30);
        rig.ads().ShowInterstitial();
        rig.Frames(2);
        // Makes sure the ad was really up; otherwise a missing close further down would say
        // nothing about the watchdog.
        ASSERT_EQ(AdsRig::Showing(), c.network);
        AdsRig::Network(c.network).CloseShown();
        // Runs well past the grace, so a second close by the watchdog would show up as 2.
        rig.Frames(150);
        EXPECT_EQ(closed, 1);
        EXPECT_EQ(failed, 0);
        EXPECT_TRUE(log.Contains(c.warning));
    }
}

// Without consent to purpose 1 (store and read information on the device) no
// network gets consent, whatever the other purposes say.
TEST(Adapters, WithoutPurposeOneNoNetworkGetsConsent) {
    // An absent optional leaves its key unwritten, which is a different case from writing empty
    // text.
    struct Case {
        const char* name;
        std::optional<std::string> purposeConsents;
        std::optional<int> gdprApplies;
        bool consent;
    };
    // The first character is purpose 1: "0111111111" allows purposes 2 to 10 and still gives no
    // consent, while "1000000000" gives it. With no purposes stored, the answer turns on
    // gdprApplies: 1 refuses, 0 or nothing stored consents.
    const Case cases[] = {
        {"\"0\"", "0", 1, false},
        {"\"0000\"", "0000", 1, false},
        {"all but purpose 1", "0111111111", 1, false},
        {"purpose 1 alone", "1000000000", 1, true},
        {"everything", "1111111111", 1, true},
        {"empty where GDPR applies", "", 1, false},
        {"absent where GDPR applies", std::nullopt, 1, false},
        {"absent where it does not", std::nullopt, 0, true},
        {"absent, undetermined", std::nullopt, std::nullopt, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AdsRig rig;
        // Stored before Start, because the checks follow it directly, with no frame and no
        // ApplyConsent call in between.
        if (c.purposeConsents)
            adnetworks::NativePreferences::PutString("IABTCF_PurposeConsents", *c.purposeConsents);
        if (c.gdprApplies)
            adnetworks::NativePreferences::PutInt("IABTCF_gdprApplies", *c.gdprApplies);
        rig.Start();
        EXPECT_EQ(Applovin::instance->sdk().privacy().hasUserConsent, c.consent);
        EXPECT_EQ(UnityAds::instance->sdk().metaData["gdpr.consent"], c.consent ? "true" : "false");
        // Expected to be "false" in every row: this flag does not follow the purposes.
        EXPECT_EQ(UnityAds::instance->sdk().metaData["privacy.useroveragelimit"], "false");
    }
}

TEST(Adapters, DestroyingBannersReportsOnlyBannersThatLoaded) {
    AdsRig rig;
    // No network may fill, so the first load fails and destroying it must report nothing.
    AdsRig::OnlyFill(Format::Banner, {});
    rig.Start();
    int destroyed = 0;
    AdsManager::CallBack.Banner.OnDestroyed = [&] { ++destroyed; };
    // Called on the adapter itself, so the test decides which network loads, whatever the
    // waterfall's order.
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
    // The second call finds no banner left and must stay silent: one report from AppLovin and one
    // from Unity make the 2 below.
    Applovin::instance->DestroyBanner();
    UnityAds::instance->DestroyBanner();
    EXPECT_EQ(destroyed, 2);
    EXPECT_EQ(AdsRig::Network("APPLOVIN").LiveBanners() + AdsRig::Network("UNITY").LiveBanners(),
              0);
}

}  // namespace
}  // namespace adstest

namespace adstest {
namespace {

// A page opened while the menu's banner is still loading: the banner must not
// turn up later over the painting screen.
TEST(Adapters, ABannerDestroyedWhileLoadingNeverShows) {
    // The calls are kept as functions because each adapter is a class of its own with its own
    // `instance`.
    struct Case {
        const char* network;
        std::function<void()> load, destroy;
    };
    const Case cases[] = {
        {"ADMOB", [] { AdmobAds::instance->LoadBannerBottom(); },
         [] { AdmobAds::instance->DestroyBanner(); }},
        {"APPLOVIN", [] { Applovin::instance->LoadBannerBottom(); },
         [] { Applovin::instance->DestroyBanner(); }},
        {"UNITY", [] { UnityAds::instance->LoadBannerBottom(); },
         [] { UnityAds::instance->DestroyBanner(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.network);
        AdsRig rig;
        AdsRig::OnlyFill(Format::Banner, {c.network});
        rig.Start();
        c.load();
        // No frame has run since the load, so the banner is still on its way when it is destroyed.
        c.destroy();
        // The same wait lets banners load in the other tests, so one that survived its destruction
        // would be alive by now.
        rig.Frames(30);
        EXPECT_EQ(AdsRig::Network(c.network).LiveBanners(), 0);
        EXPECT_FALSE(Applovin::CekBanner);
    }
}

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
    // The first ad's close must not take the second, already loaded, with it: the adapter has to
    // keep the two apart.
    AdsRig::Network("ADMOB").CloseShown();
    rig.Frames(2);
    ASSERT_TRUE(AdmobAds::instance->interstitial);
    // Shows that the kept ad can really be used, not just that the adapter still holds something.
    rig.ads().ShowInterstitial();
    rig.Frames(2);
    EXPECT_EQ(AdsRig::Showing(), "ADMOB");
}

}  // namespace
}  // namespace adstest

namespace adstest {
namespace {

// Off the menu no banner is asked for, and one that arrives anyway (asked
// for just before the screen changed) is destroyed as it arrives.
TEST(Adapters, OffTheBannerScreenEveryNetworksBannerIsRefusedOrDestroyedOnArrival) {
    for (const char* n : kNetworks) {
        SCOPED_TRACE(n);
        engine::LogCapture log;
        AdsRig rig;
        // Puts the network first in the waterfall, so a request that got through would reach this
        // one and change its count.
        rig.Start([&](AdsSettings& ads) { ads.Units.BannerFirst = n; });
        AdsManager::BannerScreen(false);
        // Compared after LoadBanner: the orchestrator must refuse before any request goes out, not
        // destroy the banner later.
        const size_t before = AdsRig::Network(n).requests.size();
        rig.ads().LoadBanner(PlenkoGames::AdsManager::Posision::BOTTOM);
        rig.Frames(30);
        EXPECT_EQ(AdsRig::Network(n).requests.size(), before) << "not asked for";

        // Goes past the orchestrator and its refusal, to get the case of a banner requested before
        // the screen changed. The load itself succeeds; it is the arrival that must end in
        // destruction.
        PlenkoGames::AdsManager::AdNetworks::Find(n)->LoadBannerBottom();
        rig.Frames(30);
        EXPECT_EQ(AdsRig::Network(n).LiveBanners(), 0);
        EXPECT_TRUE(log.Contains(std::string(n) +
                                 " banner arrived while no screen shows banners; destroyed"));

        AdsManager::BannerScreen(true);
        rig.ads().LoadBanner(PlenkoGames::AdsManager::Posision::BOTTOM);
        rig.Frames(30);
        EXPECT_EQ(AdsRig::Network(n).LiveBanners(), 1) << "the menu's again";
        // No frame runs before the check, so leaving the screen has to destroy the banner at once.
        AdsManager::BannerScreen(false);
        EXPECT_EQ(AdsRig::Network(n).LiveBanners(), 0) << "gone with the screen";
    }
}

}  // namespace
}  // namespace adstest
