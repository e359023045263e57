#pragma once

#include <functional>

#include "canvas/Tintwell.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture2D.h"

// In the painting scene: gives the canvas the chosen page's outline, or the
// blank sheet in drawing mode, as its mask image.
class SetColoringImage final : public engine::ComponentOf<SetColoringImage> {
public:
    engine::Ref<gravlin_Tintwell::Tintwell> canvas;
    // Must carry the same name as the menu's blank sheet (DrawingPanel::texture).
    engine::TextureHandle texDrawing;

    // A page that opens asks for an interstitial ahead of time; the app
    // points this at the orchestrator.
    // hook: SetColoringImage::preloadInterstitial
    static inline std::function<void()> preloadInterstitial;

    void SetTex();
    // The mask image SetTex hands over now; nullptr without a page list or
    // for a page index outside it.
    engine::TextureHandle ChosenMask() const;

    void VisitRefs(engine::RefVisitor& v) override { v(canvas); }

protected:
    void OnStart() override { SetTex(); }
};
