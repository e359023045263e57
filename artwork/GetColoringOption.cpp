/*
 * Turns the menu's choice into three canvas switches that change together. Drawing mode ignores
 * the level and takes the medium path, all off; colouring follows the level.
 */
#include "artwork/GetColoringOption.h"

#include "artwork/ColoringOption.h"
#include "canvas/PaintManager.h"

void GetColoringOption::OnStart() {
    canvas = gravlin_Tintwell::PaintManager::tintwell;
    if (!canvas) {
        gravlin_Tintwell::LogNoTintwell(gameObject());
        return;
    }
    if (ColoringOption::option == Option::Drawing) {
        OnMedium();
    } else if (ColoringOption::option == Option::Coloring) {
        if (ColoringOption::level == Level::Easy)
            OnEasy();
        else if (ColoringOption::level == Level::Medium)
            OnMedium();
    }
}

void GetColoringOption::OnEasy() {
    SetSwitches(true);
}
void GetColoringOption::OnMedium() {
    SetSwitches(false);
}

void GetColoringOption::SetSwitches(bool on) {
    // OnEasy and OnMedium are public, so they can run before OnStart has found a canvas.
    if (!canvas) return;
    canvas->useLockArea = on;
    canvas->useMaskLayerOnly = on;
    canvas->useThreshold = on;
}
