/*
 * Sets its owner's height on the screen from another object's size, on start and on each late
 * update.
 */
#include "app/shared/StayBelow.h"

#include "engine/ui/RectTransform.h"

void StayBelow::OnLateUpdate() {
    if (!above) return;
    // Down is negative from a top anchor: a band 120 high and a gap of 16 give -136.
    engine::RectTransform::Of(owner()).anchoredPosition.y =
        -(engine::RectTransform::Of(*above).sizeDelta.y + gap);
}
