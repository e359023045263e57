/*
 * Builds the sticker panel's bonus row: plain picture buttons once the stickers are unlocked,
 * otherwise dimmed pictures under an offer to watch a video. BonusRowShown() decides whether there
 * is a row at all. AddBonusStickerRow() makes the real buttons in both cases, hidden while locked,
 * and wires a RewardPanel to the offer and its pop-up. Earning the reward then only has to swap
 * the two objects, without rebuilding the panel.
 */
#include "app/ads/BonusStickerRow.h"

#include "ads/AdsManager.h"
#include "ads/AdsSettings.h"
#include "ads/RewardPanel.h"
#include "app/ads/BonusStickers.h"
#include "app/shared/ButtonAnimation.h"
#include "app/shared/DebugShow.h"
#include "app/shared/ModalPanel.h"
#include "app/shared/UiKit.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/ControlId.h"
#include "engine/ui/Icons.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Theme.h"

namespace app {
namespace {

using engine::SceneObject;
using engine::TopLeft;

constexpr float kPopupW = 600, kPopupH = 300;
constexpr int kRewardOrder = 30;  // over the painting screen and its panels, under the ads
constexpr const char* kOffer = "Watch a short video to unlock these stickers!";

// The offer's pop-up over the sticker panel: the message, the watch button
// and close. A pop-up like the others, so a tap beside it closes it as
// Escape and the back key do, and a watch still loading ends with it.
void AddRewardPopup(engine::Scene& scene, RewardPanel& reward) {
    const engine::Theme& theme = engine::Theme::Current();
    // The modal comes with its own close button; the code below fills its card and hands the parts
    // to `reward`, which drives them.
    const ModalPanel modal =
        AddModalPanel(scene, "Reward Pop-up", "", kRewardOrder, {kPopupW, kPopupH});
    SceneObject& popup = *modal.card;
    popup.GetComponent<engine::Image>()->color = {1, 1, 1, 1};
    SceneObject& gift = engine::UiObject("Gift", popup, TopLeft(24, 24, 72, 72));
    engine::UiIcon(gift, engine::icon::Gift, 56, theme.secondary);
    // Starts right of the gift, which ends at 96, and leaves 104 units free at the card's right:
    // 600 - 112 - 104 = 384 wide.
    SceneObject& message =
        engine::UiObject("Message", popup, TopLeft(112, 24, kPopupW - 112 - 104, 144));
    reward.textPanel = &engine::AddText(message, kOffer, theme.bodySize, theme.text);
    // Centred: (600 - 320) / 2 = 140 from the left. It ends at 188 + 88 = 276, 24 above the card's
    // lower edge.
    engine::Button& watch =
        PressTextButton("Watch", popup, TopLeft((kPopupW - 320) / 2, 188, 320, 88), "WATCH");
    reward.buttonWatch = &watch;
    engine::WithId(watch, "reward.watch");
    // The panel is built hidden: an active-only lookup would find no label.
    reward.textButton = watch.gameObject().GetComponentInChildren<engine::Text>(true);
    // Found by the name the modal gives it, so renaming it there would leave buttonX unset.
    if (SceneObject* close = popup.FindChild("Close")) {
        reward.buttonX = close->GetComponent<engine::Button>();
        engine::WithId(*reward.buttonX, "reward.close");
    }
    reward.panel = modal.panel;
}

}  // namespace

// Makes one tappable picture cell, which the bonus row uses for each of its stickers.
SceneObject& StickerPictureButton(SceneObject& card, const std::string& name,
                                  const engine::Placement& place,
                                  const engine::TextureHandle& picture,
                                  std::function<void()> chosen) {
    SceneObject& cell = engine::UiObject(name, card, place);
    // Fully transparent, yet it takes the taps for the whole cell, including the 6 units around
    // the picture, whose own raycast is off.
    engine::AddShape(cell, {1, 1, 1, 0});
    engine::AddPicture(engine::UiFill("Picture", cell, 6), picture).raycastTarget = false;
    engine::Button& button = cell.AddComponent<engine::Button>();
    AddPressFeedback(cell).sound = ButtonAnimation::Sound::Tok;
    button.onClick.Add(std::move(chosen));
    return cell;
}

// True when the stickers are already earned or can still be. Unlocked ones stay when ads are
// turned off; locked ones disappear then, as no video could unlock them.
bool BonusRowShown() {
    const bool adsRun = !PlenkoGames::AdsManager::AdsManager::networksOff &&
                        !AdsSettings::ServerUnit::NoAdsMode.Get();
    return BonusStickers::Unlocked() || adsRun;
}

// Adds nothing when the row isn't shown, so a caller that leaves room for it should ask
// BonusRowShown() too. `choose` gets the sticker's index in the whole set, not its place in this
// row.
void AddBonusStickerRow(engine::Scene& scene, SceneObject& card, const BonusRow& row,
                        const std::vector<engine::TextureHandle>& pictures,
                        std::function<void(int index)> choose) {
    if (!BonusRowShown()) return;
    const int count = int(pictures.size());
    // One line of square cells: four pictures at 80 units make it 320 wide and 80 high.
    const float width = row.cell * float(count);

    SceneObject& unlocked =
        engine::UiObject("Bonus Stickers", card, TopLeft(row.left, row.top, width, row.cell));
    for (int i = 0; i < count; ++i) {
        // Each button holds its own copy of `choose`, as it is used long after this function
        // returns. With firstIndex 20, the third cell is named "Bonus 3" but reports 22, and its
        // id ends in 22 too.
        SceneObject& bonus = StickerPictureButton(
            unlocked, "Bonus " + std::to_string(i + 1),
            TopLeft(row.cell * float(i), 0, row.cell, row.cell), pictures[size_t(i)],
            [choose, index = row.firstIndex + i] { choose(index); });
        engine::WithId(bonus, "stickers.picture." + std::to_string(row.firstIndex + i));
    }
    // The locked state shares this place on the card, so only one of the two objects may be
    // active.
    unlocked.SetActive(BonusStickers::Unlocked());
    if (BonusStickers::Unlocked()) return;

    // Locked: the pictures dimmed, an offer over them, and the pop-up.
    SceneObject& locked =
        engine::UiObject("Bonus Offer", card, TopLeft(row.left, row.top, width, row.cell));
    for (int i = 0; i < count; ++i) {
        // Only a picture, with no button, so a locked sticker can't be chosen.
        SceneObject& cell = engine::UiObject("Locked " + std::to_string(i + 1), locked,
                                             TopLeft(row.cell * float(i), 0, row.cell, row.cell));
        engine::Image& picture =
            engine::AddPicture(engine::UiFill("Picture", cell, 10), pictures[size_t(i)]);
        picture.color = {1, 1, 1, 0.3f};
    }
    // Under the offer button, seen while the offer is away (a pause between rewards).
    const engine::Theme& theme = engine::Theme::Current();
    engine::AddLineText(
        engine::UiObject("Unlock Soon", locked, engine::At({0.5f, 0.5f}, {0, 0}, {360, 64})),
        "Unlock soon!", theme.bodySize, theme.text);
    engine::Button& offer = PressTextButton(
        "Unlock Stickers", locked, engine::At({0.5f, 0.5f}, {0, 0}, {360, 64}), "Unlock these!");
    engine::WithId(offer, "stickers.unlock");
    offer.gameObject().SetActive(false);  // until the offer has been evaluated

    // An object of its own in the scene, not under the card, so hiding the card doesn't switch the
    // reward logic off.
    SceneObject& host = scene.CreateObject("Sticker Reward");
    RewardPanel& reward = host.AddComponent<RewardPanel>();
    reward.buttonShowPanel = &offer;
    reward.textMessage = kOffer;
    reward.timeType = TypeTime::Json;
    reward.nameTime = "Sticker Reward";
    AddRewardPopup(scene, reward);
    // Refs rather than plain references, because the reward may arrive after the row's objects are
    // gone; each is tested before use.
    engine::Ref<SceneObject> unlockedRef = &unlocked, lockedRef = &locked;
    reward.OnEarnedReward.Add([unlockedRef, lockedRef] {
        // If the unlock isn't granted, the offer stays as it is and no message appears.
        if (!BonusStickers::Unlock()) return;
        if (unlockedRef) unlockedRef->SetActive(true);
        if (lockedRef) lockedRef->SetActive(false);
        DebugShow::Message("New stickers unlocked!");
    });
}

}  // namespace app
