/*
 * Turns the loading icon with frame time; the first spinner created becomes the shared instance.
 */
#include "ads/CanvasLoading.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"

void CanvasLoading::OnCreate() {
    if (!instance) instance = this;
}

void CanvasLoading::DestroySelf() {
    engine::Engine::Destroy(&gameObject());
}

void CanvasLoading::OnUpdate() {
    // The angle can pass 360 for one frame before it restarts at 0.
    if (f < 360)
        f += speed * engine::Time::deltaTime();
    else
        f = 0;
    if (LoadingIcon) LoadingIcon->gameObject().transform().localRotation = f;
}
