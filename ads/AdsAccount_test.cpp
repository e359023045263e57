/*
 * Checks how account values reach the ads settings: first from files of varying quality through
 * ReadAdsAccount, then from the environment through ApplyAdsAccount. The file cases also hold the
 * rule that the SDK key stays out of the log, by searching the captured messages for it.
 */
#include "ads/AdsAccount.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "ads/AdsSettings.h"
#include "engine/core/Log.h"
#include "testsupport/TempDir.h"

namespace {

// Distinctive enough that finding it in a log line can only mean the key was written there.
const char* const kSecret = "s3cr3t_Key_Of_The_Account";

TEST(AdsAccountFile, ValuesComeFromTheFileAndBadFilesGiveEmptyValuesWithOneWarning) {
    struct Case {
        const char* name;
        const char* text;  // nullptr: no file
        const char* sdkKey;
        const char* warning;  // after the file's path
    };
    const std::string good = std::string(R"({"documentUrl": "https://example.test/ads.json",
        "applovinSdkKey": ")") +
                             kSecret + R"(", "applovinBanner": "00000000000000aa",
        "applovinInterstitial": "00000000000000bb", "applovinReward": "00000000000000cc",
        "unityGameId": "1234567", "other": 5})";
    // The key stands complete before the cut, so a warning that quoted the input would carry it
    // and fail the search below.
    const std::string broken = std::string(R"({"applovinSdkKey": ")") + kSecret + "\", ";
    const Case cases[] = {
        {"every value", good.c_str(), kSecret, nullptr},
        {"a value of the wrong type", R"({"applovinSdkKey": 7})", "", nullptr},
        {"no file", nullptr, "", " is missing"},
        {"cut off after the key", broken.c_str(), "", " is not valid JSON"},
        {"not an object", "[1, 2]", "", " is not valid JSON"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::TempDir dir;
        const auto file = dir / "account.json";
        if (c.text) std::ofstream(file) << c.text;
        // Capture starts before the read, so the comparison sees the warnings of this case alone.
        engine::LogCapture log;
        const AdsAccount account = ReadAdsAccount(file);
        EXPECT_EQ(account.applovinSdkKey, c.sdkKey);
        // Stays empty for a null warning: a value of the wrong type must give an empty key without
        // any warning.
        std::vector<std::string> expected;
        if (c.warning) expected.push_back("The ads account file " + file.string() + c.warning);
        EXPECT_EQ(log.Messages(engine::LogLevel::Warning), expected);
        for (const std::string& line : log.Messages())
            EXPECT_EQ(line.find(kSecret), std::string::npos) << "the key was logged: " << line;
        // Compares addresses, so c must stay a reference and the complete file must stay the first
        // case.
        if (&c == cases) {
            EXPECT_EQ(account.documentUrl, "https://example.test/ads.json");
            EXPECT_EQ(account.applovinBanner, "00000000000000aa");
            EXPECT_EQ(account.applovinInterstitial, "00000000000000bb");
            EXPECT_EQ(account.applovinReward, "00000000000000cc");
            EXPECT_EQ(account.unityGameId, "1234567");
        }
    }
}

TEST(AdsAccountFile, TheEnvironmentReplacesTheFilesValues) {
    AdsAccount account;
    account.documentUrl = "https://example.test/ads.json";
    account.applovinSdkKey = kSecret;
    account.unityGameId = "1234567";
    account.applovinBanner = "00000000000000aa";
    setenv("TINTWELL_APPLOVIN_SDK_KEY", "from_the_environment", 1);
    // Cleared so that values set on the machine running the test cannot replace the account's.
    unsetenv("TINTWELL_ADS_DOCUMENT_URL");
    unsetenv("TINTWELL_UNITY_GAME_ID");
    AdsSettings settings;
    ApplyAdsAccount(settings, account);
    // The environment belongs to the process; left set, the variable would reach later tests.
    unsetenv("TINTWELL_APPLOVIN_SDK_KEY");
    EXPECT_EQ(settings.Applovin.sdkKey, "from_the_environment");
    EXPECT_EQ(settings.jsonFileURL, "https://example.test/ads.json");
    EXPECT_EQ(settings.UnityAds.GameId, "1234567");
    EXPECT_EQ(settings.Applovin.bannerId, "00000000000000aa");
}

}  // namespace
