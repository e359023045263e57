#pragma once

namespace engine {
class Scene;
}

namespace app {

struct PaintingScreen;

// Text and picture stickers on the painting screen: the two sticker layers
// over the artwork (stored and restored with it), a sticker button in the
// tool drawer, and the sticker panel it opens: a font button per font
// and a text field, a button per picture, and size and turn sliders for the
// selected sticker. Choosing a font or a picture switches the canvas to the
// Text or Image draw mode; choosing a tool again deselects every sticker.
void AttachStickers(engine::Scene& scene, const PaintingScreen& screen);

}  // namespace app
