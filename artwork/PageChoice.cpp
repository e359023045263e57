#include "artwork/PageChoice.h"

#include "artwork/GetColoringOption.h"
#include "artwork/SetColoringImage.h"
#include "artwork/TextureColoring.h"

namespace artwork {

void AttachPageChoice(engine::Scene& scene, gravlin_Tintwell::Tintwell& canvas,
                      engine::TextureHandle blankSheet) {
    engine::SceneObject& choice = scene.CreateObject("Page Choice");
    auto& image = choice.AddComponent<SetColoringImage>();
    image.canvas = &canvas;
    image.texDrawing = std::move(blankSheet);
    // Opened without the menu (no page list), the scene keeps its own switches:
    // a difficulty without its page's outline would lock strokes to nothing.
    if (TextureColoring::instance) choice.AddComponent<GetColoringOption>();
    // A canvas already running has set itself up; SetTex resizes it on start.
    const engine::SceneObject& object = canvas.gameObject();
    if (object.IsLive() && object.activeInHierarchy()) return;
    if (engine::TextureHandle mask = image.ChosenMask()) {
        canvas.useMaskImage = true;
        canvas.maskTex = std::move(mask);
    }
}

}  // namespace artwork
