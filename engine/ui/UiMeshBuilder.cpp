/*
 * Collects textured quads as vertices and indices in window pixels, grouped into batches that
 * share a texture and a clip. The Add methods ask Target for the batch to append to and place
 * corners with Point, so shapes keep the order in which they were added.
 */
#include "engine/ui/UiMeshBuilder.h"

#include <cmath>

namespace engine {

UiMeshBuilder::Batch& UiMeshBuilder::Target(Texture2D* texture) {
    if (used_ > 0) {
        // Only the last batch may be extended; joining an earlier one would paint the new shape
        // beneath those added since.
        Batch& last = batches_[used_ - 1];
        if (last.texture == texture && last.clip == clip_) return last;
    }
    // Slots past used_ are recycled and emptied below. Adding one may move the batches, so a
    // returned reference shouldn't be kept across calls.
    if (used_ == batches_.size()) batches_.emplace_back();
    Batch& batch = batches_[used_++];
    batch.texture = texture;
    batch.clip = clip_;
    batch.vertices.clear();
    batch.indices.clear();
    return batch;
}

// Corners land on whole window pixels: cells that share an edge then share it
// exactly, and the software rasteriser leaves no hairline gap between them at
// scales such as 1.6, where edges would fall between pixels.
Vertex2D UiMeshBuilder::Point(float x, float y, float u, float v, RgbaColor color) const {
    const Vector2 p = toWindow_.Apply({x, y});
    return {std::round(p.x), std::round(p.y), u, v, color};
}

void UiMeshBuilder::AddQuad(Texture2D* texture, const Rect& rect, const Rect& uv, RgbaColor color) {
    const float xs[] = {rect.x, rect.x + rect.width};
    const float us[] = {uv.x, uv.x + uv.width};
    const float ys[] = {rect.y, rect.y + rect.height};
    const float vs[] = {uv.y, uv.y + uv.height};
    AddGrid(texture, xs, us, 2, ys, vs, 2, color);
}

// Places `part` between the rounded corners of `rect` instead of rounding it by itself. At scale 1
// a rectangle from 0.4 to 10.4 has its edges at 0 and 10; a part edge at 5.6 lands at 5.2 and so
// at 5, where Point would give 6.
void UiMeshBuilder::AddQuadPart(Texture2D* texture, const Rect& rect, const Rect& part,
                                RgbaColor color) {
    // Keeps the divisions by width and height below from dividing by zero; the negated form also
    // rejects NaN.
    if (!(rect.width > 0) || !(rect.height > 0)) return;
    const Vertex2D bl = Point(rect.x, rect.y, 0, 0, color);
    const Vertex2D br = Point(rect.x + rect.width, rect.y, 0, 0, color);
    const Vertex2D tl = Point(rect.x, rect.y + rect.height, 0, 0, color);
    const Vertex2D tr = Point(rect.x + rect.width, rect.y + rect.height, 0, 0, color);
    // Where a point of the rectangle lands between its rounded corners.
    const auto at = [&](float x, float y, float u, float v) {
        const float s = (x - rect.x) / rect.width, t = (y - rect.y) / rect.height;
        const float bottomX = bl.x + (br.x - bl.x) * s, bottomY = bl.y + (br.y - bl.y) * s;
        const float topX = tl.x + (tr.x - tl.x) * s, topY = tl.y + (tr.y - tl.y) * s;
        return Vertex2D{std::round(bottomX + (topX - bottomX) * t),
                        std::round(bottomY + (topY - bottomY) * t), u, v, color};
    };
    Batch& batch = Target(texture);
    // The batch may already hold other shapes, so indices count from here.
    const int base = int(batch.vertices.size());
    const float x0 = part.x, x1 = part.x + part.width, y0 = part.y, y1 = part.y + part.height;
    batch.vertices.insert(batch.vertices.end(),
                          {at(x0, y1, 0, 1), at(x1, y1, 1, 1), at(x0, y0, 0, 0), at(x1, y0, 1, 0)});
    // The vertices are top-left, top-right, bottom-left, bottom-right, so this gives the same
    // triangles as AddGrid.
    batch.indices.insert(batch.indices.end(), {base, base + 1, base + 3, base, base + 3, base + 2});
}

void UiMeshBuilder::AddGrid(Texture2D* texture, const float* xs, const float* us, int columns,
                            const float* ys, const float* vs, int rows, RgbaColor color) {
    // The counts are grid lines, not cells: 4 by 4 makes 16 vertices and 9 quads.
    if (columns < 2 || rows < 2) return;
    Batch& batch = Target(texture);
    const int base = int(batch.vertices.size());
    // Rows from the top so each quad reads top-left, top-right, bottom-right, bottom-left.
    for (int r = rows - 1; r >= 0; --r)
        for (int c = 0; c < columns; ++c)
            batch.vertices.push_back(Point(xs[c], ys[r], us[c], vs[r], color));
    for (int r = 0; r + 1 < rows; ++r) {
        for (int c = 0; c + 1 < columns; ++c) {
            // Rows were pushed from the top, so the vertex below is `columns` further on.
            const int tl = base + r * columns + c, tr = tl + 1;
            const int bl = tl + columns, br = bl + 1;
            batch.indices.insert(batch.indices.end(), {tl, tr, br, tl, br, bl});
        }
    }
}

}  // namespace engine
