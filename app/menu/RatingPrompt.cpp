/*
 * Builds the rating card and the header's rate button and joins both to the components that act on
 * them. The card's stars, Later and Send each pass their click to one StarPreview, which is given
 * the panel, the star images and the two star colours here. The rate button has its own RateUs and
 * does not touch the prompt. The parental gate is added together with the prompt, not with the
 * button, so a scene that has only the button gets no gate from here.
 */
#include "app/menu/RatingPrompt.h"

#include <string>

#include "app/shared/ModalPanel.h"
#include "app/shared/ParentalGatePanel.h"
#include "app/shared/PopUps.h"
#include "app/shared/UiKit.h"
#include "artwork/StarPreview.h"
#include "engine/core/Scene.h"
#include "engine/io/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/ControlId.h"
#include "engine/ui/Icons.h"
#include "engine/ui/Theme.h"

namespace app {
namespace {

constexpr int kRatingOrder = 90;  // under the loading cover and the gate
constexpr float kCardW = 760, kCardH = 440;
constexpr float kStar = 104, kStarGap = 16;
constexpr int kStars = 5;
constexpr int kLimitStarSend = 4;

}  // namespace

StarPreview& AddRatingPrompt(engine::Scene& scene) {
    const engine::Theme& theme = engine::Theme::Current();
    const ModalPanel modal =
        AddModalPanel(scene, "Rate Us", "Do you like it?", kRatingOrder, {kCardW, kCardH});
    engine::SceneObject& card = *modal.card;
    StarPreview& prompt = scene.CreateObject("Rating Prompt").AddComponent<StarPreview>();
    prompt.background = modal.panel;
    prompt.limitStarSend = kLimitStarSend;
    prompt.nopeStar = theme.field;
    prompt.selectStar = theme.accent;
    // Every callback below holds this reference and tests it before use, because the buttons and
    // the prompt sit on separate scene objects.
    engine::Ref<StarPreview> ref = &prompt;
    // It waits while another pop-up is up.
    StarPreview::showPanel = ShowWhenFree;
    // Closed without Send (the X, the backdrop, Escape) is "later": it does
    // not come back at every visit of the menu.
    modal.popUp->onClosed.Add([ref] {
        // LaterButton runs only while the stored value is 0; once it is set, closing the card adds
        // nothing.
        if (ref && engine::Prefs::GetInt(kStarPreviewDoneKey) == 0) ref->LaterButton();
    });

    // Five stars and four gaps: 5 * 104 + 4 * 16 = 584 units, centred in the 760 wide card.
    engine::SceneObject& row = engine::UiObject(
        "Stars", card,
        engine::At({0.5f, 0.5f}, {0, 8}, {kStars * kStar + (kStars - 1) * kStarGap, kStar}));
    // Counts from 1 because i is the rating handed to StarButton; the place in the row and in
    // prompt.stars is i - 1. Star 5 starts at 4 * 120 = 480 and ends at 584, the row's full width.
    for (int i = 1; i <= kStars; ++i) {
        engine::Button& star = engine::WithId(
            engine::IconButton("Star " + std::to_string(i), row,
                               engine::TopLeft(float(i - 1) * (kStar + kStarGap), 0, kStar, kStar),
                               engine::icon::Star, theme.field, theme.textOnPrimary),
            "rating.star." + std::to_string(i));
        AddPressFeedback(star.gameObject());
        // Pushed from left to right, so the list's order is the rating's order. The images start
        // in theme.field, the same colour as nopeStar.
        prompt.stars.push_back(star.gameObject().GetComponent<engine::Image>());
        star.onClick.Add([ref, i] {
            if (ref) ref->StarButton(i);
        });
    }
    engine::WithId(
        PressTextButton("Later", card, engine::TopLeft(32, kCardH - 128, 320, 96), "Later"),
        "rating.later")
        .onClick.Add([ref] {
            if (ref) ref->LaterButton();
        });
    // Mirrors Later: x = 760 - 352 = 408 and 320 wide, so it ends 32 units from the right edge, as
    // Later starts 32 from the left.
    engine::WithId(
        PressTextButton("Send", card, engine::TopLeft(kCardW - 352, kCardH - 128, 320, 96), "Send"),
        "rating.send")
        .onClick.Add([ref] {
            if (ref) ref->SendButton();
        });

    AddParentalGate(scene);
    return prompt;
}

engine::Button& AddRateButton(engine::SceneObject& parent, const engine::Placement& place) {
    engine::Button& rate =
        engine::WithId(PressIconButton("Rate Us", parent, place, engine::icon::Star), "menu.rate");
    // RateUs lives on the button's own object, so the button needs nothing else from the scene to
    // handle its click.
    engine::Ref<RateUs> rateUs = &rate.gameObject().AddComponent<RateUs>();
    rate.onClick.Add([rateUs] {
        if (rateUs) rateUs->RateUS();
    });
    return rate;
}

}  // namespace app
