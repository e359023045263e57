/*
 * Builds the menu's promotion screens and hands their pictures, texts and buttons, still empty, to
 * the ads library's components. AddPromotions adds a cross-promotion object on each call, then its
 * pop-up, then the corner buttons, in that order because the icon button opens the panel that the
 * pop-up has stored. The full-screen template and the parental gate are made only while no
 * AdsSettings or gate instance exists. Click handlers hold Refs or test the static instance, so a
 * click after the target is gone does nothing.
 */
#include "app/ads/Promotions.h"

#include "ads/AdsPromotePanel.h"
#include "ads/AdsSettings.h"
#include "ads/CrossPromote.h"
#include "ads/MoreApps.h"
#include "app/shared/ModalPanel.h"
#include "app/shared/ParentalGatePanel.h"
#include "app/shared/PopUps.h"
#include "app/shared/UiKit.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ControlId.h"
#include "engine/ui/Icons.h"
#include "engine/ui/Text.h"
#include "engine/ui/Theme.h"

namespace app {
namespace {

using engine::SceneObject;
using engine::TopLeft;

constexpr int kPopupOrder = 120;      // over the menu, under the parental gate
constexpr int kPromotionOrder = 140;  // over every screen, under the gate
constexpr float kPopupW = 760, kPopupH = 600;
constexpr float kPromoW = 880, kPromoH = 600;
const engine::CanvasScaling kMenuScaling = FitInside({1280, 800}, {960, 1536});

// The picture starts without an image; preserveAspect keeps a later one from being stretched to
// the box.
engine::Image& Picture(SceneObject& parent, const char* name, const engine::Placement& place) {
    engine::Image& image = engine::AddPicture(engine::UiObject(name, parent, place), nullptr);
    image.preserveAspect = true;
    return image;
}

void AddCrossPromotePopup(engine::Scene& scene, CrossPromote& cross) {
    const engine::Theme& theme = engine::Theme::Current();
    const ModalPanel modal =
        AddModalPanel(scene, "Cross Promote", "", kPopupOrder, {kPopupW, kPopupH});
    SceneObject& card = *modal.card;
    if (SceneObject* title = card.FindChild("Title"))
        cross.textTitle = title->GetComponent<engine::Text>();
    cross.banner = &Picture(card, "Banner", TopLeft(32, 112, kPopupW - 64, 261));
    // The parts stack down the card: the banner ends at 112 + 261 = 373, the icon runs from 389 to
    // 501 and the button from 516 to 580, inside the height of 600.
    cross.icon = &Picture(card, "Icon", TopLeft(32, 389, 112, 112));
    // Starts 24 right of the icon (32 + 112 + 24 = 168) and is 760 - 200 = 560 wide, so it ends at
    // 728 and keeps the same right margin of 32 as the banner.
    cross.textMessage =
        &engine::AddText(engine::UiObject("Message", card, TopLeft(168, 389, kPopupW - 200, 112)),
                         "", theme.bodySize, theme.text, engine::TextAnchor::MiddleLeft);
    engine::Ref<SceneObject> panel = modal.panel;
    engine::WithId(
        PressTextButton("Install", card, TopLeft((kPopupW - 320) / 2, 516, 320, 64), "Get it"),
        "promo.install")
        .onClick.Add([panel] {
            if (panel) panel->SetActive(false);  // the parental gate asks next
            if (CrossPromote::instance) CrossPromote::instance->InstallButton();
        });
    // Closing the pop-up, whichever way (close button, backdrop, Escape,
    // install), starts the interval before it may show again.
    modal.popUp->onClosed.Add([] {
        if (CrossPromote::instance) CrossPromote::instance->Xbutton();
    });
    // AddCornerButtons copies this into the icon's click handler, so it must be set before that
    // runs.
    cross.panel = modal.panel;
    CrossPromote::showPanel = ShowWhenFree;  // after any pop-up that is up
}

// The corner buttons: the cross-promotion's icon and more apps.
void AddCornerButtons(engine::Scene& scene, CrossPromote& cross, const AdsSettings& root) {
    const engine::Theme& theme = engine::Theme::Current();
    // Order 5 keeps the buttons under the pop-up at 120 and the promotion at 140.
    SceneObject& canvas = AddScreenCanvas(scene, "Promotion Buttons", 5, kMenuScaling);
    SceneObject& iconObject =
        engine::UiObject("Cross Promote Icon", canvas, engine::At({1, 0}, {-16, 12}, {64, 64}));
    AddCard(iconObject, theme.panel);
    cross.iconButton = &engine::AddPicture(engine::UiFill("Picture", iconObject, 4), nullptr);
    cross.iconButton->preserveAspect = true;
    cross.iconBUttonObjt = &iconObject;
    iconObject.SetActive(false);  // until both pictures are there
    AddPressFeedback(iconObject);
    engine::WithId(iconObject, "promo.icon");
    engine::Ref<SceneObject> panel = cross.panel;
    iconObject.AddComponent<engine::Button>().onClick.Add([panel] {
        if (panel) panel->SetActive(true);
    });

    // Without a link there is nothing to open, so the button is left out.
    if (root.moreAppsURL.empty()) return;
    // The offset of 96 is the icon's 16 plus its width of 64 plus a gap of 16, so this button sits
    // to the icon's left, and stays there while the icon is hidden.
    engine::Button& more = PressIconButton(
        "More Apps", canvas, engine::At({1, 0}, {-96, 12}, {64, 64}), engine::icon::Plus);
    engine::WithId(more, "promo.more-apps");
    MoreApps& handler = more.gameObject().AddComponent<MoreApps>();
    engine::Ref<MoreApps> handlerRef = &handler;
    more.onClick.Add([handlerRef] {
        if (handlerRef) handlerRef->MoreAppsURL();
    });
}

// The full-screen image promotion, copied by the promotion manager for each show.
void AddPromotionTemplate(engine::Scene& scene, AdsSettings& root) {
    const engine::Theme& theme = engine::Theme::Current();
    SceneObject& t = scene.CreateTemplate("Promotion Panel", &root.gameObject());
    t.AddComponent<engine::Canvas>().sortingOrder = kPromotionOrder;
    t.AddComponent<engine::CanvasScaler>().scaling = FitInside({1280, 720}, {960, 1706});
    t.AddComponent<PopUp>();
    engine::AddShape(engine::UiFill("Backdrop", t),
                     {theme.text.r, theme.text.g, theme.text.b, 0.85f});
    SceneObject& card =
        engine::UiObject("Promotion Card", t, engine::At({0.5f, 0.5f}, {0, 0}, {kPromoW, kPromoH}));
    AddCard(card, theme.background);
    auto& panel = t.AddComponent<AdsPromotePanel>();
    // 816 x 306, the same 8:3 shape as the pop-up's banner of 696 x 261, so a picture of that
    // shape fills both.
    panel.AdBanner = &Picture(card, "Banner", TopLeft(32, 104, kPromoW - 64, 306));
    SceneObject& icon = engine::UiObject("Icon", card, TopLeft(32, 434, 136, 136));
    panel.AdIcon = &engine::AddPicture(icon, nullptr);
    panel.AdIcon->preserveAspect = true;
    // The icon leads to the promoted app as the install button does (behind the gate).
    panel.AdIcon->raycastTarget = true;
    AddPressFeedback(icon);
    // Nothing here attaches a click handler to this button, to Install or to Close; the panel is
    // given the pointers to reach them.
    icon.AddComponent<engine::Button>();
    engine::WithId(icon, "promotion.icon");
    engine::Text& title =
        engine::AddLineText(engine::UiObject("Title", card, TopLeft(32, 24, kPromoW - 160, 64)), "",
                            theme.titleSize, theme.text, engine::TextAnchor::MiddleLeft);
    title.font = theme.titleFont;
    panel.textTitle = &title;
    panel.InstallButton = &PressTextButton("Install", card, TopLeft(200, 462, 320, 80), "Get it");
    panel.buttonClose = &PressIconButton("Close", card, engine::At({1, 1}, {-24, -24}, {72, 72}),
                                         engine::icon::Close);
    engine::WithId(*panel.InstallButton, "promotion.install");
    engine::WithId(*panel.buttonClose, "promotion.close");
    // Takes exactly the close button's place and size, so the two would overlap if both were
    // active at once.
    SceneObject& count = engine::UiObject("Count", card, engine::At({1, 1}, {-24, -24}, {72, 72}));
    AddCard(count, theme.field);
    panel.countTime = &count;
    panel.textTime = &engine::UiLabel(count, "", theme.bodySize, theme.text);
    root.adsPromoteTemplate = &t;
}

}  // namespace

void AddPromotions(engine::Scene& scene, AdsSettings& root) {
    // A later menu's root is a copy that removes itself: the first keeps the template.
    if (!AdsSettings::instance) AddPromotionTemplate(scene, root);
    if (!ParentalGatePanel::instance) AddParentalGate(scene);
    SceneObject& holder = scene.CreateObject("Cross Promote");
    CrossPromote& cross = holder.AddComponent<CrossPromote>();
    AddCrossPromotePopup(scene, cross);
    // The first root is the one that stays, so its settings decide whether the more-apps button is
    // added; the root passed in serves only while no instance is set.
    const AdsSettings& live = AdsSettings::instance ? *AdsSettings::instance : root;
    AddCornerButtons(scene, cross, live);
}

}  // namespace app
