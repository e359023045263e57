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

// One active UI object as this frame lays it out, graphic or not.
struct UiBox {
    SceneObject* object = nullptr;
    Rect screen;               // its bounds in screen pixels (origin bottom-left)
    std::optional<Rect> clip;  // screen pixels, from enclosing scroll views
};

// The layout pass of CollectUi, listing every active object under the root
// canvases in the same order.
void CollectUiBoxes(float screenWidth, float screenHeight, std::vector<UiBox>& out);

// The part two rectangles share; empty (no width or height) when they do not meet.
Rect Intersection(const Rect& a, const Rect& b);

// Whether a screen point lies on the node (inside its rect and its clip).
bool NodeContains(const UiNode& node, Vector2 screen);

}  // namespace engine
