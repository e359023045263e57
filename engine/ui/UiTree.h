#pragma once

#include <optional>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/ui/Affine2D.h"

namespace engine {

class Graphic;

// One graphic of the UI as this frame shows it.
struct UiNode {
    SceneObject* object = nullptr;
    Graphic* graphic = nullptr;
    Affine2D toScreen;         // own space to screen pixels (origin bottom-left)
    Rect rect;                 // own space, canvas units
    std::optional<Rect> clip;  // screen pixels, from enclosing scroll views
    float pixelsPerUnit = 1;
};

// Runs the layout pass over every active root canvas and lists their active,
// enabled graphics in drawing order: canvases by sortingOrder (equal orders in
// scene order), within one a parent before its children, earlier siblings
// before later ones. The last node is the topmost.
void CollectUi(float screenWidth, float screenHeight, std::vector<UiNode>& out);

// Whether a screen point lies on the node (inside its rect and its clip).
bool NodeContains(const UiNode& node, Vector2 screen);

}  // namespace engine
