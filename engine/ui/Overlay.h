#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

// A way back from anything that opens over the screen (a panel, a drawer, a
// dimmed backdrop): while its object is active, the Escape key and the back
// key dismiss the overlay opened last, and with dismissOnBackdropTap a tap
// that presses and lets go on the overlay's own graphic (the backdrop, not the
// panel on it) dismisses it too. What dismissing means (cancel, close) is the
// owner's onDismiss.
class Overlay final : public ComponentOf<Overlay>, public IPointerClickHandler {
public:
    std::function<void()> onDismiss;
    bool dismissOnBackdropTap = false;

    // The active overlay opened last, or nullptr.
    static Overlay* Topmost();
    void Dismiss();

    void OnPointerClick(const PointerEventData& data) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
};

}  // namespace engine
