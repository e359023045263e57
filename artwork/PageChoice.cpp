#include "artwork/PageChoice.h"

#include "artwork/GetColoringOption.h"
#include "artwork/SetColoringImage.h"

void AttachPageChoice(engine::Scene& scene, gravlin_Tintwell::Tintwell& canvas,
                      engine::TextureHandle blankSheet) {
    engine::SceneObject& object = scene.CreateObject("Page Choice");
    auto& image = object.AddComponent<SetColoringImage>();
    image.canvas = &canvas;
    image.texDrawing = std::move(blankSheet);
    object.AddComponent<GetColoringOption>();
    if (canvas.gameObject().IsLive()) return;
    if (engine::TextureHandle mask = image.ChosenMask()) {
        canvas.useMaskImage = true;
        canvas.maskTex = std::move(mask);
    }
}
