#include "app/shared/CloseOnBackKey.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"

void CloseOnBackKey::OnUpdate() {
    const engine::Input& input = engine::Engine::Current().input();
    // SDL names the phone's back key "AC Back".
    if (input.GetKeyDown("escape") || input.GetKeyDown("ac back")) gameObject().SetActive(false);
}
