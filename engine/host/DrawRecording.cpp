/*
 * Keeps a frame's draw calls as a flat list, with the vertices and indices of them all in two
 * shared arrays. An entry holds offsets and lengths, not pointers, because those arrays move as
 * they grow; View turns them into spans once Replay runs. A separate texture list lets Uses answer
 * without walking the calls.
 */
#include "engine/host/DrawRecording.h"

#include <algorithm>

namespace engine {

void DrawRecording::Clear(RgbaColor color) {
    // A clip is state, not drawing: the last one set still holds after the clear.
    const auto clip = std::find_if(calls_.rbegin(), calls_.rend(),
                                   [](const Stored& s) { return s.kind == Kind::Clip; });
    // A copy, since Reset empties calls_ and the iterator would dangle. A kept "clip off" entry
    // counts as the last clip too.
    const std::optional<Stored> keptClip =
        clip != calls_.rend() ? std::optional<Stored>(*clip) : std::nullopt;
    Reset();
    if (keptClip) calls_.push_back(*keptClip);
    calls_.push_back({Kind::Clear, color, std::nullopt, 0, 0, 0, 0, 0});
}

void DrawRecording::Clip(std::optional<IntRect> rect) {
    calls_.push_back({Kind::Clip, {}, rect, 0, 0, 0, 0, 0});
}

void DrawRecording::Triangles(TextureId texture, const Vertex2D* vertices, int vertexCount,
                              const int* indices, int indexCount) {
    // A null array gets length 0 whatever its count, so the inserts below append nothing.
    const size_t vertexSize = vertices && vertexCount > 0 ? size_t(vertexCount) : 0;
    const size_t indexSize = indices && indexCount > 0 ? size_t(indexCount) : 0;
    // The offsets are the sizes before the data goes in: after a first call with 3 vertices, the
    // next gets firstVertex 3.
    calls_.push_back({Kind::Triangles,
                      {},
                      std::nullopt,
                      texture,
                      vertices_.size(),
                      vertexSize,
                      indices_.size(),
                      indexSize});
    vertices_.insert(vertices_.end(), vertices, vertices + vertexSize);
    indices_.insert(indices_.end(), indices, indices + indexSize);
    if (texture != 0 && !Uses(texture)) textures_.push_back(texture);
}

bool DrawRecording::Uses(TextureId texture) const {
    return std::find(textures_.begin(), textures_.end(), texture) != textures_.end();
}

void DrawRecording::Reset() {
    // Capacity stays: the next frame records about as much again.
    calls_.clear();
    vertices_.clear();
    indices_.clear();
    textures_.clear();
}

DrawRecording::Call DrawRecording::View(const Stored& s) const {
    Call call;
    call.kind = s.kind;
    call.clear = s.clear;
    call.clip = s.clip;
    call.texture = s.texture;
    call.vertices = std::span<const Vertex2D>(vertices_).subspan(s.firstVertex, s.vertexCount);
    call.indices = std::span<const int>(indices_).subspan(s.firstIndex, s.indexCount);
    return call;
}

}  // namespace engine
