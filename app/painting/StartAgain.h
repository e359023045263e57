#pragma once

namespace engine {
class SceneObject;
struct Placement;
}  // namespace engine
namespace gravlin_Tintwell {
class Tintwell;
}

namespace app {

// The "start again" button (at `place` in `parent`) and the question it asks: a card
// with an empty sheet, a big red cross (keep the picture) and a big green
// tick (clear it). The tick clears the canvas as one undo step; the stored
// artwork changes only when the page is saved. The cross, a tap beside the
// card, Escape and the back key keep the picture.
void AddStartAgain(engine::SceneObject& controls, engine::SceneObject& parent,
                   const engine::Placement& place, gravlin_Tintwell::Tintwell& canvas);

}  // namespace app
