#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace engine {
class Scene;
}

// Asks, when the picture could not be saved on leaving the page, whether to
// keep painting (the picture stays, the next save tries again) or to leave
// without saving.
class LeaveDialog final : public engine::ComponentOf<LeaveDialog> {
public:
    engine::Ref<engine::SceneObject> panel;  // shown while asking
    engine::Ref<engine::Text> reason;        // why it could not be saved
    std::function<void()> onLeave;           // "Leave without saving"

    void Ask();
    bool Asking() const { return panel && panel->activeSelf(); }
    void KeepPainting();
    void LeaveWithoutSaving();

    void VisitRefs(engine::RefVisitor& visit) override {
        visit(panel);
        visit(reason);
    }
};

namespace app {

// The dialog over the whole screen (it takes every tap while shown): a
// picture, a short question, the cause, and the two choices in large buttons.
LeaveDialog& AddLeaveDialog(engine::Scene& scene);

}  // namespace app
