#pragma once

#include <functional>

#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandlers.h"

namespace stickers {

// Sides of a sticker's handle buttons as a finger needs them: the drawn
// button follows the sticker's size rule, the touch area never shrinks below
// this (canvas units of the 1280 x 800 reference screen).
inline constexpr float kHandleTouchSize = 64;

// What text and picture stickers share: selection (only in the layer's draw
// mode), dragging (in any mode), the handle panel shown while selected, and
// deleting. The pointer presses and drags land on the sticker's own object.
class Sticker : public engine::Component,
                public engine::IPointerDownHandler,
                public engine::IBeginDragHandler,
                public engine::IDragHandler {
public:
    engine::Ref<engine::SceneObject> panelSetting;  // the handle buttons
    // Set by the layer: whether the canvas is in this layer's draw mode, and
    // what to do when this sticker gets selected (deselect the others, bind
    // the settings panel).
    std::function<bool()> inOwnMode;
    std::function<void(Sticker&)> onSelected;

    bool selected() const { return selected_; }
    void OnDown();
    void OnAllowButton();
    void OnDeleteButton();
    // Moves the sticker's pivot to the pointer, in the layer's space.
    void ChangePosisition(engine::Vector2 screen);

    // The size the panel's slider shows and sets (a text's font size, a
    // picture's side).
    virtual float SizeValue() const = 0;
    virtual void Resize(float value) = 0;
    // Takes a colour the child chose; false for a kind without a colour.
    virtual bool Recolour(engine::Color) { return false; }

    void OnPointerDown(const engine::PointerEventData& data) override;
    void OnBeginDrag(const engine::PointerEventData& data) override;
    void OnDrag(const engine::PointerEventData& data) override;

    void VisitRefs(engine::RefVisitor& v) override { v(panelSetting); }

protected:
    Sticker() = default;
    Sticker(const Sticker& other) : engine::Component(other) {}

private:
    bool selected_ = false;
};

// The angle about the view axis as stored: 0 to 360.
float StoredAngle(float degrees);
// The angle as the rotation slider shows it: -180 to 180.
float SliderAngle(float degrees);

}  // namespace stickers
