/*
 * Publishes the component's canvas reference through the shared static on creation, logging an
 * error first when it is unset.
 */
#include "canvas/PaintManager.h"

#include "engine/core/Log.h"

namespace gravlin_Tintwell {

void LogNoTintwell(const engine::SceneObject& object) {
    engine::Log::Error("No Tintwell assigned at " + object.name(), &object);
}

void PaintManager::OnCreate() {
    if (!tintwellReference) LogNoTintwell(gameObject());
    tintwell = tintwellReference;
}

}  // namespace gravlin_Tintwell
