#pragma once

#include <functional>

#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/io/Png.h"
#include "engine/ui/PointerHandlers.h"

namespace stickers {

// What text and picture stickers share: selection (only where the layer
// allows it), dragging (in any mode) and deleting; the screen's handle
// buttons (StickerHandles) act on the selected one. The pointer presses and
// drags land on the sticker's own object.
class Sticker : public engine::Component,
                public engine::IPointerDownHandler,
                public engine::IBeginDragHandler,
                public engine::IDragHandler {
public:
    // Set by the layer: whether the canvas is in this layer's draw mode, and
    // what to do when this sticker gets selected (deselect the others, bind
    // the settings panel).
    std::function<bool()> inOwnMode;
    std::function<void(Sticker&)> onSelected;

    bool selected() const { return selected_; }
    // Names the sticker for undo; unique in the run, given by its layer.
    int id = 0;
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
    virtual bool HasOwnColour() const { return false; }
    // The colour handle: the screen's colour picker on the sticker's colour.
    virtual void OnChangeColor() {}
    // The side of the drawn handle buttons (their face is 2.4 times it)
    // when one picture pixel is `unitsPerPixel` units of the controls.
    virtual float HandleSide(float unitsPerPixel) const = 0;
    // How the sticker looks, upright, at `pixelsPerUnit` image pixels to a
    // picture pixel: RGBA in the canvas layout (row 0 at the bottom), for the
    // menu's thumbnails.
    virtual engine::RgbaImage Appearance(float pixelsPerUnit) const = 0;

    // Window pixels that a tap may miss what a sticker shows by and still
    // take it, at every zoom.
    static constexpr float kFingerMargin = 16;
    // What the sticker shows, in its own space (turned and zoomed with it).
    engine::Rect ShownRect() const;

    void OnPointerDown(const engine::PointerEventData& data) override;
    void OnBeginDrag(const engine::PointerEventData& data) override;
    void OnDrag(const engine::PointerEventData& data) override;

protected:
    Sticker() = default;
    Sticker(const Sticker& other) : engine::Component(other) {}

    // The box fits what the sticker shows (a text's letters), and its touch
    // area ("Touch") is a finger's margin larger on the screen.
    virtual void FitToContent() {}
    // The part of the box that shows something, as fractions of the box
    // (x, y from the bottom left, width, height): the whole box by default.
    virtual engine::Rect ShownPart() const { return {0, 0, 1, 1}; }
    void OnLateUpdate() override;

private:
    bool selected_ = false;
};

// A point of the picture as a sticker keeps it: to a hundredth of a pixel,
// so that a screen point turned into picture units stores as "160", not
// "159.9999".
engine::Vector2 PicturePoint(engine::Vector2 p);

// The angle about the view axis as stored: 0 to 360.
float StoredAngle(float degrees);
// The angle as the rotation slider shows it: -180 to 180.
float SliderAngle(float degrees);

}  // namespace stickers
