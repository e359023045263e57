/*
 * Collects the scale factors and anchor offsets of a UI rectangle, giving nullopt when the object
 * has no RectTransform.
 */
#include "canvas/ReferenceArea.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace gravlin_Tintwell {

std::optional<ReferenceAreaInfo> ReadReferenceArea(const engine::SceneObject& area) {
    const engine::RectTransform* rect = engine::RectTransform::Find(area);
    if (!rect) return std::nullopt;
    ReferenceAreaInfo info{{}, rect->OffsetMin(), rect->OffsetMax()};
    // Starting at the area itself puts the nearest canvas first; objects without a Canvas add
    // nothing, so the list may stay empty.
    for (const engine::SceneObject* object = &area; object; object = object->parent()) {
        if (const auto* canvas = object->GetComponent<engine::Canvas>())
            info.canvasScaleFactors.push_back(canvas->scaleFactor());
    }
    return info;
}

}  // namespace gravlin_Tintwell
