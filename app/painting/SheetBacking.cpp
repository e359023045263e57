/*
 * Lays three flat quads under the canvas and keeps them lined up with its mesh. OnCreate makes the
 * layers once, still without shape. Follow reads the canvas quad's corners and, when they differ
 * from the last ones used, rewrites all three meshes. It does nothing until the layers and a
 * canvas mesh exist.
 */
#include "app/painting/SheetBacking.h"

#include <memory>

#include "canvas/Tintwell.h"
#include "engine/core/Engine.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Theme.h"

namespace {

// The canvas draws at sorting order 0: these lie under it, farthest first.
engine::MeshFilter& Layer(engine::SceneObject& parent, const char* name, engine::Color colour,
                          int order) {
    engine::SceneObject& object = engine::Engine::CreateObject(name, &parent);
    engine::MeshFilter& filter = object.AddComponent<engine::MeshFilter>();
    auto& renderer = object.AddComponent<engine::MeshRenderer>();
    // Each layer has a material of its own, so setting the colour here leaves the other layers
    // alone.
    renderer.material = std::make_shared<engine::Material>(name, "Color");
    renderer.material->color = colour;
    renderer.sortingOrder = order;
    return filter;
}

void SetQuad(engine::MeshFilter& filter, engine::Vector3 low, engine::Vector3 high) {
    engine::Mesh& mesh = filter.mesh();
    mesh.Clear();
    // The corners run low left, high left, high right, low right, all at low's depth; high.z is
    // not used.
    mesh.vertices = {{low.x, low.y, low.z},
                     {low.x, high.y, low.z},
                     {high.x, high.y, low.z},
                     {high.x, low.y, low.z}};
    mesh.uv = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    mesh.triangles = {0, 1, 2, 0, 2, 3};
    mesh.RecalculateBounds();
}

}  // namespace

void SheetBacking::OnCreate() {
    const engine::Theme& theme = engine::Theme::Current();
    engine::SceneObject& self = gameObject();
    shadow_ = &Layer(self, "Sheet Shadow", theme.shadow, -3);
    edge_ = &Layer(self, "Sheet Edge", {theme.text.r, theme.text.g, theme.text.b, 0.6f}, -2);
    paper_ = &Layer(self, "Sheet Paper", {1, 1, 1, 1}, -1);
}

void SheetBacking::Follow() {
    const gravlin_Tintwell::Tintwell* sheet = canvas.get();
    const auto* filter = sheet ? sheet->GetComponent<engine::MeshFilter>() : nullptr;
    if (!filter || !filter->sharedMesh || filter->sharedMesh->vertices.size() < 4 || !shadow_ ||
        !edge_ || !paper_)
        return;
    const engine::Vector3 origin = sheet->transform().position();
    // Vertices 0 and 2 are taken as opposite corners, the same order SetQuad writes. Only the
    // canvas's position is added, so a rotation or scale on it would not be followed.
    const engine::Vector3 low = origin + filter->sharedMesh->vertices[0];
    const engine::Vector3 high = origin + filter->sharedMesh->vertices[2];
    // Without built_, a first quad whose corners equal the zero defaults would be skipped. A
    // change to edgeWidth or shadowOffset alone shows only once the corners move.
    if (built_ && low == low_ && high == high_) return;
    built_ = true;
    low_ = low;
    high_ = high;
    // World units per screen pixel of the resting view, where the quad is laid out.
    const engine::Camera* camera = sheet->cam.get();
    // A positive quadViewSize wins over the camera's current size, so zooming does not alter the
    // edge's thickness relative to the sheet.
    const float viewSize = sheet->quadViewSize > 0 ? sheet->quadViewSize
                           : camera                ? camera->orthographicSize
                                                   : 0;
    // The orthographic size is half the view's height, hence the 2: size 5 over 1000 pixels gives
    // 0.01 units per pixel, so a 2 pixel edge is 0.02 wide. Without a camera it is 0 and the quads
    // match the canvas's size.
    const float perPixel =
        camera && camera->pixelHeight() > 0 ? 2 * viewSize / float(camera->pixelHeight()) : 0;
    const float e = edgeWidth * perPixel, s = shadowOffset * perPixel;
    // A hair behind the canvas each, so nothing fights over a pixel's depth.
    const engine::Vector3 back{0, 0, 0.001f};
    SetQuad(*paper_, low + back, high + back);
    SetQuad(*edge_, low + back * 2 - engine::Vector3{e, e, 0},
            high + back * 2 + engine::Vector3{e, e, 0});
    // The edge's quad slid right and down by s, so the shadow shows along those two sides.
    SetQuad(*shadow_, low + back * 3 + engine::Vector3{s, -s, 0} - engine::Vector3{e, e, 0},
            high + back * 3 + engine::Vector3{s, -s, 0} + engine::Vector3{e, e, 0});
}

void SheetBacking::VisitRefs(engine::RefVisitor& visit) {
    visit(canvas);
    visit(shadow_);
    visit(edge_);
    visit(paper_);
}
