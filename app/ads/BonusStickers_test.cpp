/*
 * Checks the bonus stickers' stored unlock, the rule for showing their row, and the texts on the
 * row's watch button. The first test works on prefs and ad switches alone; the second builds a
 * real row in a hidden panel and drives the reward pop-up through its static instance. Both use
 * the process-wide prefs, so they clear them before relying on the row being locked.
 */
#include "app/ads/BonusStickers.h"

#include <gtest/gtest.h>

#include "ads/AdsManager.h"
#include "ads/AdsSettings.h"
#include "ads/RewardPanel.h"
#include "app/ads/BonusStickerRow.h"
#include "engine/io/Prefs.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestScene_test.h"

namespace {

using PlenkoGames::AdsManager::AdsManager;
using BonusStickerPopUp = engine::testing::UiTestScene;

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
        // Clears the unlock that an earlier case stored; without this a locked case placed after
        // an unlocked one would start unlocked.
        engine::Prefs::DeleteAll();
        if (c.unlocked) engine::Prefs::SetBool(app::BonusStickers::kUnlockedKey, true);
        AdsManager::networksOff = c.networksOff;
        AdsSettings::ServerUnit::NoAdsMode.Set(c.noAdsMode);
        EXPECT_EQ(app::BonusRowShown(), c.rowShown);
    }
    // A static switch outlives the test, so it is put back for whatever runs next.
    AdsManager::networksOff = false;

    engine::Prefs::DeleteAll();
    EXPECT_FALSE(app::BonusStickers::Unlocked());
    EXPECT_TRUE(app::BonusStickers::Unlock());
    EXPECT_FALSE(app::BonusStickers::Unlock()) << "a second reward unlocks nothing more";
    EXPECT_EQ(engine::Prefs::GetString(app::BonusStickers::kUnlockedKey), "True");
    engine::Prefs::DeleteAll();
}

// The sticker panel is built hidden, so the row's pop-up is too: its watch
// button's label must still be the one the offer's texts go to.
TEST_F(BonusStickerPopUp, AfterAFailureTheWatchButtonSaysTryAgain) {
    engine::Prefs::DeleteAll();
    engine::SceneObject& card = Panel("Sticker Panel", 0, 0, 1000, 700);
    // Hidden before the row is added, because building under an inactive card is what this test is
    // about.
    card.SetActive(false);
    std::vector<engine::TextureHandle> pictures;
    for (int i = 0; i < 3; ++i) pictures.push_back(engine::Texture2D::Create(8, 8, "Bonus"));
    app::AddBonusStickerRow(engine.scenes().activeScene(), card, {}, pictures, [](int) {});
    Frame();
    RewardPanel* reward = RewardPanel::instance.get();
    ASSERT_NE(reward, nullptr);
    ASSERT_TRUE(reward->textButton);
    const engine::Text* label =
        reward->buttonWatch->gameObject().GetComponentInChildren<engine::Text>(true);
    EXPECT_EQ(reward->textButton.get(), label) << "the watch button's own label";
    for (auto failure : {&RewardPanel::OnFailedLoad, &RewardPanel::OnFailedShow}) {
        // Opening again resets the label to WATCH, so the second failure can't pass on the TRY
        // AGAIN! left by the first.
        reward->OnButtonShowPanel();
        EXPECT_EQ(label->text, "WATCH");
        (reward->*failure)();
        EXPECT_EQ(label->text, "TRY AGAIN!");
    }
}

}  // namespace
