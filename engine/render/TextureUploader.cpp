/*
 * Creates, refreshes and frees the Host copies of textures, steered by the dirty flags kept in
 * each Texture2D. Prepare settles size, then filter, then bytes: a remade copy already has the
 * current filter but still needs its bytes. bound_ holds the textures with a copy from this
 * uploader, and Detach resets their flags so that a later draw starts afresh.
 */
#include "engine/render/TextureUploader.h"

#include "engine/render/Texture2D.h"

namespace engine {
namespace {

TextureFilter HostFilter(const Texture2D& texture) {
    return texture.Filter() == FilterMode::Point ? TextureFilter::Nearest : TextureFilter::Linear;
}

}  // namespace

TextureUploader::~TextureUploader() {
    // Detach leaves bound_ alone; calling Release here would erase from the set while it is being
    // walked.
    for (Texture2D* texture : bound_) Detach(*texture);
}

void TextureUploader::Detach(Texture2D& texture) {
    if (texture.hostId_ != 0) host_.DestroyTexture(texture.hostId_);
    texture.hostId_ = 0;
    texture.uploader_ = nullptr;
    texture.layoutDirty_ = true;  // a later draw makes a fresh copy
    texture.contentDirty_ = true;
}

TextureId TextureUploader::Prepare(Texture2D& texture) {
    // A texture has one Host copy at a time, so the uploader that made the old one must free it
    // first.
    if (texture.uploader_ && texture.uploader_ != this) texture.uploader_->Release(texture);
    if (texture.Width() == 0 || texture.Height() == 0) return 0;
    if (texture.layoutDirty_ || texture.hostId_ == 0) {
        if (texture.hostId_ != 0) host_.DestroyTexture(texture.hostId_);
        texture.hostId_ =
            host_.CreateTexture(texture.Width(), texture.Height(), HostFilter(texture));
        texture.uploader_ = this;
        texture.layoutDirty_ = false;
        texture.filterDirty_ = false;
        texture.contentDirty_ = true;  // a new copy needs the bytes
        bound_.insert(&texture);
    }
    if (texture.filterDirty_ && texture.hostId_ != 0) {
        host_.SetTextureFilter(texture.hostId_, HostFilter(texture));
        texture.filterDirty_ = false;
    }
    if (texture.contentDirty_ && texture.hostId_ != 0) {
        const size_t size = size_t(texture.Width()) * size_t(texture.Height()) * 4;
        // Handed pixels still have the full size and go up as they are; the source is read only
        // once the bytes are gone.
        if (texture.reload_ && texture.bytes_.size() != size) {
            texture.bytes_ = texture.reload_();
            // A source that no longer gives the picture leaves it see-through.
            if (texture.bytes_.size() != size) texture.bytes_.assign(size, 0);
        }
        host_.UploadTexture(texture.hostId_, texture.bytes_.data());
        texture.contentDirty_ = false;
        if (texture.reload_) {
            texture.bytes_.clear();
            texture.bytes_.shrink_to_fit();
        }
    }
    return texture.hostId_;
}

void TextureUploader::Release(Texture2D& texture) {
    // The erase is also the check: a texture not bound here has nothing to free.
    if (bound_.erase(&texture) == 0) return;
    Detach(texture);
}

}  // namespace engine
