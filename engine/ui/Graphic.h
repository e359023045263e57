#pragma once

#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/host/Host.h"
#include "engine/ui/UiMeshBuilder.h"

namespace engine {

// Something the UI draws and hits: an image or a text label filling its
// object's rectangle. One graphic per object. A graphic with raycastTarget
// catches pointers (and so hides what lies below it from them).
class Graphic : public Component {
public:
    Color color{1, 1, 1, 1};
    bool raycastTarget = true;
    // Set by a Selectable that drives this graphic (pressed, disabled); it
    // multiplies color, so the colour the app set is kept.
    Color stateTint{1, 1, 1, 1};

    RgbaColor DrawColor() const;
    // Adds the triangles for `rect` (own space, canvas units); pixelsPerUnit
    // is how many window pixels one unit covers, for crisp text and shapes.
    virtual void Populate(UiMeshBuilder& mesh, const Rect& rect, float pixelsPerUnit) = 0;
};

}  // namespace engine
