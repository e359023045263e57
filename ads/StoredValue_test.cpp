/*
 * Checks the stored entries against the real Prefs store, from both sides: some tests write
 * through an entry and read the raw key, others plant raw text and read it through the entry.
 * Literal keys are used on the raw side on purpose of the check, so a changed key in the headers
 * makes a test fail. Entries that share a key are written under one name and read under the other.
 * The fixture empties the store around each test, so no test depends on another's values.
 */
#include "ads/StoredValue.h"

#include <gtest/gtest.h>

#include "ads/AdsConfigKeys.h"
#include "ads/AdsSettings.h"
#include "ads/ServerUnits.h"
#include "engine/io/Prefs.h"

namespace {

using engine::Prefs;

// Prefs is reached through static calls, so values would outlive a test object. Clearing in SetUp
// also removes what an earlier run left behind. DeleteAll takes everything in the store, not just
// the ads keys.
class StoredConfig : public ::testing::Test {
protected:
    void SetUp() override { Prefs::DeleteAll(); }
    void TearDown() override { Prefs::DeleteAll(); }
};

TEST_F(StoredConfig, AFreshInstallReadsFalseZeroEmptyAndNoImage) {
    const StoredBool bools[] = {AdsSettings::ServerUnit::NoAdsMode,
                                AdsSettings::Adspromote::UsePromote, CrossPromoteKeys::InstallClick,
                                ServerUnits::settings::ads::TestAds,
                                ServerUnits::settings::ads::useTime::Reward};
    // The key is added to the failure message, since the loop's line alone would not tell which
    // entry failed.
    for (const StoredBool& b : bools) EXPECT_FALSE(b.Get()) << b.key;
    const StoredInt ints[] = {AdsSettings::Crosspromoteads::Version,
                              AdsSettings::Crosspromoteads::Time,
                              CrossPromoteKeys::Version,
                              AdsPromoteManagerKeys::Version,
                              AdsPromoteManagerKeys::Length,
                              ServerUnits::settings::Crosspromote::Version};
    for (const StoredInt& i : ints) EXPECT_EQ(i.Get(), 0) << i.key;
    EXPECT_EQ(AdsPromoteManagerKeys::Time.Get(), 0.0f);
    EXPECT_EQ(ServerUnits::settings::ads::setTime::Banner.Get(), 0.0f);
    EXPECT_EQ(AdsSettings::Crosspromoteads::Title.Get(), "");
    EXPECT_EQ(AdsSettings::Crosspromoteads::Message.Get(), "");
    EXPECT_EQ(ServerUnits::Adsmanager::ApplovinAds::SdkKey.Get(), "");
    EXPECT_EQ(ServerImage::Icon.Get(), nullptr);
    EXPECT_EQ(ServerImage::Banner.Get(), nullptr);
}

// Raw text is planted to test reading, and raw text is read back to test writing, so an error
// shared by Get and Set can't hide. Only the word "true" counts, in any casing: "yes" and "1" read
// false.
TEST_F(StoredConfig, BooleansAreTextReadInAnyCasing) {
    struct Case {
        const char* stored;
        bool reads;
    };
    const Case cases[] = {{"True", true},   {"true", true}, {"TRUE", true}, {"False", false},
                          {"false", false}, {"yes", false}, {"1", false},   {"", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        Prefs::SetString("NoAdsMode server", c.stored);
        EXPECT_EQ(AdsSettings::ServerUnit::NoAdsMode.Get(), c.reads);
        EXPECT_EQ(ServerUnits::settings::ads::NoAdsMode.Get(), c.reads);  // the same entry
    }
    AdsSettings::Adspromote::UsePromote.Set(true);
    EXPECT_EQ(Prefs::GetString("Use Promote Ads"), "True");
    AdsSettings::Adspromote::UsePromote.Set(false);
    EXPECT_EQ(Prefs::GetString("Use Promote Ads"), "False");
}

TEST_F(StoredConfig, EachValueLivesUnderItsExactKey) {
    ServerUnits::settings::ads::BannerAds::First.Set("UNITY");
    ServerUnits::settings::ads::RewardAds::Backup2.Set("ADMOB");
    // 2.5 and 1.5 have exact binary forms, so the checks below can compare floats for equality.
    ServerUnits::settings::ads::setTime::Reward.Set(2.5f);
    ServerUnits::settings::ads::useTime::Reward.Set(true);
    ServerUnits::settings::Crosspromote::Tittle.Set("Play more");
    AdsSettings::Crosspromoteads::Time.Set(7);
    AdsPromoteManagerKeys::Time.Set(1.5f);
    EXPECT_EQ(Prefs::GetString("Banner Fisrt"), "UNITY");
    EXPECT_EQ(Prefs::GetString("Reward Backup2"), "ADMOB");
    EXPECT_EQ(Prefs::GetFloat("timeReward server"), 2.5f);
    EXPECT_EQ(Prefs::GetString("useTimeReward Ads server"), "True");
    EXPECT_EQ(AdsSettings::Crosspromoteads::Title.Get(), "Play more");  // shared key
    EXPECT_EQ(ServerUnits::settings::Crosspromote::Time.Get(), 7);      // shared key
    EXPECT_EQ(Prefs::GetFloat("Time Ads Promote"), 1.5f);
    EXPECT_EQ(IndexedKey(AdsPromoteManagerKeys::kUrl, 2), "Url Of AdsPromoteManager2");
    // An index of two digits shows that the whole decimal number is appended.
    EXPECT_EQ(IndexedKey(AdsPromoteManagerKeys::kTextureIcon, 10),
              "Texture Icon Of AdsPromoteManager10");
}

// The same key is written through two entries that differ in writesNull. The library's entry skips
// nullopt and the ServerUnits one turns it into an empty text.
TEST_F(StoredConfig, ANullMessageKeepsTheStoredOneUnlessTheFacadeWritesIt) {
    AdsSettings::Crosspromoteads::Message.Set("Colour with us");
    AdsSettings::Crosspromoteads::Message.Set(std::nullopt);
    EXPECT_EQ(Prefs::GetString("Message CrossPromote server"), "Colour with us");
    AdsSettings::Crosspromoteads::Message.Set("");
    EXPECT_TRUE(Prefs::HasKey("Message CrossPromote server"));
    EXPECT_EQ(AdsSettings::Crosspromoteads::Message.Get(), "");

    AdsSettings::Crosspromoteads::Message.Set("Again");
    ServerUnits::settings::Crosspromote::Message.Set(std::nullopt);
    EXPECT_EQ(Prefs::GetString("Message CrossPromote server"), "");
}

TEST_F(StoredConfig, AStoredImageComesBackWithTheSamePixels) {
    auto texture = engine::Texture2D::Create(3, 2, "icon");
    std::vector<uint8_t> pixels;
    // Six pixels for a 3 by 2 picture. Red runs 0, 40, 80 in the first row and 120, 160, 200 in
    // the second, so swapped rows or columns would show. Alpha runs from 255 down to 250, so a
    // lost alpha channel would show too.
    for (int i = 0; i < 6; ++i)
        pixels.insert(pixels.end(), {uint8_t(40 * i), 7, 200, uint8_t(255 - i)});
    texture->LoadRawTextureData(pixels);
    ServerImage::Icon.Set(texture);
    engine::TextureHandle back = ServerImage::Icon.Get();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->Width(), 3);
    EXPECT_EQ(back->Height(), 2);
    EXPECT_EQ(std::vector<uint8_t>(back->RawData().begin(), back->RawData().end()), pixels);

    const std::string stored = Prefs::GetString("Icon Cross Promote");
    ServerImage::Icon.Set(nullptr);  // stores nothing
    EXPECT_EQ(Prefs::GetString("Icon Cross Promote"), stored);

    // The last text is well-formed Base64, but eight characters with one padding sign give 5
    // bytes, fewer than the 8 of a PNG signature. It gets past the Base64 step and fails in the
    // PNG step.
    for (const char* bad : {"", "not base64!", "aGVsbG8="}) {
        SCOPED_TRACE(bad);
        Prefs::SetString("Banner Cross Promote", bad);
        EXPECT_EQ(ServerImage::Banner.Get(), nullptr);
    }
}

}  // namespace
