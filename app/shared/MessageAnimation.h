#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// Slides `panel` up from startAnim to endAnim, speed units per physics step,
// each time this component is enabled (the last step may pass endAnim).
class MessageAnimation final : public engine::ComponentOf<MessageAnimation> {
public:
    engine::Ref<engine::SceneObject> panel;
    float startAnim = -500;
    float endAnim = 0;
    float speed = 50;
    float value = 0;  // the current height

    void VisitRefs(engine::RefVisitor& visit) override { visit(panel); }

protected:
    void OnEnable() override;

private:
    engine::Routine Slide();
    void Place();
};
