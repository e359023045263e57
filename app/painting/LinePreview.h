#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Scene;
}
namespace gravlin_Tintwell {
class Tintwell;
}

namespace app {

// Shows the straight line while it is dragged: a strip in the paint colour as
// wide as the line that will be drawn, and a dot with a ring at each end.
// The canvas moves the strip and the dots; this
// sizes them in world units each frame, since one canvas pixel is not one
// world unit on this screen.
class LinePreviewSize final : public engine::ComponentOf<LinePreviewSize> {
public:
    engine::Ref<gravlin_Tintwell::Tintwell> canvas;

    void VisitRefs(engine::RefVisitor& v) override;

protected:
    void OnLateUpdate() override;
};

// Gives `canvas` (not yet set up) its line renderer, the template of its end
// markers, and the component that sizes them.
void AddLinePreview(engine::Scene& scene, gravlin_Tintwell::Tintwell& canvas);

}  // namespace app
