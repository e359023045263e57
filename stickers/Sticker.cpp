/*
 * Selects, drags and deletes a sticker and keeps its touch area in step with what it shows. A
 * press goes through OnPointerDown to OnDown, which first asks the layer's callback, while drags
 * go straight to ChangePosisition and need no selection. OnLateUpdate refits the box before it
 * sizes the touch child from it.
 */
#include "stickers/Sticker.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace stickers {

void Sticker::OnDown() {
    if (inOwnMode && !inOwnMode()) return;
    selected_ = true;
    if (onSelected) onSelected(*this);
}

void Sticker::OnAllowButton() {
    selected_ = false;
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
    engine::RectTransform::Of(gameObject()).anchoredPosition =
        PicturePoint(engine::ScreenToLocal(*area, screen));
}

void Sticker::OnLateUpdate() {
    FitToContent();
    engine::SceneObject* touch = gameObject().FindChild("Touch");
    if (!touch) return;
    // The root of the determinant is a length scale that turning does not change. At zoom 2 the
    // determinant is 4, so the margin is 16 / 2 = 8 units, again 16 pixels.
    const float scale = std::sqrt(std::abs(engine::LocalToScreen(gameObject()).Determinant()));
    // Written this way round, the test also turns away NaN.
    if (!(scale > 0)) return;
    const float margin = kFingerMargin / scale;
    const engine::Rect part = ShownPart();
    auto& r = engine::RectTransform::Of(*touch);
    r.anchorMin = {part.x, part.y};
    r.anchorMax = {part.x + part.width, part.y + part.height};
    r.anchoredPosition = {0, 0};
    r.sizeDelta = {2 * margin, 2 * margin};
}

engine::Rect Sticker::ShownRect() const {
    const engine::Rect box = engine::LocalRect(gameObject());
    const engine::Rect part = ShownPart();
    return {box.x + part.x * box.width, box.y + part.y * box.height, part.width * box.width,
            part.height * box.height};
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

engine::Vector2 PicturePoint(engine::Vector2 p) {
    return {std::round(p.x * 100) / 100, std::round(p.y * 100) / 100};
}

float StoredAngle(float degrees) {
    if (!std::isfinite(degrees)) return 0;
    // fmod keeps the sign, so -30 stays -30 and becomes 330. A tiny negative such as -0.000001
    // rounds to exactly 360 in the addition, which the last line turns into 0.
    float angle = std::fmod(degrees, 360.0f);
    if (angle < 0) angle += 360;
    return angle == 360 ? 0 : angle;
}

float SliderAngle(float degrees) {
    const float angle = StoredAngle(degrees);
    return angle > 180 ? angle - 360 : angle;
}

}  // namespace stickers
