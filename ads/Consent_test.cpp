#include <gtest/gtest.h>

#include "ads/AdsTestRig_test.h"
#include "ads/CMPDataAccess.h"
#include "ads/GdprButton.h"
#include "ads/PrivacyChoices.h"
#include "engine/ui/Button.h"
#include "standins/adnetworks/NativePreferences.h"
#include "standins/adnetworks/TcString.h"

namespace adstest {
namespace {

using adnetworks::NativePreferences;
using Plenko::CMP::CMPDataAccess;
using Plenko::CMP::Gdpr;
namespace ump = adnetworks::ump;

// Takes each key through three states in a fixed order: absent, stored with the other type, stored
// with its own type. The wrong type has to come before the right one, because only then does a
// returned default show that the value was ignored and not converted. The closing DeleteAll keeps
// the values written here from reaching later tests.
TEST(CMPDataAccess, EveryGetterReadsItsKeyWithItsDefault) {
    engine::Prefs::DeleteAll();
    struct Int {
        int (*get)();
        const char* key;
        int byDefault;
    };
    // The first four integers default to -1, which keeps "never stored" apart from a real 0; for
    // the last two, absent and 0 read the same.
    const Int ints[] = {
        {CMPDataAccess::GetCmpSdkID, "IABTCF_CmpSdkID", -1},
        {CMPDataAccess::GetCmpSdkVersion, "IABTCF_CmpSdkVersion", -1},
        {CMPDataAccess::GetPolicyVersion, "IABTCF_PolicyVersion", -1},
        {CMPDataAccess::GetGDPRApplicability, "IABTCF_gdprApplies", -1},
        {CMPDataAccess::GetPurposeOneTreatment, "IABTCF_PurposeOneTreatment", 0},
        {CMPDataAccess::GetUseNonStandardTexts, "IABTCF_UseNonStandardTexts", 0},
    };
    for (const Int& c : ints) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(c.get(), c.byDefault);
        NativePreferences::PutString(c.key, "1");  // the wrong type reads as absent
        EXPECT_EQ(c.get(), c.byDefault);
        NativePreferences::PutInt(c.key, 7);
        EXPECT_EQ(c.get(), 7);
    }
    struct Str {
        std::string (*get)();
        const char* key;
        const char* byDefault;
    };
    const Str strings[] = {
        {CMPDataAccess::GetPublisherCC, "IABTCF_PublisherCC", "AA"},
        {CMPDataAccess::GetTCString, "IABTCF_TCString", ""},
        {CMPDataAccess::GetVendorConsents, "IABTCF_VendorConsents", ""},
        {CMPDataAccess::GetVendorLegitimateInterests, "IABTCF_VendorLegitimateInterests", ""},
        {CMPDataAccess::GetPurposeConsents, "IABTCF_PurposeConsents", ""},
        {CMPDataAccess::GetPurposeLegitimateInterests, "IABTCF_PurposeLegitimateInterests", ""},
        {CMPDataAccess::GetSpecialFeaturesOptIns, "IABTCF_SpecialFeaturesOptIns", ""},
        {CMPDataAccess::GetPublisherConsent, "IABTCF_PublisherConsent", ""},
        {CMPDataAccess::GetPublisherLegitimateInterests, "IABTCF_PublisherLegitimateInterests", ""},
        {CMPDataAccess::GetPublisherCustomPurposesConsents,
         "IABTCF_PublisherCustomPurposesConsents", ""},
        {CMPDataAccess::GetPublisherCustomPurposesLegitimateInterests,
         "IABTCF_PublisherCustomPurposesLegitimateInterests", ""},
    };
    for (const Str& c : strings) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(c.get(), c.byDefault);
        // The mirror of the integer loop: a number under a text key must give the default, not the
        // text "1".
        NativePreferences::PutInt(c.key, 1);
        EXPECT_EQ(c.get(), c.byDefault);
        NativePreferences::PutString(c.key, "0110");
        EXPECT_EQ(c.get(), "0110");
    }
    // The number is appended to the key, so 3 reads IABTCF_PublisherRestrictions3. Number 0 has
    // nothing stored here and must not pick up the value of 3.
    NativePreferences::PutString("IABTCF_PublisherRestrictions3", "0120");
    EXPECT_EQ(CMPDataAccess::GetPublisherRestrictions(3), "0120");
    EXPECT_EQ(CMPDataAccess::GetPublisherRestrictions(0), "");
    engine::Prefs::DeleteAll();
}

