#pragma once

#include "engine/ui/UiFactory.h"

namespace engine {
class Button;
class Scene;
class SceneObject;
}  // namespace engine

class StarPreview;

namespace app {

// The menu's rating prompt: a card with five stars, Later and Send (a rating
// of four or five opens the store page, behind the parental gate), shown by
// StarPreview from the second visit of the menu in a run; and the parental
// gate itself.
StarPreview& AddRatingPrompt(engine::Scene& scene);

// The rate button, a star that opens the store page directly (behind the
// gate); the menu puts it in its header, clear of the galleries.
engine::Button& AddRateButton(engine::SceneObject& parent, const engine::Placement& place);

}  // namespace app
