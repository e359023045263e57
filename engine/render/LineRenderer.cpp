/*
 * Turns a list of points into one drawn strip. Both the bounding box and the draw start from
 * WorldPoints, which moves local points through the object's transform when useWorldSpace is false
 * and otherwise returns a plain copy. Submit builds the strip for the pass's view and draws it
 * with the material's main texture, or with none.
 */
#include "engine/render/LineRenderer.h"

#include "engine/render/TransformMatrix.h"
#include "engine/render/VectorMath.h"

namespace engine {

void LineRenderer::SetPositionCount(int count) {
    positions.resize(count > 0 ? count : 0);
}

void LineRenderer::SetPosition(int index, Vector3 position) {
    if (index >= 0 && index < positionCount()) positions[index] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
    return index >= 0 && index < positionCount() ? positions[index] : Vector3{};
}

std::vector<Vector3> LineRenderer::WorldPoints() const {
    if (useWorldSpace) return positions;
    Matrix4x4 toWorld = LocalToWorldMatrix(transform());
    std::vector<Vector3> world;
    world.reserve(positions.size());
    for (const Vector3& p : positions) world.push_back(toWorld.MultiplyPoint(p));
    return world;
}

Bounds LineRenderer::bounds() const {
    std::vector<Vector3> points = WorldPoints();
    // Without points the box has no size and sits at the object; points[0] below needs at least
    // one entry.
    if (points.empty()) return {transform().position(), {}};
    Vector3 min = points[0], max = points[0];
    for (const Vector3& p : points) {
        min = ComponentMin(min, p);
        max = ComponentMax(max, p);
    }
    // Half the wider end is added on each side in x and y: widths 1 and 3 give a pad of 1.5. The z
    // range stays that of the points.
    float pad = std::max(startWidth, endWidth) * 0.5f;
    return Bounds::FromMinMax(min - Vector3{pad, pad, 0}, max + Vector3{pad, pad, 0});
}

void LineRenderer::CollectTextures(std::vector<Texture2D*>& out) const {
    if (material && material->MainTexture()) out.push_back(material->MainTexture().get());
}

void LineRenderer::Submit(RenderPass& pass) const {
    std::vector<Vector3> points = WorldPoints();
    DrawGeometry geometry =
        BuildLineGeometry(points, {startColor, endColor, startWidth, endWidth}, pass.view());
    pass.Draw(material ? material->MainTexture().get() : nullptr, geometry);
}

}  // namespace engine
