#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "engine/host/Host.h"

namespace engine {

// The draw calls of a frame, kept back so that a host draws them only when
// someone reads the frame. A clear covers the whole target, so it drops the
// drawing before it (keeping the clip then in force): the recording never
// holds more than one frame.
//
// Replaying gives the same calls in the same order with the same data; the
// caller replays before anything the calls depend on changes (the contents of
// a texture they use, the render scale).
class DrawRecording {
public:
    enum class Kind { Clear, Clip, Triangles };

    // One recorded call; spans point into the recording until it is reset.
    struct Call {
        Kind kind = Kind::Clear;
        RgbaColor clear;
        std::optional<IntRect> clip;
        TextureId texture = 0;
        std::span<const Vertex2D> vertices;
        std::span<const int> indices;
    };

    void Clear(RgbaColor color);
    void Clip(std::optional<IntRect> rect);
    // Copies the vertices and indices: the caller's arrays may change after.
    void Triangles(TextureId texture, const Vertex2D* vertices, int vertexCount, const int* indices,
                   int indexCount);

    bool empty() const { return calls_.empty(); }
    // Whether a call since the last clear draws with the texture.
    bool Uses(TextureId texture) const;

    // Hands every call to `apply` in recorded order, then forgets them.
    template <class Apply>
    void Replay(Apply&& apply) {
        for (const Stored& s : calls_) apply(View(s));
        Reset();
    }
    void Reset();

private:
    struct Stored {
        Kind kind;
        RgbaColor clear;
        std::optional<IntRect> clip;
        TextureId texture;
        size_t firstVertex, vertexCount, firstIndex, indexCount;
    };
    Call View(const Stored& s) const;

    std::vector<Stored> calls_;
    std::vector<Vertex2D> vertices_;
    std::vector<int> indices_;
    std::vector<TextureId> textures_;  // used since the last clear, each once
};

}  // namespace engine
