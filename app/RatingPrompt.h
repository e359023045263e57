#pragma once

namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

class StarPreview;

namespace app {

// The menu's rating prompt: a card with five stars, Later and Send (a rating
// of four or five opens the store page, behind the parental gate), shown by
// StarPreview from the second visit of the menu in a run. Also the rate
// button, a star near the bottom-right corner of `parent` (above the store
// banner) that opens the store page directly,
// and the parental gate itself.
StarPreview& AddRatingPrompt(engine::Scene& scene, engine::SceneObject& parent);

}  // namespace app
