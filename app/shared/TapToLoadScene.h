#pragma once

#include "engine/core/Component.h"

namespace app {

// Loads a scene when the pointer is pressed and released on the object's
// sprite (a stand-in control until the screens have real buttons).
class TapToLoadScene final : public engine::ComponentOf<TapToLoadScene> {
public:
    int sceneIndex = 0;

protected:
    void OnUpdate() override;

private:
    bool UnderPointer() const;
    bool pressedHere_ = false;
};

}  // namespace app
