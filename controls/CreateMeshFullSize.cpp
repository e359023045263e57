/*
 * Takes a camera and a mesh on creation, then on start writes the screen's four corners into that
 * mesh and moves the object.
 */
#include "controls/CreateMeshFullSize.h"

#include "engine/render/MeshFilter.h"

void CreateMeshFullSize::OnCreate() {
    if (!cam) cam = engine::Camera::main();
    if (auto* filter = GetComponent<engine::MeshFilter>(); filter && !mesh) {
        filter->mesh();  // made if the filter has none yet
        mesh = filter->sharedMesh;
    }
}

void CreateMeshFullSize::OnStart() {
    if (cam && mesh) {
        const float w = float(cam->pixelWidth()), h = float(cam->pixelHeight());
        const float nearClip = cam->nearClipPlane;
        // The corners go round the screen's edge in turn; the triangles the mesh keeps index into
        // exactly this order.
        mesh->vertices = {
            cam->ScreenToWorldPoint({0, 0, nearClip}), cam->ScreenToWorldPoint({0, h, nearClip}),
            cam->ScreenToWorldPoint({w, h, nearClip}), cam->ScreenToWorldPoint({w, 0, nearClip})};
        // The renderer's bounds give the zoom its outer limits.
        mesh->RecalculateBounds();
    }
    transform().SetPosition({0, 0, -100});
}
