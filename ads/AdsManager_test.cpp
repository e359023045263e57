/*
 * Drives AdsManager through a test rig whose networks fill or refuse on demand, and checks the
 * order in which networks are tried, what the last failure leads to, and the pauses between ads. A
 * test typically chooses the fills, starts the rig with adjusted settings, asks for an ad and runs
 * frames so that the answers arrive. It then looks at what is showing, the requests each network
 * received and the log. The last two tests need the static AdsManager::firstInterstitialSkipped to
 * be false when they begin.
 */
#include "ads/AdsManager.h"

#include <gtest/gtest.h>

#include "ads/AdsTestRig_test.h"
#include "timers/HeldClock_test.h"

namespace adstest {
namespace {

// Compares whole messages, so a line that merely contains the text is not counted.
int Count(const engine::LogCapture& log, const std::string& message) {
    int n = 0;
    for (const auto& m : log.Messages())
        if (m == message) ++n;
    return n;
}

// Three adapters start, yet OnInitializeAds must fire once for the whole set: ready ends at 1, not
// 3.
TEST(Orchestrator, AttachesTheThreeAdaptersWhichEachReportInitialisationOnce) {
    engine::LogCapture log;
    AdsRig rig;
    int ready = 0;
    rig.Start([&](AdsSettings& ads) { ads.OnInitializeAds = [&] { ++ready; }; });
    ASSERT_TRUE(AdsManager::instance);
    EXPECT_TRUE(AdmobAds::instance && Applovin::instance && UnityAds::instance);
    EXPECT_EQ(Count(log, "Initialize ADMOB"), 1);
    EXPECT_EQ(Count(log, "MAX SDK Initialized"), 1);
    EXPECT_EQ(Count(log, "Unity Ads initialization."), 1);
    EXPECT_EQ(ready, 1);
    EXPECT_TRUE(AdsSettings::instance->InitializeAllAds());
}

TEST(Orchestrator, NoAdsModeAttachesNoAdapterAndEveryCallDoesNothing) {
    AdsRig rig;
    // Set before the start because OnStart reads the mode when it decides whether to attach
    // adapters.
    AdsSettings::ServerUnit::NoAdsMode.Set(true);
    int promotions = 0;
    AdsManager::showImagePromotion = [&] { ++promotions; };
    rig.Start();
    ASSERT_TRUE(AdsManager::instance);
    EXPECT_FALSE(AdmobAds::instance || Applovin::instance || UnityAds::instance);
    rig.ads().LoadBanner(PlenkoGames::AdsManager::Posision::TOP);
    rig.ads().LoadInterstitial();
    rig.ads().ShowInterstitial();
    rig.ads().LoadReward();
    rig.Frames(10);
    // The names still resolve, but AdNetworks::Find gives no adapter, so Ask does nothing. Without
    // a failure report NextStep never runs, and the promotion at the end of the waterfall is not
    // reached.
    EXPECT_EQ(promotions, 0) << "a named network without adapter ends the request silently";
}

// Names match exactly, and any other text takes the default of its own step. UNITY, empty, admob
// therefore becomes UNITY, APPLOVIN, UNITY: ADMOB is never asked to show, even when it is the one
// network loaded.
TEST(Orchestrator, InterstitialWaterfallFollowsTheNameRules) {
    struct Case {
        const char* name;
        const char *first, *backup1, *backup2;
        std::initializer_list<std::string> loaded;
        const char* shows;  // "" = the image promotion
        // One per failed show, including the last one, which leads to the promotion. With nothing
        // loaded that is 3; when the second step shows, it is 1.
        int backupWarnings;
    };
    const Case cases[] = {
        {"unity first, nothing loaded", "UNITY", "", "admob", {}, "", 3},
        {"unity first and loaded", "UNITY", "", "admob", {"UNITY"}, "UNITY", 0},
        {"empty backup 1 is applovin", "UNITY", "", "admob", {"APPLOVIN"}, "APPLOVIN", 1},
        {"lower-case admob is not admob", "UNITY", "", "admob", {"ADMOB"}, "", 3},
        {"all empty: admob first", "", "", "", {"ADMOB"}, "ADMOB", 0},
        {"all empty: then applovin", "", "", "", {"APPLOVIN"}, "APPLOVIN", 1},
        {"all empty: then unity", "", "", "", {"UNITY"}, "UNITY", 2},
        {"named order", "APPLOVIN", "UNITY", "ADMOB", {"ADMOB"}, "ADMOB", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::LogCapture log;
        AdsRig rig;
        int promotions = 0;
        AdsManager::showImagePromotion = [&] { ++promotions; };
        AdsRig::OnlyFill(Format::Interstitial, c.loaded);
        rig.Start([&](AdsSettings& ads) {
            ads.Units.InterstitialFirst = c.first;
            ads.Units.InterstitialBackup1 = c.backup1;
            ads.Units.InterstitialBackup2 = c.backup2;
        });
        // Every network preloads here, whatever the order; the configured names decide which one
        // is asked to show.
        rig.ads().LoadInterstitial();
        rig.Frames(20);
        rig.ads().ShowInterstitial();
        rig.Frames(5);
        EXPECT_EQ(AdsRig::Showing(), c.shows);
        EXPECT_EQ(promotions, std::string(c.shows).empty() ? 1 : 0);
        EXPECT_EQ(Count(log, "On Backup Show"), c.backupWarnings);
    }
}

// The first show sets intersShown and runs through three failures. The second returns on that flag
// before asking a network, so the count stays at 3 instead of reaching 6; a load is what clears
// the flag.
TEST(Orchestrator, OneLoadGivesOneShowAttempt) {
    engine::LogCapture log;
    AdsRig rig;
    int promotions = 0;
    AdsManager::showImagePromotion = [&] { ++promotions; };
    AdsRig::OnlyFill(Format::Interstitial, {});
    rig.Start();
    rig.ads().LoadInterstitial();
    rig.Frames(20);
    rig.ads().ShowInterstitial();
    rig.Frames(5);
    rig.ads().ShowInterstitial();
    rig.Frames(5);
    EXPECT_EQ(promotions, 1);
    EXPECT_EQ(Count(log, "On Backup Show"), 3);
}

TEST(Orchestrator, ClosingAnInterstitialStartsThePauseThatRefusesLoadsAndShows) {
    AdsRig rig;
    rig.Start([](AdsSettings& ads) {
        ads.settings.useTimeInterstitial = true;
        // In minutes, so the pause easily outlasts the frames run below.
        ads.settings.timeInterstitial = 5;
    });
    rig.ads().LoadInterstitial();
    rig.Frames(20);
    rig.ads().ShowInterstitial();
    rig.Frames(2);
    ASSERT_EQ(AdsRig::Showing(), "ADMOB");
    int closed = 0;
    // The slot already holds the manager's handler, which starts the pause. Installing replaces
    // it, so the new one must call the saved copy or no timer would run.
    auto closer = AdsManager::CallBack.Interstitial.OnClosed;
    AdsManager::CallBack.Interstitial.OnClosed = [&, closer] {
        ++closed;
        closer();
    };
    AdsRig::Network("ADMOB").CloseShown();
    rig.Frames(2);
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(PlenkoGames::TimeManager::TimeManager::instance->CheckTimeWithDate(
        "Insterstitial Ads Manager"));
    const size_t requests = AdsRig::Network("ADMOB").requests.size();
    rig.ads().LoadInterstitial();
    rig.Frames(20);
    EXPECT_EQ(AdsRig::Network("ADMOB").requests.size(), requests) << "refused during the pause";
    // A refused load returns before it clears intersShown, so the flag from the first show still
    // stands and stops the next show as well.
    EXPECT_TRUE(rig.ads().intersShown);
    rig.ads().ShowInterstitial();
    rig.Frames(2);
    EXPECT_EQ(AdsRig::Showing(), "");
}

TEST(Orchestrator, BannerWaterfallEndsAtBackup2AndThePauseRunsFromTheDestroy) {
    AdsRig rig;
    AdsRig::OnlyFill(Format::Banner, {});
    rig.Start([](AdsSettings& ads) {
        ads.settings.useTimeBanner = true;
        ads.settings.timeBanner = 5;
    });
    // Counts per network in the order of kNetworks, with ADMOB first.
    auto requests = [] {
        std::vector<size_t> n;
        for (const char* name : kNetworks) n.push_back(AdsRig::Network(name).requests.size());
        return n;
    };
    rig.ads().LoadBanner(PlenkoGames::AdsManager::Posision::BOTTOM);
    rig.Frames(60);
    EXPECT_EQ(requests(), (std::vector<size_t>{1, 1, 1})) << "no wrap-around to the first network";
    // The first failure moves the state to Backup2 and the second to EndBackup. The third finds no
    // further step and leaves the state there.
    EXPECT_EQ(rig.ads().bannerBackup, PlenkoGames::AdsManager::BannerBackup::EndBackup);

    AdsRig::OnlyFill(Format::Banner, {"ADMOB"});
    // A new load starts again at the first step. ADMOB fills this time, so its count alone rises,
    // giving 2, 1, 1.
    rig.ads().LoadBanner(PlenkoGames::AdsManager::Posision::BOTTOM);
    rig.Frames(20);
    ASSERT_TRUE(AdmobAds::instance->bannerView);
    EXPECT_EQ(AdsRig::Network("ADMOB").LiveBanners(), 1);
    // Destroying the live banner is what starts the pause through OnDestroyBanner_All, so the load
    // that follows sends no request and ADMOB stays at 2.
    rig.ads().DestroyBanner();
    EXPECT_EQ(AdsRig::Network("ADMOB").LiveBanners(), 0);
    rig.ads().LoadBanner(PlenkoGames::AdsManager::Posision::TOP);
    rig.Frames(20);
    EXPECT_EQ(requests(), (std::vector<size_t>{2, 1, 1})) << "refused during the pause";
}

TEST(Orchestrator, RewardedWaterfallEndsInFailedLoadAndALoadedAdShowsAtOnce) {
    AdsRig rig;
    AdsRig::OnlyFill(Format::Rewarded, {});
    rig.Start();
    int failed = 0;
    // OnEnable leaves the reward slots alone, so this can be filled after the start. It fires when
    // the third network has failed, once for the whole waterfall.
    AdsManager::CallBack.Reward.OnFailedLoad = [&] { ++failed; };
    rig.ads().LoadReward();
    rig.Frames(60);
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(AdsRig::Showing(), "");

    AdsRig::OnlyFill(Format::Rewarded, {"UNITY"});
    // No show call follows: a rewarded ad goes up as soon as it loads. The two networks before
    // UNITY have to fail first, hence the many frames.
    rig.ads().LoadReward();
    rig.Frames(60);
    EXPECT_EQ(AdsRig::Showing(), "UNITY");
}

// HPK1 acts as the switch: when it is empty the other four words are dropped too, giving 0
// keywords, and with kids all five are sent.
TEST(Orchestrator, EveryRequestIsChildDirectedAndKeywordsNeedHpk1) {
    struct Case {
        const char* hpk1;
        size_t keywords;
    };
    for (const Case& c : {Case{"", 0}, Case{"kids", 5}}) {
        SCOPED_TRACE(c.hpk1);
        AdsRig rig;
        rig.Start([&](AdsSettings& ads) {
            ads.Units.HPK1 = c.hpk1;
            ads.Units.HPK2 = "colouring", ads.Units.HPK3 = "paint";
            ads.Units.HPK4 = "draw", ads.Units.HPK5 = "art";
        });
        // The interstitial load reaches all three networks, while the banner goes to the first one
        // that fills; together they give each network a request to inspect.
        rig.ads().LoadInterstitial();
        rig.ads().LoadBanner(PlenkoGames::AdsManager::Posision::TOP);
        rig.Frames(20);
        for (const char* n : kNetworks) {
            SCOPED_TRACE(n);
            // Without this, a network that was never asked would pass the loop below unchecked.
            ASSERT_FALSE(AdsRig::Network(n).requests.empty());
            for (const auto& r : AdsRig::Network(n).requests) {
                EXPECT_TRUE(r.childDirected);
                EXPECT_TRUE(r.underAgeOfConsent);
                EXPECT_TRUE(r.nonPersonalised);
                EXPECT_EQ(r.maxAdContentRating, "G");
            }
        }
        for (const auto& r : AdsRig::Network("ADMOB").requests)
            EXPECT_EQ(r.keywords.size(), c.keywords);
    }
}

}  // namespace
}  // namespace adstest

namespace adstest {
namespace {

// The built-in values are a child's: no interstitial on the first page of a
// run, then one at most every three minutes.
TEST(Orchestrator, WithTheBuiltInValuesTheFirstPageShowsNoInterstitialAndThenThreeMinutesPass) {
    engine::LogCapture log;
    AdsRig rig;
    // Puts default-constructed settings in place, so the values under test are those built into
    // the struct.
    rig.Start([](AdsSettings& ads) { ads.settings = AdsSettings::Settings{}; });
    EXPECT_FALSE(rig.ads().useBannerTime);
    EXPECT_TRUE(rig.ads().useIntersTime);
    EXPECT_EQ(rig.ads().intersTime, 3.0f);
    const auto page = [&] {
        rig.ads().LoadInterstitial();
        rig.Frames(20);
        rig.ads().ShowInterstitial();
        rig.Frames(2);
    };
    page();
    EXPECT_EQ(AdsRig::Showing(), "");
    EXPECT_TRUE(log.Contains("No interstitial on the first page of the run"));
    EXPECT_EQ(Count(log, "On Backup Show"), 0) << "no network asked, no promotion";
    // The load inside page clears the intersShown mark left by the skipped page, and the skip
    // happens once per process, so this page shows its ad.
    page();
    ASSERT_EQ(AdsRig::Showing(), "ADMOB") << "the second page";
    AdsRig::Network("ADMOB").CloseShown();
    rig.Frames(2);
    EXPECT_TRUE(PlenkoGames::TimeManager::TimeManager::instance->CheckTimeWithDate(
        "Insterstitial Ads Manager"));
    page();
    EXPECT_EQ(AdsRig::Showing(), "") << "within the three minutes";
}

// Page openings as the app makes them: the loading bar asks for the ad many
// times, then the painting screen preloads the next one while the ad may still
// be up. The pause runs from the close of the last ad shown; the skipped first
// page starts none.
TEST(Orchestrator, ThePauseRunsFromTheCloseOfTheLastAdShownNotFromTheSkippedFirstPage) {
    using std::chrono::seconds;
    // Declared before the rig, so it is destroyed after it and the held time lasts as long as the
    // rig does.
    PlenkoGames::TimeManager::HeldClock clock;
    AdsRig rig;
    rig.Start([](AdsSettings& ads) { ads.settings = AdsSettings::Settings{}; });
    const auto paused = [] {
        return PlenkoGames::TimeManager::TimeManager::instance->CheckTimeWithDate(
            "Insterstitial Ads Manager");
    };
    const auto openPage = [&] {
        // The first ask on the skipped page must mark it as shown; otherwise the second ask of the
        // same page would put up an ad.
        for (int ask = 0; ask < 3; ++ask) rig.ads().ShowInterstitial();
        rig.Frames(2);
        // Comes while the ad may still be up, before its close starts the pause. The load is
        // therefore accepted and clears intersShown, which leaves the pause check in
        // ShowInterstitial to hold back the next page.
        rig.ads().LoadInterstitial();  // the painting screen's preload
        rig.Frames(20);
    };
    const auto closeAd = [&] {
        AdsRig::Network("ADMOB").CloseShown();
        rig.Frames(2);
    };
    rig.ads().LoadInterstitial();  // the menu's
    rig.Frames(20);

    openPage();
    EXPECT_EQ(AdsRig::Showing(), "") << "the first page of the run";
    EXPECT_FALSE(paused()) << "the skipped page starts no pause";

    clock.Advance(seconds(20));
    openPage();
    ASSERT_EQ(AdsRig::Showing(), "ADMOB") << "the second page, seconds later";
    clock.Advance(seconds(10));
    closeAd();
    EXPECT_TRUE(paused());

    const struct {
        const char* what;
        // Steps add up from the close at 0: 5, then 5 + 174 = 179, then 181 seconds, on either
        // side of the 180 second pause. The ad at 181 is closed and starts a new pause, so the
        // page 10 seconds later shows nothing.
        int secondsLater;  // since the last step
        const char* shows;
    } pages[] = {
        {"the third page, at once", 5, ""},
        {"2:59 after the close", 174, ""},
        {"3:01 after the close", 2, "ADMOB"},
        {"the next page, after that ad's close", 10, ""},
    };
    for (const auto& page : pages) {
        SCOPED_TRACE(page.what);
        clock.Advance(seconds(page.secondsLater));
        openPage();
        EXPECT_EQ(AdsRig::Showing(), page.shows);
        // Closing only what is up keeps refused pages from restarting the pause, which the summed
        // seconds rely on.
        if (AdsRig::Showing() != "") closeAd();
    }
}

}  // namespace
}  // namespace adstest
