#pragma once

namespace engine {
class Button;
class Scene;
class SceneObject;
}  // namespace engine

namespace app {

// The sound settings over the whole screen, on a canvas of their own above
// everything else: a dimmed backdrop and a card with, for music and for
// effects, an icon, a volume slider and an on/off box (AudioSettings drives
// them). Hidden until opened; the close button, a tap on the backdrop, Escape
// and the phone's back key close it. Returns the panel to show.
engine::SceneObject& AddSoundSettings(engine::Scene& scene);

// Shows the panel on each click of the button.
void OpensOnClick(engine::Button& button, engine::SceneObject& panel);

}  // namespace app
