#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/OrthographicCamera.h"

namespace engine {

// For tests: the quad a painting surface builds over the whole view. Screen
// corners 0 (0, 0), 1 (0, h), 2 (w, h), 3 (w, 0) at depth 0.01 - camera z,
// uv (0,0) (0,1) (1,1) (1,0), triangles (0, 1, 2) and (0, 2, 3).
inline Mesh ScreenQuadForTests(const OrthographicCamera& camera) {
    Mesh mesh;
    float w = float(camera.pixelWidth), h = float(camera.pixelHeight);
    float depth = 0.01f - camera.position.z;
    for (Vector2 corner : {Vector2{0, 0}, {0, h}, {w, h}, {w, 0}})
        mesh.vertices.push_back(camera.ScreenToWorldPoint({corner.x, corner.y, depth}));
    mesh.uv = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    mesh.triangles = {0, 1, 2, 0, 2, 3};
    mesh.RecalculateNormals();
    mesh.RecalculateBounds();
    mesh.tangents.assign(4, Vector4{1, 0, 0, -1});
    return mesh;
}

}  // namespace engine
