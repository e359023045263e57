#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/host/Host.h"
#include "engine/ui/Affine2D.h"

namespace engine {

class Texture2D;

// Collects the triangles of the UI in draw order and merges neighbours that
// share a texture and a clip rectangle into one Host draw. Graphics add quads
// in their own space; `toWindow` carries them to window pixels (top-left).
class UiMeshBuilder {
public:
    struct Batch {
        Texture2D* texture = nullptr;
        std::optional<IntRect> clip;
        std::vector<Vertex2D> vertices;
        std::vector<int> indices;
    };

    // Forgets the batches but keeps their memory for the next frame.
    void Clear() { used_ = 0; }
    // Own space to window pixels, as set for the graphic being built.
    const Affine2D& ToWindow() const { return toWindow_; }
    void SetPlacement(const Affine2D& toWindow, std::optional<IntRect> clip) {
        toWindow_ = toWindow;
        clip_ = clip;
    }
    // Corners of `rect` (own space, y up) with uv from `uv` (texture space,
    // v up: uv.y is the bottom edge).
    void AddQuad(Texture2D* texture, const Rect& rect, const Rect& uv, RgbaColor color);
    // The part `part` (own space, inside `rect`) of a picture drawn over
    // `rect`, with the whole of `texture`: its corners lie where the whole
    // picture's rounded corners put them, so the parts of one picture line
    // up with it as it would be drawn whole (exactly, when it is upright).
    void AddQuadPart(Texture2D* texture, const Rect& rect, const Rect& part, RgbaColor color);
    // A grid of (xs.size() x ys.size()) points, every cell a quad.
    void AddGrid(Texture2D* texture, const float* xs, const float* us, int columns, const float* ys,
                 const float* vs, int rows, RgbaColor color);

    std::span<const Batch> batches() const { return {batches_.data(), used_}; }

private:
    Batch& Target(Texture2D* texture);
    Vertex2D Point(float x, float y, float u, float v, RgbaColor color) const;

    Affine2D toWindow_;
    std::optional<IntRect> clip_;
    std::vector<Batch> batches_;
    size_t used_ = 0;
};

}  // namespace engine
