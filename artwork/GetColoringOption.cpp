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
        OnDrawing();
    } else if (ColoringOption::option == Option::Coloring) {
        if (ColoringOption::level == Level::Easy)
            OnEasy();
        else if (ColoringOption::level == Level::Medium)
            OnMedium();
    }
}

void GetColoringOption::OnEasy() {
    SetSwitches(true, true);
}
void GetColoringOption::OnMedium() {
    // Brushes go where the child takes them, but the bucket still stops at the
    // page's outlines: a fill of the artwork runs under the lines (the paper is
    // white there too) and one tap would colour the whole page.
    SetSwitches(false, true);
}
void GetColoringOption::OnDrawing() {
    SetSwitches(false, false);
}

void GetColoringOption::SetSwitches(bool lock, bool fillsFollowPage) {
    if (!canvas) return;
    canvas->useLockArea = lock;
    canvas->useMaskLayerOnly = fillsFollowPage;
    canvas->useThreshold = fillsFollowPage;
}
