/*
 * Turns an image into mesh quads, picking its source in a fixed order: the sprite, then the
 * texture, then a shape drawn in the tint alone. Populate works out the picture, its uv part and
 * that part's size in pixels, which is needed just for preserving the aspect. With no usable
 * picture, PopulateShape takes over.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/ui/ShapeTextures.h"

namespace engine {
namespace {

const Rect kWholeTexture{0, 0, 1, 1};

// The largest rect of the picture's aspect centred inside `rect`.
Rect FitAspect(const Rect& rect, float pictureWidth, float pictureHeight) {
    // Without a positive size on both sides there is no ratio to keep, and the divisions below
    // could be by zero.
    if (pictureWidth <= 0 || pictureHeight <= 0 || rect.width <= 0 || rect.height <= 0) return rect;
    // The smaller ratio makes both sides fit: a 200x100 picture in a 100x100 rect gets scale 0.5,
    // so it becomes 100x50 and starts 25 above the rect's y.
    const float scale = std::min(rect.width / pictureWidth, rect.height / pictureHeight);
    const float w = pictureWidth * scale, h = pictureHeight * scale;
    return {rect.x + (rect.width - w) / 2, rect.y + (rect.height - h) / 2, w, h};
}

}  // namespace

void Image::Populate(UiMeshBuilder& mesh, const Rect& rect, float pixelsPerUnit) {
    Texture2D* picture = nullptr;
    Rect uv = kWholeTexture;
    float pw = 0, ph = 0;
    if (sprite) {
        picture = sprite->texture.get();
        if (picture && picture->Width() > 0 && picture->Height() > 0) {
            pw = sprite->rect.width;
            ph = sprite->rect.height;
            uv = {sprite->rect.x / picture->Width(), sprite->rect.y / picture->Height(),
                  pw / picture->Width(), ph / picture->Height()};
        } else {
            // A set sprite rules out the texture field even when it can't be drawn, so this goes
            // on to PopulateShape. The flag keeps later calls from logging again.
            picture = nullptr;
            if (!warnedMissing_) {
                Log::Warning("Image has a sprite without a texture: " + owner().name(), &owner());
                warnedMissing_ = true;
            }
        }
    } else if (texture && texture->Width() > 0 && texture->Height() > 0) {
        picture = texture.get();
        uv = uvRect;
        pw = float(picture->Width()) * uv.width;
        ph = float(picture->Height()) * uv.height;
    }
    if (!picture) {
        PopulateShape(mesh, rect, pixelsPerUnit);
        return;
    }
    mesh.AddQuad(picture, preserveAspect ? FitAspect(rect, pw, ph) : rect, uv, DrawColor());
}

void Image::PopulateShape(UiMeshBuilder& mesh, const Rect& rect, float pixelsPerUnit) {
    const RgbaColor tint = DrawColor();
    if (shape == ImageShape::Circle) {
        const int diameter = int(std::lround(std::min(rect.width, rect.height) * pixelsPerUnit));
        mesh.AddQuad(&CircleTexture(diameter), rect, kWholeTexture, tint);
        return;
    }
    // Limited to half of each side so that opposite corners don't overlap: a cornerRadius of 24 in
    // a 100x40 rect becomes 20.
    const float radius = std::min({cornerRadius, rect.width / 2, rect.height / 2});
    if (shape == ImageShape::Rectangle || radius <= 0) {
        mesh.AddQuad(nullptr, rect, kWholeTexture, tint);
        return;
    }
    // A small radius could round to zero pixels, which would leave no corner to sample.
    const int radiusPixels = std::max(1, int(std::lround(radius * pixelsPerUnit)));
    Texture2D& corners = RoundedCornerTexture(radiusPixels);
    // Texture: radius pixels of corner, two pixels of middle, radius of corner.
    const float size = float(corners.Width());
    const float edge = float(radiusPixels) / size;
    const float xs[] = {rect.x, rect.x + radius, rect.x + rect.width - radius, rect.x + rect.width};
    const float ys[] = {rect.y, rect.y + radius, rect.y + rect.height - radius,
                        rect.y + rect.height};
    const float ts[] = {0, edge, 1 - edge, 1};
    // Four lines each way make nine cells. The corner cells keep the size of the radius, and the
    // cells between them stretch over the rest.
    mesh.AddGrid(&corners, xs, ts, 4, ys, ts, 4, tint);
}

}  // namespace engine
