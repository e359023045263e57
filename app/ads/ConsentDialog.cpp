/*
 * Draws the consent form on its own overlay and hands one answer back to whoever opened it. Show
 * builds the layer and the first page; the pages replace each other by clearing the layer and
 * adding a new card, and the answering buttons all go through Answer, which closes the form before
 * it reports. The answers given to Show stay untouched in current_, while the manage page edits
 * copies that its switches and its save button share. The pages draw nothing without dialog_, so
 * Show sets it before it asks for the first one.
 */
#include "app/ads/ConsentDialog.h"

#include <memory>
#include <set>

#include "app/shared/OverlayCanvas.h"
#include "app/shared/PopUps.h"
#include "app/shared/UiKit.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ControlId.h"
#include "engine/ui/Theme.h"
#include "engine/ui/Toggle.h"

namespace app {
namespace {

using engine::SceneObject;
using engine::Theme;
using Kind = ads::ConsentAnswer::Kind;

constexpr int kConsentOrder = 180;  // over everything, ad creatives included

// The purposes a parent can switch on one by one, in the form's words; purpose
// 1 cannot rest on legitimate interest.
struct Purpose {
    int id;
    const char* text;
    bool legitimateInterest;
};
// Each id goes into the answer's sets as it stands, and also into the control ids, such as
// consent.purpose.7 and consent.interest.7.
constexpr Purpose kPurposes[] = {
    {1, "Store and read information on this device", false},
    {2, "Use limited data to choose ads", true},
    {7, "Measure how ads perform", true},
    {9, "Understand audiences with statistics", true},
    {10, "Develop and improve services", true},
};

// A switch that keeps `ids` in step with it; `control` is its id for scripts.
void AddSwitch(SceneObject& card, const std::string& name, const std::string& control,
               const engine::Placement& place, int id, const std::shared_ptr<std::set<int>>& ids) {
    // The box takes its first state from the set, so the set must be filled before the switch is
    // made. The listener holds its own shared pointer, which keeps the set alive after ShowManage
    // has returned.
    engine::Toggle& box = engine::WithId(CheckBox(name, card, place, ids->count(id) > 0), control);
    box.onValueChanged.Add([ids, id](bool on) {
        if (on)
            ids->insert(id);
        else
            ids->erase(id);
    });
}

SceneObject& Card(SceneObject& screen, float height) {
    SceneObject& card =
        engine::UiObject("Card", screen, engine::At({0.5f, 0.5f}, {0, 0}, {900, height}));
    AddCard(card, {1, 1, 1, 1});
    return card;
}

}  // namespace

// The dialog is handed over by address, so it is static and outlives this call; a second call
// installs the same object again.
void ConsentDialog::Install() {
    static ConsentDialog dialog;
    ads::ConsentFormDisplay::Install(&dialog);
}

void ConsentDialog::Show(bool privacyOptions, const ads::ConsentAnswer& current,
                         std::function<void(ads::ConsentAnswer)> answered) {
    // A form still open is closed without an answer: its callback is replaced on the next line and
    // never called.
    if (dialog_) engine::Engine::Destroy(dialog_.get());
    answered_ = std::move(answered);
    privacyOptions_ = privacyOptions;
    current_ = current;
    SceneObject& layer = OverlayCanvas("Consent Form", kConsentOrder);
    // The whole card fits at every window shape, and upright as large as the menu's cards.
    layer.GetComponent<engine::CanvasScaler>()->scaling = FitInside({1280, 800}, {960, 1536});
    engine::AddShape(layer, {0, 0, 0, 0.55f});  // the screen behind takes no tap
    layer.AddComponent<PopUp>();
    dialog_ = &layer;
    ShowFirstPage();
}

// Empties the layer but keeps the layer itself, so the order, scaling and dimmed backdrop carry
// over from page to page.
void ConsentDialog::ClearCard() {
    for (const auto& child : dialog_->children()) engine::Engine::Destroy(child.get());
}

void ConsentDialog::ShowFirstPage() {
    if (!dialog_) return;
    ClearCard();
    const Theme& theme = Theme::Current();
    SceneObject& card = Card(*dialog_, 560);
    engine::Text& title =
        Caption(card, privacyOptions_ ? "Privacy options" : "Before we start",
                engine::At({0.5f, 1}, {0, -60}, {820, 70}), engine::TextAnchor::MiddleCenter);
    title.font = theme.titleFont;
    title.fontSize = theme.titleSize;
    engine::UiLabel(
        engine::UiObject("Message", card, engine::At({0.5f, 0.5f}, {0, 50}, {820, 200})),
        "Tintwell Paint is free because it shows ads. The ads are chosen for children "
        "and never follow what you do. May we and our partners use data on this device "
        "for them? A grown-up can change this later.",
        theme.smallSize, theme.text);

    engine::WithId(PressTextButton("Accept All", card, engine::At({0.5f, 0}, {220, 150}, {380, 96}),
                                   "Accept all"),
                   "consent.accept")
        .onClick.Add([this] {
            Answer({Kind::AcceptAll, {}, {}});
        });
    engine::WithId(PressTextButton("Reject All", card,
                                   engine::At({0.5f, 0}, {-220, 150}, {380, 96}), "Reject all"),
                   "consent.reject")
        .onClick.Add([this] {
            Answer({Kind::RejectAll, {}, {}});
        });
    engine::WithId(PressTextButton("Manage", card, engine::At({0.5f, 0}, {0, 40}, {380, 80}),
                                   "Manage options"),
                   "consent.manage")
        .onClick.Add([this] { ShowManage(); });
}

void ConsentDialog::ShowManage() {
    if (!dialog_) return;
    ClearCard();
    const Theme& theme = Theme::Current();
    SceneObject& card = Card(*dialog_, 700);
    Caption(card, "Choose what we may do", engine::At({0.5f, 1}, {0, -46}, {820, 60}),
            engine::TextAnchor::MiddleCenter);
    // Header boxes start 40 left of their column and are 144 wide, so they share a centre with the
    // 64-wide switches below: for 560 the header spans 520 to 664 and the switch 560 to 624, both
    // centred on 592.
    constexpr float kConsentX = 560, kInterestX = 720, kRowHeight = 76;
    const auto header = [&](const char* text, float x) {
        engine::UiLabel(engine::UiObject(text, card, engine::TopLeft(x - 40, 84, 144, 60)), text,
                        theme.smallSize - 6, theme.text);
    };
    header("Allow", kConsentX);
    header("Legitimate interest", kInterestX);
    engine::UiLabel(
        engine::UiObject("Legitimate Interest Note", card, engine::TopLeft(40, 84, 480, 60)),
        "Legitimate interest: a partner's use without asking first. None unless you "
        "switch it on.",
        theme.smallSize - 8, theme.text);
    // Working copies for this page. Back drops them, so opening the page again starts from
    // current_. Ids without a row are carried along: stored purposes {1, 3} with 1 switched off
    // are saved as {3}.
    auto purposes = std::make_shared<std::set<int>>(current_.purposes);
    auto interests = std::make_shared<std::set<int>>(current_.legitimateInterests);
    // Rows start at 150, 226, 302, 378 and 454, so the last switch ends at 518 in the card of 700,
    // above the buttons.
    float y = 150;
    for (const Purpose& p : kPurposes) {
        const std::string id = std::to_string(p.id);
        Caption(card, p.text, engine::TopLeft(40, y, 500, 64)).fontSize = theme.smallSize - 4;
        AddSwitch(card, "Purpose " + id, "consent.purpose." + id,
                  engine::TopLeft(kConsentX, y, 64, 64), p.id, purposes);
        if (p.legitimateInterest)
            AddSwitch(card, "Interest " + id, "consent.interest." + id,
                      engine::TopLeft(kInterestX, y, 64, 64), p.id, interests);
        y += kRowHeight;
    }
    const engine::Vector2 button{260, 96};
    engine::WithId(PressTextButton("Back", card, engine::At({0.5f, 0}, {-290, 40}, button), "Back"),
                   "consent.back")
        .onClick.Add([this] { ShowFirstPage(); });
    engine::WithId(
        PressTextButton("Reject All", card, engine::At({0.5f, 0}, {0, 40}, button), "Reject all"),
        "consent.reject")
        .onClick.Add([this] {
            Answer({Kind::RejectAll, {}, {}});
        });
    engine::WithId(PressTextButton("Save Choices", card, engine::At({0.5f, 0}, {290, 40}, button),
                                   "Save choices"),
                   "consent.save")
        .onClick.Add([this, purposes, interests] {
            // Nothing switched on is a refusal of everything, stored as one.
            if (purposes->empty() && interests->empty())
                Answer({Kind::RejectAll, {}, {}});
            else
                Answer({Kind::Custom, *purposes, *interests});
        });
}

// Closes the form and empties the stored callback first, then reports, so a callback that calls
// Show again keeps the new form and its callback. Since answered_ is empty by then, one Show gets
// at most one answer.
void ConsentDialog::Answer(const ads::ConsentAnswer& choice) {
    if (dialog_) engine::Engine::Destroy(dialog_.get());
    dialog_.Reset();
    auto answered = std::move(answered_);
    // A moved-from std::function is left in an unspecified state, so it is emptied outright.
    answered_ = nullptr;
    if (answered) answered(choice);
}

}  // namespace app
