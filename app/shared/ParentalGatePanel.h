#pragma once

#include <functional>
#include <string>

#include "app/shared/HoldToConfirm.h"
#include "engine/base/GrownUpPass.h"
#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

// Stands between a child and anything that leaves the app (the store page, a
// link, a folder) and the grown-ups' corner: a grown-up holds the button for
// three seconds with one finger that stays on it. Closing the panel drops the
// request. The only maker of engine::GrownUpPass: the request runs with one.
class ParentalGatePanel final : public engine::ComponentOf<ParentalGatePanel> {
public:
    using Request = std::function<void(const engine::GrownUpPass& pass)>;

    static inline engine::Ref<ParentalGatePanel> instance;
    engine::Ref<engine::SceneObject> button;  // the hold button
    engine::Ref<engine::SceneObject> fill;    // grows with the hold, over the button's width
    engine::Ref<engine::Text> question;
    float fillWidth = 0;

    static constexpr const char* kLeavesTheApp = "This opens something outside the app.";

    // Shows the panel, saying what the hold opens; `passed` runs once the
    // hold is done.
    void Ask(Request passed, const std::string& opens = kLeavesTheApp);
    void Press(int pointer) { hold_.Press(pointer); }
    void Release() { hold_.Release(); }

    void VisitRefs(engine::RefVisitor& visit) override {
        visit(button);
        visit(fill);
        visit(question);
    }

protected:
    void OnCreate() override { instance = this; }
    void OnUpdate() override;
    void OnDisable() override;

private:
    void BreakHoldUnlessOneFingerStaysOn();
    bool OverButton(engine::Vector2 screen) const;
    void ShowProgress();
    HoldToConfirm hold_;
    Request passed_;
};

namespace app {

// The gate's panel on a canvas above every other panel, hidden until asked.
ParentalGatePanel& AddParentalGate(engine::Scene& scene);

// Asks the scene's gate; without one nothing leaves the app.
void AskParentalGate(ParentalGatePanel::Request passed,
                     const std::string& opens = ParentalGatePanel::kLeavesTheApp);

}  // namespace app