// Only two values are stored, so the other lines show the defaults. The restrictions line drops
// the number from its label although its value comes from the key ending in 0, and the last line
// has no line break after it.
TEST(CMPDataAccess, TheHumanReadableTextHasOneLinePerValue) {
    engine::Prefs::DeleteAll();
    NativePreferences::PutInt("IABTCF_gdprApplies", 1);
    NativePreferences::PutString("IABTCF_PublisherRestrictions0", "2");
    EXPECT_EQ(CMPDataAccess::GetHumanReadableTCString(),
              "IABTCF_CmpSdkID: -1\n"
              "IABTCF_CmpSdkVersion: -1\n"
              "IABTCF_PolicyVersion: -1\n"
              "IABTCF_gdprApplies: 1\n"
              "IABTCF_PublisherCC: AA\n"
              "IABTCF_PurposeOneTreatment: 0\n"
              "IABTCF_UseNonStandardTexts: 0\n"
              "IABTCF_TCString: \n"
              "IABTCF_VendorConsents: \n"
              "IABTCF_VendorLegitimateInterests: \n"
              "IABTCF_PurposeConsents: \n"
              "IABTCF_PurposeLegitimateInterests: \n"
              "IABTCF_SpecialFeaturesOptIns: \n"
              "IABTCF_PublisherRestrictions: 2\n"
              "IABTCF_PublisherConsent: \n"
              "IABTCF_PublisherLegitimateInterests: \n"
              "IABTCF_PublisherCustomPurposesConsents: \n"
              "IABTCF_PublisherCustomPurposesLegitimateInterests: ");
    engine::Prefs::DeleteAll();
}

