#pragma once

#include "canvas/Tintwell.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace stickers {

// Keeps the sticker layers on the picture: on the stickers' own canvas it
// makes one canvas unit one pixel of the picture as the screen shows it now
// (zoom and pan included) and lays `sheet` over the picture, its middle at
// the picture's middle. Stickers placed in it are therefore in the
// picture's own units wherever and however large it shows, and their text
// is drawn at the size it has on the screen.
class StickerSheet final : public engine::ComponentOf<StickerSheet> {
public:
    engine::Ref<gravlin_Tintwell::Tintwell> canvas;
    engine::Ref<engine::SceneObject> sheet;

    // Window pixels per picture pixel, as last laid out.
    float Scale() const { return scale_; }
    void Apply();

    void VisitRefs(engine::RefVisitor& v) override {
        v(canvas);
        v(sheet);
    }

protected:
    void OnStart() override { Apply(); }
    // After the sheet's fit and the camera's zoom of the frame.
    void OnLateUpdate() override { Apply(); }

private:
    float scale_ = 1;
};

}  // namespace stickers
