/*
 * Compares the zoom toggle with its state in the last update to hide or restore the active tools'
 * rings, and switches it off when the active tool changes.
 */
#include "app/painting/ZoomModeTools.h"

void ZoomModeTools::RingTools(bool shown) {
    if (!tools) return;
    for (engine::Toggle* tool : tools->ActiveToggles())
        if (engine::Graphic* ring = tool->graphic.get()) ring->SetEnabled(shown);
}

void ZoomModeTools::OnUpdate() {
    if (!zoomMode || !tools) return;
    const std::vector<engine::Toggle*> active = tools->ActiveToggles();
    engine::Toggle* tool = active.empty() ? nullptr : active.front();
    if (zoomMode->isOn()) {
        if (!wasZooming_)
            toolWhenZoomed_ = tool;
        else if (tool != toolWhenZoomed_.get())
            zoomMode->SetIsOn(false);  // a tool chosen: its ring shows again below
    }
    // Read again, as the branch above may just have switched it off; `wasZooming_` then grants one
    // more RingTools call, which restores the ring.
    const bool zooming = zoomMode->isOn();
    if (zooming || wasZooming_) RingTools(!zooming);
    wasZooming_ = zooming;
}

void ZoomModeTools::VisitRefs(engine::RefVisitor& visit) {
    visit(zoomMode);
    visit(tools);
    visit(toolWhenZoomed_);
}
