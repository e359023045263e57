/*
 * Lowers the image's alpha frame by frame and destroys the object when it runs out, or at once
 * without an image or a positive duration.
 */
#include "app/painting/ShotFlash.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"

void ShotFlash::OnUpdate() {
    engine::Image* image = owner().GetComponent<engine::Image>();
    if (!image || seconds <= 0) {
        engine::Engine::Destroy(&owner());
        return;
    }
    // An alpha of 0.8 lasts `seconds`: at 0.4, a frame of 0.016 takes off 0.032.
    image->color.a -= engine::Time::unscaledDeltaTime() / seconds * 0.8f;
    if (image->color.a <= 0) engine::Engine::Destroy(&owner());
}
