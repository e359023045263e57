#pragma once

#include <unordered_set>

#include "engine/host/Host.h"

namespace engine {

class Texture2D;

// Keeps the Host copies of textures: creates one at a texture's first draw,
// uploads its bytes once per Apply(), remakes it after a resize, passes a
// filter change on without uploading again, and frees it when the texture dies. When the uploader
// goes first (the window closes), it frees every copy it made and detaches the textures, so neither
// side ever holds a dangling pointer.
class TextureUploader {
public:
    explicit TextureUploader(Host& host) : host_(host) {}
    ~TextureUploader();
    TextureUploader(const TextureUploader&) = delete;
    TextureUploader& operator=(const TextureUploader&) = delete;

    // The Host texture for drawing `texture`, uploading first if it changed.
    // Returns 0 for an empty (0-pixel) texture, which draws nothing.
    TextureId Prepare(Texture2D& texture);

    // Frees the Host copy of `texture` (called by the texture's destructor).
    void Release(Texture2D& texture);

    Host& GetHost() const { return host_; }

private:
    void Detach(Texture2D& texture);

    Host& host_;
    std::unordered_set<Texture2D*> bound_;
};

}  // namespace engine
