/*
 * Looks the player up on each call, so no pointer outlives its scene.
 */
#include "app/shared/SfxPlayer.h"

#include "engine/core/Engine.h"

void PlaySfxIfLoaded(const std::string& name) {
    if (SfxPlayer* audio = engine::Engine::FindObjectOfType<SfxPlayer>()) audio->PlaySfx(name);
}
