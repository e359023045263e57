#pragma once

#include <memory>
#include <vector>

#include "engine/render/DrawGeometry.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace engine {

// A strip through its points: widths in world units and colours going from the
// start to the end values along the line. Points are in world space unless
// useWorldSpace is false (then in the object's local space).
class LineRenderer final : public ComponentOf<LineRenderer, Renderer> {
public:
    std::vector<Vector3> positions{{0, 0, 0}, {0, 0, 1}};
    bool useWorldSpace = true;
    Color startColor{1, 1, 1, 1}, endColor{1, 1, 1, 1};
    float startWidth = 1, endWidth = 1;
    std::shared_ptr<Material> material;  // optional: its _MainTex is drawn along the strip

    int positionCount() const { return static_cast<int>(positions.size()); }
    // Grows with points at the origin or drops points from the end; negative counts as 0.
    void SetPositionCount(int count);
    // Indices outside 0..positionCount-1 are ignored.
    void SetPosition(int index, Vector3 position);
    Vector3 GetPosition(int index) const;

    Bounds bounds() const override;
    void CollectTextures(std::vector<Texture2D*>& out) const override;
    void Submit(RenderPass& pass) const override;

private:
    std::vector<Vector3> WorldPoints() const;
};

}  // namespace engine
