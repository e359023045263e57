/*
 * Destroys the object that owns this component when asked to.
 */
#include "app/shared/DestroySelf.h"

#include "engine/core/Engine.h"

void DestroySelf::DestroyNow() {
    engine::Engine::Destroy(&owner());
}
