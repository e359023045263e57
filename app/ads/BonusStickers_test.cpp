#include "app/ads/BonusStickers.h"

#include <gtest/gtest.h>

#include "ads/AdsManager.h"
#include "ads/AdsSettings.h"
#include "app/ads/BonusStickerRow.h"
#include "engine/io/Prefs.h"

namespace {

using PlenkoGames::AdsManager::AdsManager;

TEST(BonusStickers, TheUnlockIsStoredOnceAndTheRowShowsOnlyWhereItCanBeEarnedOrWasEarned) {
    struct Case {
        const char* name;
        bool unlocked, networksOff, noAdsMode;
        bool rowShown;
    };
    const Case cases[] = {
        {"ads run, locked", false, false, false, true},
        {"no networks this run, locked", false, true, false, false},
        {"no-ads mode stored, locked", false, false, true, false},
        {"no-ads mode, unlocked before", true, false, true, true},
        {"no networks, unlocked before", true, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Prefs::DeleteAll();
        if (c.unlocked) engine::Prefs::SetBool(app::BonusStickers::kUnlockedKey, true);
        AdsManager::networksOff = c.networksOff;
        AdsSettings::ServerUnit::NoAdsMode.Set(c.noAdsMode);
        EXPECT_EQ(app::BonusRowShown(), c.rowShown);
    }
    AdsManager::networksOff = false;

    engine::Prefs::DeleteAll();
    EXPECT_FALSE(app::BonusStickers::Unlocked());
    EXPECT_TRUE(app::BonusStickers::Unlock());
    EXPECT_FALSE(app::BonusStickers::Unlock()) << "a second reward unlocks nothing more";
    EXPECT_EQ(engine::Prefs::GetString(app::BonusStickers::kUnlockedKey), "True");
    engine::Prefs::DeleteAll();
}

}  // namespace
