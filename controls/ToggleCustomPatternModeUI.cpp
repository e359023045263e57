/*
 * Connects a toggle to the pattern panel and the canvas's draw mode. OnStart finds the parts, logs
 * what is missing and listens to the toggle only if the canvas allows custom patterns; SetMode
 * then acts on each change.
 */
#include "controls/ToggleCustomPatternModeUI.h"

#include <string>

#include "canvas/PaintManager.h"
#include "engine/core/Log.h"

namespace gravlin_Tintwell {

void ToggleCustomPatternModeUI::OnStart() {
    const engine::SceneObject* self = &gameObject();
    tintwell_ = PaintManager::tintwell;
    if (!tintwell_) engine::Log::Error("No Tintwell assigned at " + name(), self);
    if (!customPanel) engine::Log::Error("No customPanel assigned at " + name(), self);
    toggle_ = GetComponent<engine::Toggle>();
    if (!toggle_) {
        engine::Log::Error("No toggle component founded at " + name(), self);
        return;
    }
    // A missing canvas takes the other branch too, so the toggle is disabled as well as the error
    // logged.
    if (tintwell_ && tintwell_->useCustomPatterns) {
        engine::Ref<ToggleCustomPatternModeUI> me = this;
        toggle_->onValueChanged.Add([me](bool) {
            if (me) me->SetMode();
        });
    } else {
        engine::Log::Warning("No useCustomPatterns enabled, disabling custom brush button", self);
        toggle_->interactable = false;
    }
}

// Reads the toggle itself, so it can also be called directly.
void ToggleCustomPatternModeUI::SetMode() {
    if (!toggle_) return;
    if (toggle_->isOn()) {
        if (customPanel) customPanel->SetActive(true);
        if (tintwell_) tintwell_->drawMode = DrawMode::Pattern;
    } else if (customPanel) {
        customPanel->SetActive(false);
    }
}

}  // namespace gravlin_Tintwell
