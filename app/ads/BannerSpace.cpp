#include "app/ads/BannerSpace.h"

#include <algorithm>

#include "app/ads/AdCreatives.h"
#include "engine/ui/Canvas.h"

namespace app {

void KeepClearOfBanners(engine::SceneObject& canvasObject, float spareMargin) {
    engine::Canvas* canvas = canvasObject.GetComponent<engine::Canvas>();
    if (!canvas) return;
    const AdCreatives::Strips strips = AdCreatives::BannerStrips();
    canvas->clearTop = strips.top;
    canvas->clearBottom = strips.bottom;
    if (spareMargin <= 0 || (strips.top == 0 && strips.bottom == 0)) return;
    // The margin measured at the scale of the full strips: the band it frees
    // only scales the canvas up, so the margin left over the strip shrinks
    // from the inside and the content still clears the banner.
    const float spare = spareMargin * canvas->scaleFactor();
    canvas->clearTop = std::max(0.0f, strips.top - spare);
    canvas->clearBottom = std::max(0.0f, strips.bottom - spare);
}

}  // namespace app
