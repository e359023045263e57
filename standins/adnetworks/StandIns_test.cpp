#include <gtest/gtest.h>

#include "engine/io/Prefs.h"
#include "standins/adnetworks/AdmobStandIn.h"
#include "standins/adnetworks/MaxStandIn.h"
#include "standins/adnetworks/NativePreferences.h"
#include "standins/adnetworks/UnityAdsStandIn.h"

namespace adnetworks {
namespace {

constexpr const char* kOwnUnit = "ca-app-pub-1111111111111111/2222222222";

class StandIns : public ::testing::Test {
protected:
    // The settings store outlives a single test, so it is emptied on both sides: a scripted
    // outcome left behind would change the loads of the next test.
    void SetUp() override { engine::Prefs::DeleteAll(); }
    void TearDown() override { engine::Prefs::DeleteAll(); }
    // Four ticks of one second go well past the default longest load latency of 0.4 seconds, so
    // loads requested before the call have ended when it returns.
    static void Run(StandInNetwork& network) {
        for (int i = 0; i < 4; ++i) network.Tick(1.0);
    }
};

TEST_F(StandIns, AdmobLoadsFailWithItsOwnCodesAndTestUnitsAlwaysFill) {
    struct Case {
        Outcome scripted;
        const char* unit;
        int expectedCode;  // -1: filled
    };
    // The last two rows differ from the first in one thing each. The same unit with Fill loads,
    // and the same NoFill with a public test unit loads too, because the script does not apply to
    // test units.
    const Case cases[] = {
        {Outcome::NoFill, kOwnUnit, admob::kNoFill},
        {Outcome::NetworkError, kOwnUnit, admob::kNetworkError},
        {Outcome::Invalid, kOwnUnit, admob::kInvalidRequest},
        {Outcome::Internal, kOwnUnit, admob::kInternalError},
        {Outcome::Fill, kOwnUnit, -1},
        {Outcome::NoFill, "ca-app-pub-3940256099942544/1033173712", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unit + std::string(" ") + std::to_string(int(c.scripted)));
        StandInSwitches::SetOutcome("ADMOB", Format::Interstitial, c.scripted);
        AdmobStandIn sdk;
        // Starts at a value no callback produces, so "not called yet" (-2) stays apart from a fill
        // (-1) and from a callback with neither ad nor error (-3).
        int code = -2;
        sdk.Load(Format::Interstitial, c.unit, {}, [&](auto ad, std::optional<AdmobError> error) {
            code = error ? error->code : (ad ? -1 : -3);
        });
        EXPECT_EQ(code, -2) << "loads are asynchronous";
        Run(sdk.network());
        EXPECT_EQ(code, c.expectedCode);
    }
}

// Six shows share one set of callbacks and give five failures and one dismissal. In order: no ad
// is kNotReady, the first ad goes up, the second is refused with kShowInternalError, the first is
// kAdReused while up and again after closing, and the second in the background is
// kAppNotForeground.
TEST_F(StandIns, AFullScreenAdShowsOnceAndNotOverAnother) {
    AdmobStandIn sdk;
    std::shared_ptr<FullScreenAd> first, second;
    sdk.Load(Format::Interstitial, admob::kTestUnits[2], {}, [&](auto ad, auto) { first = ad; });
    sdk.Load(Format::Interstitial, admob::kTestUnits[2], {}, [&](auto ad, auto) { second = ad; });
    Run(sdk.network());
    std::vector<int> failures;
    int dismissed = 0;
    AdmobFullScreenCallbacks cb;
    cb.onAdFailedToShowFullScreenContent = [&](AdmobError e) { failures.push_back(e.code); };
    cb.onAdDismissedFullScreenContent = [&] { ++dismissed; };
    sdk.Show(nullptr, cb);
    sdk.Show(first, cb);
    sdk.Show(second, cb);  // while the first is up
    // The first ad is both used and still on screen here; the expected code is kAdReused, so reuse
    // takes precedence over the screen being taken.
    sdk.Show(first, cb);   // again
    Run(sdk.network());
    sdk.network().CloseShown();
    Run(sdk.network());
    sdk.Show(first, cb);  // after it closed
    sdk.inBackground = true;
    sdk.Show(second, cb);
    Run(sdk.network());
    EXPECT_EQ(failures,
              (std::vector<int>{admob::kNotReady, admob::kShowInternalError, admob::kAdReused,
                                admob::kAdReused, admob::kAppNotForeground}));
    EXPECT_EQ(dismissed, 1);
}

// Both SDKs are taken through the same stages: too early, not loaded, shown, and a second ad over
// the first. The successful interstitial adds no code, so each list holds refusals alone, in the
// order of the calls.
TEST_F(StandIns, MaxAndUnityAdsRefuseShowsWithTheirCodes) {
    MaxStandIn max;
    std::vector<int> maxCodes;
    max.interstitialEvents.onAdDisplayFailed = [&](std::string, MaxError e) {
        maxCodes.push_back(e.code);
    };
    // The copied handler captures the same vector, so interstitial and rewarded refusals land in
    // one ordered list.
    max.rewardedEvents.onAdDisplayFailed = max.interstitialEvents.onAdDisplayFailed;
    max.LoadInterstitial("abc");  // before init
    int loadFailed = 0;
    max.interstitialEvents.onAdLoadFailed = [&](std::string, MaxError e) { loadFailed = e.code; };
    // Initialize follows before any tick, yet this load still ends in kInvalidSdkState and leaves
    // no ad behind: the show after it is refused as not ready.
    max.LoadInterstitial("abc");
    max.Initialize({});
    Run(max.network());
    EXPECT_EQ(loadFailed, max::kInvalidSdkState);
    max.ShowInterstitial("abc");
    max.LoadInterstitial("abc");
    max.LoadRewardedAd("def");
    Run(max.network());
    max.ShowInterstitial("abc");
    max.ShowRewardedAd("def");
    Run(max.network());
    EXPECT_EQ(maxCodes,
              (std::vector<int>{max::kFullscreenAdNotReady, max::kFullscreenAdAlreadyShowing}));
    // Showing used the loaded ad up, so the unit needs a new load before it is ready again.
    EXPECT_FALSE(max.IsInterstitialReady("abc"));

    UnityAdsStandIn unity;
    std::vector<std::string> unityErrors;
    UnityAdsStandIn::ShowListener listener;
    listener.onUnityAdsShowFailure = [&](std::string, unityads::ShowError e, std::string) {
        unityErrors.push_back(unityads::Name(e));
    };
    unity.Show("Interstitial_Android", listener);
    unity.Initialize("1234567", false, {}, {});
    Run(unity.network());
    unity.Show("Interstitial_Android", listener);
    unity.Load("Interstitial_Android", {});
    unity.Load("Rewarded_Android", {});
    Run(unity.network());
    unity.Show("Interstitial_Android", listener);
    unity.Show("Rewarded_Android", listener);
    Run(unity.network());
    EXPECT_EQ(unityErrors,
              (std::vector<std::string>{"NOT_INITIALIZED", "NOT_READY", "ALREADY_SHOWING"}));
}

TEST_F(StandIns, UnityAdsLoadFailuresCarryTheSdkMessages) {
    StandInSwitches::SetOutcome("UNITY", Format::Interstitial, Outcome::NoFill);
    UnityAdsStandIn unity;
    unity.Initialize("1234567", false, {}, {});
    Run(unity.network());
    std::string failure;
    // The listener's first callback, for success, is left empty. Name and message are joined so
    // that one comparison covers both.
    unity.Load("Interstitial_Android", {{}, [&](std::string, unityads::LoadError e, std::string m) {
                                            failure = std::string(unityads::Name(e)) + " " + m;
                                        }});
    Run(unity.network());
    EXPECT_EQ(failure,
              "NO_FILL [52100] Unity Ads SDK ad load failed : No ad fill available for the "
              "requested placement.");
}

// A banner counts as live from its creation, not from its load: the count is 2 before any tick.
// Destroying b while its load is pending drops that callback, so loaded ends at 1, and a second
// destroy of b returns false.
TEST_F(StandIns, BannersCountWhileLiveAndDestroyingSilencesThem) {
    AdmobStandIn sdk;
    int loaded = 0;
    auto a = sdk.CreateBannerView(admob::kTestUnits[1], true);
    auto b = sdk.CreateBannerView(admob::kTestUnits[1], false);
    sdk.LoadBanner(a, {}, [&] { ++loaded; }, {});
    sdk.LoadBanner(b, {}, [&] { ++loaded; }, {});
    EXPECT_EQ(sdk.network().LiveBanners(), 2);
    EXPECT_TRUE(sdk.network().DestroyBanner(b));
    EXPECT_FALSE(sdk.network().DestroyBanner(b));
    Run(sdk.network());
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(sdk.network().LiveBanners(), 1);
}

// A read with the wrong type returns the caller's default and does not convert: the string "1"
// read as an int gives -1. wrongType() describes the latest read, so a matching read clears it,
// and a missing key is not a wrong type.
TEST_F(StandIns, NativePreferencesKeepEachValuesType) {
    NativePreferences::PutInt("IABTCF_gdprApplies", 1);
    NativePreferences::PutString("IABTCF_PurposeConsents", "1");
    EXPECT_EQ(NativePreferences::GetInt("IABTCF_gdprApplies", -1), 1);
    EXPECT_EQ(NativePreferences::GetString("IABTCF_gdprApplies", ""), "");
    EXPECT_TRUE(NativePreferences::wrongType());
    EXPECT_EQ(NativePreferences::GetInt("IABTCF_PurposeConsents", -1), -1);
    EXPECT_TRUE(NativePreferences::wrongType());
    EXPECT_EQ(NativePreferences::GetString("IABTCF_PurposeConsents", ""), "1");
    EXPECT_FALSE(NativePreferences::wrongType());
    NativePreferences::ClearTcf();
    EXPECT_EQ(NativePreferences::GetInt("IABTCF_gdprApplies", -1), -1);
    EXPECT_FALSE(NativePreferences::wrongType());
}

}  // namespace
}  // namespace adnetworks
