#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

// One pop-up at a time. Every pop-up's root object carries a PopUp: modal
// panels get one from AddModalPanel, and the consent form, the image
// promotion and the loading cover have their own. A pop-up that opens by
// itself (the rating prompt, the cross-promotion) goes through
// app::ShowWhenFree, so it waits while another is up; one the child opens
// (the gate, the sound settings) shows at once. Escape and the back key close
// only the pop-up opened last.
class PopUp final : public engine::ComponentOf<PopUp> {
public:
    // Raised when it closes, whichever way (a button, the backdrop, a key).
    engine::Event<> onClosed;

    static bool AnyOpen();
    // Those up, in the order they opened.
    static std::vector<PopUp*> Open();
    // Whether this is the one opened last of those up.
    bool IsTopmost() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

namespace app {

// Shows `panel` now when no pop-up is up, else once every pop-up before it
// has closed, in the order asked. A panel that goes with its screen first is
// dropped.
void ShowWhenFree(engine::SceneObject& panel);

}  // namespace app
