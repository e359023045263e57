#pragma once

#include "engine/core/SceneObject.h"
#include "engine/ui/LayoutCalculation.h"

namespace engine {

// The layout pass over one object, run top-down by the UI walk: first the
// object's ContentSizeFitter resizes it inside parentRect, then (once its
// rectangle is known) its LayoutGroup places its children.
void FitContent(SceneObject& object, const Rect& parentRect);
void ArrangeChildren(SceneObject& object, const Rect& rect);

// What the object asks of a layout group, with `current` its size now.
LayoutNeeds NeedsOf(SceneObject& object, Vector2 current);

}  // namespace engine
