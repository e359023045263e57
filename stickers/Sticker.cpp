#include "stickers/Sticker.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace stickers {

void Sticker::OnDown() {
    if (inOwnMode && !inOwnMode()) return;
    selected_ = true;
    if (panelSetting) panelSetting->SetActive(true);
    if (onSelected) onSelected(*this);
}

void Sticker::OnAllowButton() {
    selected_ = false;
    if (panelSetting) panelSetting->SetActive(false);
}

void Sticker::OnDeleteButton() {
    OnAllowButton();
    engine::Engine::Destroy(&gameObject());
}

void Sticker::ChangePosisition(engine::Vector2 screen) {
    engine::SceneObject* area = gameObject().parent();
    if (!area) return;
    // The layer's own space has its pivot at the origin; the sticker is
    // anchored at the layer's centre, which is that origin for a centred pivot.
    const engine::Vector2 local = engine::ScreenToLocal(*area, screen);
    engine::RectTransform::Of(gameObject()).anchoredPosition = local;
}

void Sticker::OnPointerDown(const engine::PointerEventData&) {
    OnDown();
}

void Sticker::OnBeginDrag(const engine::PointerEventData& data) {
    ChangePosisition(data.position);
}

void Sticker::OnDrag(const engine::PointerEventData& data) {
    ChangePosisition(data.position);
}

float StoredAngle(float degrees) {
    if (!std::isfinite(degrees)) return 0;
    float angle = std::fmod(degrees, 360.0f);
    if (angle < 0) angle += 360;
    return angle == 360 ? 0 : angle;
}

float SliderAngle(float degrees) {
    const float angle = StoredAngle(degrees);
    return angle > 180 ? angle - 360 : angle;
}

}  // namespace stickers
