/*
 * Copies the heights that banners take into the canvas's top and bottom clearances; an object
 * without a Canvas is left alone.
 */
#include "app/BannerSpace.h"

#include "app/AdCreatives.h"
#include "engine/ui/Canvas.h"

namespace app {

void KeepClearOfBanners(engine::SceneObject& canvasObject) {
    engine::Canvas* canvas = canvasObject.GetComponent<engine::Canvas>();
    if (!canvas) return;
    const AdCreatives::Strips strips = AdCreatives::BannerStrips();
    canvas->clearTop = strips.top;
    canvas->clearBottom = strips.bottom;
}

}  // namespace app
