/*
 * Builds the grown-ups' gate and runs its hold. Ask stores the request and opens the panel;
 * pointer events on the button then start and end the hold, while each update checks it against
 * the live input, advances it and redraws the fill. A finished hold hides the panel and runs the
 * request with a pass. If the panel is hidden in another way, OnDisable drops the request.
 */
#include "app/shared/ParentalGatePanel.h"

#include "app/shared/ModalPanel.h"
#include "app/shared/UiKit.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/ControlId.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerTrigger.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Theme.h"

void ParentalGatePanel::Ask(Request passed, const std::string& opens) {
    passed_ = std::move(passed);
    if (question) question->text = opens + " Grown-ups: hold the button for 3 seconds.";
    hold_.Release();
    ShowProgress();
    owner().SetActive(true);
}

void ParentalGatePanel::OnUpdate() {
    // Checked before the hold advances, so the frame in which a finger slides off or a second one
    // lands adds no time.
    BreakHoldUnlessOneFingerStaysOn();
    const bool done = hold_.Advance(engine::Time::unscaledDeltaTime());
    ShowProgress();
    if (!done) return;
    // Moved out first, because hiding the panel runs OnDisable, which clears passed_. Hiding comes
    // before the call, so a request that asks the gate again leaves the panel open.
    Request passed = std::move(passed_);
    passed_ = nullptr;
    owner().SetActive(false);
    // The pass lives for this call only.
    const engine::GrownUpPass pass;
    if (passed) passed(pass);
}

// The hold counts while exactly one pointer is down and it stays over the
// button: sliding off, even while still pressing, or a second finger anywhere
// breaks it.
void ParentalGatePanel::BreakHoldUnlessOneFingerStaysOn() {
    if (!hold_.holding() || !engine::Engine::HasCurrent()) return;
    const engine::Input& input = engine::Engine::Current().input();
    int fingersDown = 0;
    const engine::Touch* holder = nullptr;
    for (const engine::Touch& touch : input.touches()) {
        // A touch in its last phase can still be listed, but it no longer presses.
        if (touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Canceled)
            continue;
        ++fingersDown;
        if (touch.fingerId == hold_.pointer()) holder = &touch;
    }
    engine::Vector2 where;
    bool down = false;
    if (hold_.pointer() == engine::kMousePointerId) {
        // Any finger is a second pointer beside the mouse.
        down = input.GetMouseButton(0) && fingersDown == 0;
        where = {input.mousePosition().x, input.mousePosition().y};
    } else {
        // One finger that is not the holder fails too, since holder is then null.
        down = holder && fingersDown == 1;
        if (holder) where = holder->position;
    }
    // With no holder, where is unset, but down is false and the position is not looked at.
    if (!down || !OverButton(where)) hold_.Release();
}

bool ParentalGatePanel::OverButton(engine::Vector2 screen) const {
    engine::EventSystem* events = engine::EventSystem::current();
    // Without a button or an event system the answer is no, which ends the hold.
    if (!button || !events) return false;
    events->Process();
    // The hit may be a child of the button, so the walk goes up the parents. A hit on the card
    // behind it climbs past without meeting the button.
    for (engine::SceneObject* hit = events->RaycastAt(screen); hit; hit = hit->parent())
        if (hit == button.get()) return true;
    return false;
}

void ParentalGatePanel::OnDisable() {
    passed_ = nullptr;
    hold_.Release();
}

void ParentalGatePanel::ShowProgress() {
    if (!fill) return;
    // Half a hold on a button 560 wide gives a fill 280 wide.
    engine::RectTransform::Of(*fill).sizeDelta.x = fillWidth * hold_.Progress();
}

namespace app {
namespace {
constexpr int kGateOrder = 150;  // above every panel, below the toasts
constexpr float kCardW = 760, kCardH = 420;
constexpr float kHoldW = 560, kHoldH = 112;
}  // namespace

ParentalGatePanel& AddParentalGate(engine::Scene& scene) {
    const engine::Theme& theme = engine::Theme::Current();
    const ModalPanel modal =
        AddModalPanel(scene, "Parental Gate", "For grown-ups", kGateOrder, {kCardW, kCardH});
    engine::Text& question = engine::UiLabel(
        engine::UiObject("Question", *modal.card, engine::TopLeft(32, 112, kCardW - 64, 96)), "",
        theme.bodySize, theme.text, engine::TextAnchor::MiddleLeft);

    engine::SceneObject& hold =
        engine::WithId(engine::UiObject("Hold Button", *modal.card,
                                        engine::At({0.5f, 0}, {0, 40}, {kHoldW, kHoldH})),
                       "gate.hold");
    AddCard(hold, theme.field);
    engine::SceneObject& fill =
        engine::UiObject("Hold Fill", hold, engine::At({0, 0.5f}, {0, 0}, {0, kHoldH}));
    // Neither the fill nor the label takes raycasts, so a press lands on the hold button itself.
    AddCard(fill, theme.success).raycastTarget = false;
    engine::UiLabel(hold, "Hold for 3 seconds", theme.bodySize, theme.text).raycastTarget = false;

    ParentalGatePanel& gate = modal.panel->AddComponent<ParentalGatePanel>();
    gate.button = &hold;
    gate.question = &question;
    gate.fill = &fill;
    gate.fillWidth = kHoldW;
    ParentalGatePanel::instance = &gate;  // the panel is hidden, so it is not created yet
    // The handlers keep a Ref and test it, so an event that comes after the gate is gone does
    // nothing.
    engine::Ref<ParentalGatePanel> gateRef = &gate;
    auto& input = hold.AddComponent<engine::PointerTrigger>();
    input.onPointerDown.Add([gateRef](const engine::PointerEventData& data) {
        if (gateRef) gateRef->Press(data.pointerId);
    });
    input.onPointerUp.Add([gateRef](const engine::PointerEventData&) {
        if (gateRef) gateRef->Release();
    });
    return gate;
}

void AskParentalGate(ParentalGatePanel::Request passed, const std::string& opens) {
    if (ParentalGatePanel* gate = ParentalGatePanel::instance.get()) {
        gate->Ask(std::move(passed), opens);
        return;
    }
    engine::Log::Warning("No parental gate on this screen: nothing leaves the app");
}

}  // namespace app
