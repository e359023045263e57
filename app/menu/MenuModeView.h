#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace app {

// Shows the menu for the chosen mode: the page gallery and the difficulty
// choice in colouring mode, the slot gallery in drawing mode, and marks the
// mode button that is on.
class MenuModeView final : public engine::ComponentOf<MenuModeView> {
public:
    engine::Ref<engine::SceneObject> pagesView, slotsView, difficulty;
    // Shown around the mode button that is on.
    engine::Ref<engine::SceneObject> coloringMark, drawingMark;
    engine::Ref<engine::Text> heading;

    // Follows ColoringOption::option.
    void Refresh();

    void VisitRefs(engine::RefVisitor& v) override {
        v(pagesView);
        v(slotsView);
        v(difficulty);
        v(coloringMark);
        v(drawingMark);
        v(heading);
    }

protected:
    void OnStart() override { Refresh(); }
};

}  // namespace app
