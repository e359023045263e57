#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class ImageShape { Rectangle, RoundedRect, Circle };

// Draws a sprite (or a whole texture) over its rectangle, tinted by color.
// Without either it draws a plain rectangle in its colour, or the chosen shape:
// rounded corners of cornerRadius canvas units (nine-slice of a small shape
// texture, so corners stay round at any size) or a circle filling the rect.
// A sprite without a usable texture is logged once and drawn as a plain
// rectangle, so the mistake shows on screen.
class Image final : public ComponentOf<Image, Graphic> {
public:
    SpriteHandle sprite;
    TextureHandle texture;  // used when there is no sprite
    // The part of `texture` shown, in 0..1 of its size (v up, y is the bottom
    // edge); preserveAspect keeps this part's shape.
    Rect uvRect{0, 0, 1, 1};
    bool preserveAspect = false;
    ImageShape shape = ImageShape::Rectangle;
    float cornerRadius = 24;

    void Populate(UiMeshBuilder& mesh, const Rect& rect, float pixelsPerUnit) override;

private:
    void PopulateShape(UiMeshBuilder& mesh, const Rect& rect, float pixelsPerUnit);
    bool warnedMissing_ = false;
};

}  // namespace engine
