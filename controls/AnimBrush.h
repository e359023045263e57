#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

// Slides the tool drawer in and out along its local x, `speed` units per
// fixed step, between `startAnim` (closed, hidden) and `endAnim` (open). The
// last step is not snapped, so the drawer may rest up to `speed` past an end.
// The component sits on the drawer's handle, outside the drawer itself.
class AnimBrush final : public engine::ComponentOf<AnimBrush> {
public:
    engine::Ref<engine::SceneObject> objectAnim;
    float speed = 40;
    float startAnim = 0;
    float endAnim = 100;
    float value = 0;
    engine::Ref<engine::SceneObject> trans;  // the drawer whose position slides
    bool Check = false;                      // open

    // Handle click: closes an open drawer, opens a closed one.
    void SetAnimTransform();

    void VisitRefs(engine::RefVisitor& v) override;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    engine::Routine Open();
    engine::Routine Close();
    float X() const;
    void MoveTo(float x);
};
