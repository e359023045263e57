#pragma once

#include "canvas/Tintwell.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace gravlin_Tintwell {

// Publishes the scene's one canvas to every tool and panel.
class PaintManager : public engine::ComponentOf<PaintManager> {
public:
    engine::Ref<Tintwell> tintwellReference;
    static inline engine::Ref<Tintwell> tintwell;

    void VisitRefs(engine::RefVisitor& v) override { v(tintwellReference); }

protected:
    void OnCreate() override;
};

// Logs the error a component writes when it finds no canvas at start.
void LogNoTintwell(const engine::SceneObject& object);

}  // namespace gravlin_Tintwell
