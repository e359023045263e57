#pragma once

#include <string>

#include "ads/StoredValue.h"
#include "engine/render/Texture2D.h"

// The pictures of the promotions (the cross-promotion's icon and banner, the
// image promotions'), each decoded once, on a thread of its own, and kept
// once: one texture per stored key for every caller, empty (it draws
// nothing) until its pixels arrive on a later frame, and once drawn on the
// renderer's side alone. Main thread only.
class PromotionPictures {
public:
    // The picture stored under `entry`, nullptr when the key holds none. Its
    // pixels are not decoded until Decode asks for them.
    static engine::TextureHandle Get(const StoredImage& entry);
    // Starts decoding `picture` (one of Get's) on a thread of its own, once.
    static void Decode(const engine::TextureHandle& picture);
    // Its pixels are there.
    static bool Ready(const engine::TextureHandle& picture) {
        return picture && picture->Width() > 0 && picture->Height() > 0;
    }
    // Its decode was asked for and has not ended yet.
    static bool Decoding(const engine::TextureHandle& picture);
    // Gives the pictures whose decode ended their pixels (a picture that is
    // not one within its limits stays empty, with a warning). Called every
    // frame by the promotions.
    static void Poll();
    // The picture under `key` was replaced or removed: the next Get reads
    // what is stored then.
    static void Forget(const std::string& key);
};
