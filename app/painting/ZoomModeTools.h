#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

// While the zoom mode is on, a drag pans: the zoom toggle is the one ringed,
// not the tool that paints once it is off. Choosing another tool meanwhile
// ends the zoom mode, as the child means to paint with it.
class ZoomModeTools final : public engine::ComponentOf<ZoomModeTools> {
public:
    engine::Ref<engine::Toggle> zoomMode;
    engine::Ref<engine::ToggleGroup> tools;

    void VisitRefs(engine::RefVisitor& visit) override;

protected:
    void OnUpdate() override;

private:
    void RingTools(bool shown);

    bool wasZooming_ = false;
    engine::Ref<engine::Toggle> toolWhenZoomed_;
};