// Start-up in Json mode with a document address that fails at once, so that
// loading ends on the built-in values; the consent flow decides the rest.
class ConsentFlow : public ::testing::Test {
protected:
    // The geography must be stored before the rig starts, because Gdpr::OnStart reads it once when
    // it builds its request. The 200 ms limit bounds the wait for a connection that is meant to
    // fail.
    void Start(int geography) {
        engine::Prefs::SetInt(Gdpr::kDebugGeographyKey, geography);
        rig.Start([](AdsSettings& ads) {
            ads.ModeAds = AdsSettings::Mode::Json;
            ads.jsonFileURL = "https://127.0.0.1:1/ads.json";
            ads.documentRequest.connectTimeoutMs = 200;
        });
    }
    // Gives up after 500 rounds of one frame and a 2 ms sleep, so after at least one second, and
    // does not fail by itself: the caller has to check the condition afterwards. The sleep gives
    // work outside the frame loop, such as the failing download, real time to finish. If the
    // condition already holds, no frame is run.
    void RunUntil(const std::function<bool()>& done) {
        for (int i = 0; i < 500 && !done(); ++i) {
            rig.Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    AdsRig rig;
    engine::LogCapture log;
};

TEST_F(ConsentFlow, OutsideTheRegulatedAreaAdsStartWithoutAForm) {
    Start(int(ump::DebugGeography::NOT_EEA));
    RunUntil([] { return AdsManager::instance && AdmobAds::instance; });
    EXPECT_TRUE(AdsManager::instance);
    EXPECT_FALSE(ConsentPlatform().FormShowing());
    EXPECT_EQ(ConsentPlatform().GetConsentStatus(), ump::ConsentStatus::NOT_REQUIRED);
    // 0 is an answer written by the platform; the default -1 would mean that nothing had been
    // stored.
    EXPECT_EQ(CMPDataAccess::GetGDPRApplicability(), 0);
    EXPECT_FALSE(CanvasLoading::instance);
    engine::SceneObject& privacy = engine::Engine::CreateObject("Privacy");
    privacy.AddComponent<engine::Button>();
    privacy.AddComponent<Plenko::CMP::GdprButton>();
    // The button hides its own object, and needs a frame after being added to do so.
    rig.Frames(1);
    EXPECT_FALSE(privacy.activeSelf()) << "no privacy options outside the regulated area";
}

// Follows one acceptance through to both stored forms of it, the plain strings and the TC string,
// and on to a network's flag.
TEST_F(ConsentFlow, InTheEeaAdsWaitForTheFormAndAcceptingWritesTypedTcfValues) {
    Start(int(ump::DebugGeography::EEA));
    // Waiting for the end of loading as well as for the form makes the next check meaningful: once
    // the settings are complete, a missing AdsManager can only be due to the open consent
    // question.
    RunUntil(
        [] { return ConsentPlatform().FormShowing() && AdsSettings::instance->checkEndLoading; });
    ASSERT_TRUE(ConsentPlatform().FormShowing());
    EXPECT_FALSE(AdsManager::instance) << "no ad component before consent";
    ConsentPlatform().Answer({ump::Choice::Kind::AcceptAll, {}, {}});
    rig.Frames(5);
    EXPECT_TRUE(AdsManager::instance);
    EXPECT_EQ(CMPDataAccess::GetGDPRApplicability(), 1);
    EXPECT_EQ(CMPDataAccess::GetCmpSdkID(), 300);
    EXPECT_EQ(CMPDataAccess::GetPurposeConsents(), "1111111111");
    // The string has one character per vendor, starting with vendor 1 at index 0. Vendor 755 is
    // therefore at index 754, the last of 755 characters, and that character is '1'.
    EXPECT_EQ(CMPDataAccess::GetVendorConsents().size(), 755u);
    EXPECT_EQ(CMPDataAccess::GetVendorConsents().back(), '1');
    // The TC string encodes the same answer a second time, so it is decoded and must name the same
    // single vendor.
    auto tc = adnetworks::TcString::Decode(CMPDataAccess::GetTCString());
    ASSERT_TRUE(tc);
    EXPECT_EQ(tc->vendorConsents, (std::set<int>{755}));
    EXPECT_TRUE(Applovin::instance->sdk().privacy().hasUserConsent);
}

// A refusal is still an answer: it lets the ads start and changes only what the networks are told.
TEST_F(ConsentFlow, RejectingAllStillStartsAdsButTellsTheNetworksNoConsent) {
    Start(int(ump::DebugGeography::EEA));
    RunUntil([] { return ConsentPlatform().FormShowing(); });
    ConsentPlatform().Answer({ump::Choice::Kind::RejectAll, {}, {}});
    RunUntil([] { return AdsManager::instance && Applovin::instance; });
    // Rejecting stores a single "0" for the purposes, not ten zeros.
    EXPECT_EQ(CMPDataAccess::GetPurposeConsents(), "0");
    ASSERT_TRUE(Applovin::instance);
    EXPECT_FALSE(Applovin::instance->sdk().privacy().hasUserConsent);
    EXPECT_EQ(UnityAds::instance->sdk().metaData["gdpr.consent"], "false");
}

TEST_F(ConsentFlow, AFailedUpdateEndsLoadingWithoutAdsAndWithoutTheSpinner) {
    // Must be set before Start, since the update is requested as soon as Gdpr starts.
    engine::Prefs::SetString("Consent StandIn Update", "fail");
    Start(int(ump::DebugGeography::EEA));
    // Both conditions are needed: the end of loading rules out that ads are missing only because
    // the settings were not ready, and the flag shows that the consent flow has given its verdict.
    RunUntil([] { return AdsSettings::instance->checkEndLoading && Gdpr::endedWithoutAds; });
    rig.Frames(3);
    EXPECT_TRUE(Gdpr::endedWithoutAds);
    EXPECT_FALSE(CanvasLoading::instance);
    EXPECT_FALSE(AdsManager::instance);
    // The first half is the fixed text of Gdpr::EndWithoutAds, the rest is the platform's own
    // error message passed through.
    EXPECT_TRUE(log.Contains(
        "No ads this run, consent does not allow them: Error making request: no connection."));
}

TEST_F(ConsentFlow, ThePrivacyButtonOpensTheFormOnceConsentIsObtained) {
    Start(int(ump::DebugGeography::EEA));
    RunUntil([] { return ConsentPlatform().FormShowing(); });
    ConsentPlatform().Answer({ump::Choice::Kind::Custom, {1, 2}, {}});
    rig.Frames(2);
    // Purpose n is the character at index n - 1, so purposes 1 and 2 give two ones followed by
    // eight zeros.
    EXPECT_EQ(CMPDataAccess::GetPurposeConsents(), "1100000000");
    engine::SceneObject& object = engine::Engine::CreateObject("Privacy");
    object.AddComponent<engine::Button>();
    auto& button = object.AddComponent<Plenko::CMP::GdprButton>();
    rig.Frames(1);
    EXPECT_TRUE(object.activeSelf());
    // The form was closed by the answer above, so a form showing now can only come from this
    // click.
    button.OnClick();
    EXPECT_TRUE(ConsentPlatform().FormShowing());
    EXPECT_TRUE(log.Contains("Showing privacy options form."));
}

// What each network was told last: AppLovin and Unity Ads through their
// privacy calls, AdMob in its next request (it reads the stored values).
struct NetworksConsent {
    bool admob, applovin, unity;
    bool operator==(const NetworksConsent&) const = default;
};
// Loads an interstitial as a side effect, because AdMob's flag is visible only in a request it
// makes. The two frames let that request go out before the last one is read. Call it only once the
// ads have started, since the AppLovin and Unity Ads instances are used without a check.
NetworksConsent WhatNetworksWereTold(AdsRig& rig) {
    rig.ads().LoadInterstitial();
    rig.Frames(2);
    return {AdsRig::Network("ADMOB").requests.back().hasUserConsent,
            Applovin::instance->sdk().privacy().hasUserConsent,
            UnityAds::instance->sdk().metaData["gdpr.consent"] == "true"};
}

// The stored values that matter, the TC string decoded without its times.
struct StoredConsent {
    std::string purposes, interests, vendors, vendorInterests;
    std::set<int> tcPurposes, tcInterests, tcVendors, tcVendorInterests;
    bool operator==(const StoredConsent&) const = default;
};
// Collects both encodings of the answer so that two launches can be compared with one ==. The raw
// TC string would not do for this, as its times differ between launches. The initialiser is
// positional and must follow the member order of StoredConsent. If the TC string cannot be
// decoded, the four sets stay empty, just as they are when nothing was agreed to.
StoredConsent Stored() {
    StoredConsent s{CMPDataAccess::GetPurposeConsents(),
                    CMPDataAccess::GetPurposeLegitimateInterests(),
                    CMPDataAccess::GetVendorConsents(),
                    CMPDataAccess::GetVendorLegitimateInterests(),
                    {},
                    {},
                    {},
                    {}};
    if (auto tc = adnetworks::TcString::Decode(CMPDataAccess::GetTCString())) {
        s.tcPurposes = tc->purposeConsents;
        s.tcInterests = tc->purposeLegitimateInterests;
        s.tcVendors = tc->vendorConsents;
        s.tcVendorInterests = tc->vendorLegitimateInterests;
    }
    return s;
}

// A first launch in the EEA answered with `choice`, the ads started.
struct AnsweredLaunch {
    // Returns only when the ads are up or the waiting has run out. The form must be showing before
    // the answer is given, and the second wait includes Unity Ads because WhatNetworksWereTold
    // uses that instance directly.
    explicit AnsweredLaunch(const ump::Choice& choice) {
        engine::Prefs::SetInt(Gdpr::kDebugGeographyKey, int(ump::DebugGeography::EEA));
        rig.Start([](AdsSettings& ads) {
            ads.ModeAds = AdsSettings::Mode::Json;
            ads.jsonFileURL = "https://127.0.0.1:1/ads.json";
        });
        RunUntil([] { return ConsentPlatform().FormShowing(); });
        ConsentPlatform().Answer(choice);
        RunUntil([] { return AdsManager::instance && UnityAds::instance; });
    }
    void RunUntil(const std::function<bool()>& done) {
        for (int i = 0; i < 500 && !done(); ++i) {
            rig.Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    AdsRig rig;
};

// Checks that consent and legitimate interest are stored separately, each from its own switches,
// and that saving an empty choice equals a rejection.
TEST(ManagedConsent, OnlyWhatWasSwitchedOnIsStoredAndNothingSwitchedOnIsRejectAll) {
    struct Case {
        const char* name;
        ump::Choice choice;
        std::string purposes, interests;
        bool vendor, vendorInterest;
        NetworksConsent told;
    };
    // The last column follows purpose 1: with {1} alone all three networks hear yes, while the
    // nine purposes 2 to 10 without it give no for all three. The vendor flags follow their own
    // lists instead: consent to at least one purpose sets the first, a legitimate interest such as
    // {2, 7}, stored as "0100001000", sets the second.
    const Case cases[] = {
        {"nothing switched on",
         {ump::Choice::Kind::Custom, {}, {}},
         "0",
         "0000000000",
         false,
         false,
         {false, false, false}},
        {"consent alone, no legitimate interest",
         {ump::Choice::Kind::Custom, {1, 2}, {}},
         "1100000000",
         "0000000000",
         true,
         false,
         {true, true, true}},
        {"legitimate interest on its own switches",
         {ump::Choice::Kind::Custom, {1}, {2, 7}},
         "1000000000",
         "0100001000",
         true,
         true,
         {true, true, true}},
        {"everything but purpose 1",
         {ump::Choice::Kind::Custom, {2, 3, 4, 5, 6, 7, 8, 9, 10}, {}},
         "0111111111",
         "0000000000",
         true,
         false,
         {false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared inside the loop so that each case gets its own start-up and the previous one is
        // gone before the next begins.
        AnsweredLaunch launch(c.choice);
        const StoredConsent stored = Stored();
        EXPECT_EQ(stored.purposes, c.purposes);
        EXPECT_EQ(stored.interests, c.interests);
        EXPECT_EQ(stored.tcVendors.count(755) == 1, c.vendor);
        EXPECT_EQ(stored.tcVendorInterests.count(755) == 1, c.vendorInterest);
        EXPECT_EQ(WhatNetworksWereTold(launch.rig), c.told);
    }
    StoredConsent nothing, rejected;
    {
        // The braces end this launch before the next one starts, since both reach the app through
        // the same static instances. Only the copied values outlive it.
        AnsweredLaunch launch({ump::Choice::Kind::Custom, {}, {}});
        nothing = Stored();
    }
    {
        AnsweredLaunch launch({ump::Choice::Kind::RejectAll, {}, {}});
        rejected = Stored();
    }
    EXPECT_EQ(nothing, rejected) << "saving nothing stores what Reject all stores";
}

// Changes the answer twice within one run, from yes to no and back to yes, without starting the
// rig again.
TEST_F(ConsentFlow, PrivacyChoicesReopenTheFormAndAChangeReachesEveryNetworkAtOnce) {
    Start(int(ump::DebugGeography::EEA));
    EXPECT_FALSE(ads::PrivacyChoicesAvailable()) << "nothing answered yet";
    RunUntil([] { return ConsentPlatform().FormShowing(); });
    ConsentPlatform().Answer({ump::Choice::Kind::AcceptAll, {}, {}});
    RunUntil([] { return AdsManager::instance && UnityAds::instance; });
    // Sets the baseline: as all three networks have heard yes, a later no must come from the
    // changed answer.
    ASSERT_EQ(WhatNetworksWereTold(rig), (NetworksConsent{true, true, true}));

    ASSERT_TRUE(ads::PrivacyChoicesAvailable());
    ASSERT_TRUE(ads::OpenPrivacyChoices());
    EXPECT_TRUE(ConsentPlatform().FormShowing());
    ConsentPlatform().Answer({ump::Choice::Kind::RejectAll, {}, {}});
    // A few frames replace a new launch here; the networks hear of the change through the
    // ApplyConsent calls made when the options form closes.
    rig.Frames(2);
    EXPECT_EQ(WhatNetworksWereTold(rig), (NetworksConsent{false, false, false}))
        << "withdrawn, without a restart";

    ASSERT_TRUE(ads::OpenPrivacyChoices());
    // Purpose 1 is among the choices, so a partial consent is enough for all three networks to
    // hear yes again.
    ConsentPlatform().Answer({ump::Choice::Kind::Custom, {1, 2, 7, 9, 10}, {}});
    rig.Frames(2);
    EXPECT_EQ(WhatNetworksWereTold(rig), (NetworksConsent{true, true, true}));
}

TEST_F(ConsentFlow, OutsideTheRegulatedAreaThereAreNoPrivacyChoices) {
    Start(int(ump::DebugGeography::NOT_EEA));
    RunUntil([] { return AdsManager::instance && AdmobAds::instance; });
    // Waiting for the ads first means the update has been answered, so this is a real "not
    // available" and not merely "not known yet".
    EXPECT_FALSE(ads::PrivacyChoicesAvailable());
    EXPECT_FALSE(ads::OpenPrivacyChoices());
    EXPECT_FALSE(ConsentPlatform().FormShowing());
}

}  // namespace
}  // namespace adstest
