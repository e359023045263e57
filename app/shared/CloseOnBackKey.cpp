#include "app/shared/CloseOnBackKey.h"

#include "app/shared/PopUps.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

void CloseOnBackKey::OnUpdate() {
    const engine::Input& input = engine::Engine::Current().input();
    // SDL names the phone's back key "AC Back".
    if (!input.GetKeyDown("escape") && !input.GetKeyDown("ac back")) return;
    // One press closes one pop-up, the one on top.
    static int64_t handledFrame = -1;
    const PopUp* popUp = GetComponent<PopUp>();
    if ((popUp && !popUp->IsTopmost()) || handledFrame == engine::Time::frameCount()) return;
    handledFrame = engine::Time::frameCount();
    gameObject().SetActive(false);
}
