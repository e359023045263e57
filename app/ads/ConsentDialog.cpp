#include "app/ads/ConsentDialog.h"

#include <memory>
#include <set>

#include "app/shared/OverlayCanvas.h"
#include "app/shared/PopUps.h"
#include "app/shared/UiKit.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/ControlId.h"
#include "engine/ui/Theme.h"
#include "engine/ui/Toggle.h"

namespace app {
namespace {

using engine::SceneObject;
using engine::Theme;
using Kind = ads::ConsentAnswer::Kind;

constexpr int kConsentOrder = 180;  // over everything, ad creatives included

// The purposes a parent can switch on one by one, in the form's words.
struct Purpose {
    int id;
    const char* text;
};
constexpr Purpose kPurposes[] = {
    {1, "Store and read information on this device"},
    {2, "Use limited data to choose ads"},
    {7, "Measure how ads perform"},
    {9, "Understand audiences with statistics"},
    {10, "Develop and improve services"},
};

SceneObject& Card(SceneObject& screen, float height) {
    SceneObject& card =
        engine::UiObject("Card", screen, engine::At({0.5f, 0.5f}, {0, 0}, {900, height}));
    AddCard(card, {1, 1, 1, 1});
    return card;
}

}  // namespace

void ConsentDialog::Install() {
    static ConsentDialog dialog;
    ads::ConsentFormDisplay::Install(&dialog);
}

void ConsentDialog::Show(bool privacyOptions, std::function<void(ads::ConsentAnswer)> answered) {
    if (dialog_) engine::Engine::Destroy(dialog_.get());
    answered_ = std::move(answered);
    const Theme& theme = Theme::Current();
    SceneObject& layer = OverlayCanvas("Consent Form", kConsentOrder);
    engine::AddShape(layer, {0, 0, 0, 0.55f});  // the screen behind takes no tap
    layer.AddComponent<PopUp>();
    dialog_ = &layer;
    SceneObject& card = Card(layer, 560);
    engine::Text& title =
        Caption(card, privacyOptions ? "Privacy options" : "Before we start",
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
            Answer({Kind::AcceptAll, {}});
        });
    engine::WithId(PressTextButton("Reject All", card,
                                   engine::At({0.5f, 0}, {-220, 150}, {380, 96}), "Reject all"),
                   "consent.reject")
        .onClick.Add([this] {
            Answer({Kind::RejectAll, {}});
        });
    engine::WithId(PressTextButton("Manage", card, engine::At({0.5f, 0}, {0, 40}, {380, 80}),
                                   "Manage options"),
                   "consent.manage")
        .onClick.Add([this] { ShowManage(); });
}

void ConsentDialog::ShowManage() {
    if (!dialog_) return;
    for (const auto& child : dialog_->children()) engine::Engine::Destroy(child.get());
    const Theme& theme = Theme::Current();
    SceneObject& card = Card(*dialog_, 680);
    Caption(card, "Choose what we may do", engine::At({0.5f, 1}, {0, -50}, {820, 60}),
            engine::TextAnchor::MiddleCenter);
    auto chosen = std::make_shared<std::set<int>>();
    float y = 110;
    for (const Purpose& p : kPurposes) {
        engine::Toggle& box = CheckBox("Purpose " + std::to_string(p.id), card,
                                       engine::TopLeft(60, y, 64, 64), false);
        engine::WithId(box, "consent.purpose." + std::to_string(p.id));
        const int id = p.id;
        box.onValueChanged.Add([chosen, id](bool on) {
            if (on)
                chosen->insert(id);
            else
                chosen->erase(id);
        });
        Caption(card, p.text, engine::TopLeft(150, y, 700, 64)).fontSize = theme.smallSize;
        y += 80;
    }
    engine::WithId(PressTextButton("Save Choices", card, engine::At({0.5f, 0}, {0, 70}, {420, 96}),
                                   "Save choices"),
                   "consent.save")
        .onClick.Add([this, chosen] {
            Answer({Kind::Custom, *chosen});
        });
}

void ConsentDialog::Answer(const ads::ConsentAnswer& choice) {
    if (dialog_) engine::Engine::Destroy(dialog_.get());
    dialog_.Reset();
    auto answered = std::move(answered_);
    answered_ = nullptr;
    if (answered) answered(choice);
}

}  // namespace app
