#include "app/shared/CloseOnBackKey.h"

#include "app/shared/PopUps.h"
#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace {

// The press already used this frame: the object it closed, which reads as
// absent once its run (or its engine) is gone, and the frame.
struct Handled {
    engine::Ref<engine::SceneObject> closed;
    int64_t frame = -1;
};

}  // namespace

void CloseOnBackKey::OnUpdate() {
    const engine::Input& input = engine::Engine::Current().input();
    // SDL names the phone's back key "AC Back".
    if (!input.GetKeyDown("escape") && !input.GetKeyDown("ac back")) return;
    // One press closes one pop-up, the one on top.
    static Handled handled;
    const int64_t frame = engine::Time::frameCount();
    const PopUp* popUp = GetComponent<PopUp>();
    if ((popUp && !popUp->IsTopmost()) || (handled.closed && handled.frame == frame)) return;
    handled = {&gameObject(), frame};
    gameObject().SetActive(false);
}
