#pragma once

#include <functional>

#include "app/shared/HoldToConfirm.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

// Stands between a child and anything that leaves the app (the store page, a
// shared link): a grown-up holds the button for three seconds. Closing the
// panel drops the request.
class ParentalGatePanel final : public engine::ComponentOf<ParentalGatePanel> {
public:
    static inline engine::Ref<ParentalGatePanel> instance;
    engine::Ref<engine::SceneObject> fill;  // grows with the hold, over the button's width
    float fillWidth = 0;

    // Shows the panel; `passed` runs once the hold is done.
    void Ask(std::function<void()> passed);
    void Press() { hold_.Press(); }
    void Release() { hold_.Release(); }

    void VisitRefs(engine::RefVisitor& visit) override { visit(fill); }

protected:
    void OnCreate() override { instance = this; }
    void OnUpdate() override;
    void OnDisable() override;

private:
    void ShowProgress();
    HoldToConfirm hold_;
    std::function<void()> passed_;
};

namespace app {

// The gate's panel on a canvas above every other panel, hidden until asked.
ParentalGatePanel& AddParentalGate(engine::Scene& scene);

// Asks the scene's gate; without one nothing leaves the app.
void AskParentalGate(std::function<void()> passed);

}  // namespace app
