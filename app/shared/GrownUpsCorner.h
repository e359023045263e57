#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiFactory.h"

namespace engine {
class Button;
class Scene;
}  // namespace engine

// The grown-ups' corner: a panel behind the parental gate with what a
// grown-up may need, one entry a line (privacy choices; more can follow). A
// screen adds the corner once (app::AddGrownUpsCorner) and a button that opens
// it (app::AddGrownUpsButton); each feature adds its line with AddEntry. An
// entry that does not apply hides its own object when the corner opens (as
// GdprButton does); the card fits the lines that show.
class GrownUpsCorner final : public engine::ComponentOf<GrownUpsCorner> {
public:
    static inline engine::Ref<GrownUpsCorner> instance;
    engine::Ref<engine::SceneObject> card, list, nothingToShow;

    // Asks the gate, then shows the corner.
    void Open();
    // A line with an icon and a label, the control `id` ("grownups.print");
    // a tap closes the corner first, then runs `tapped`.
    engine::Button& AddEntry(const std::string& id, const std::string& label, char32_t icon,
                             std::function<void()> tapped);

    void VisitRefs(engine::RefVisitor& visit) override {
        visit(card);
        visit(list);
        visit(nothingToShow);
    }

protected:
    void OnCreate() override { instance = this; }
    void OnLateUpdate() override;

private:
    void Show();
};

namespace app {

// The corner's panel on the scene, hidden until opened, and the gate it asks.
GrownUpsCorner& AddGrownUpsCorner(engine::Scene& scene);
// The round lock button that opens the corner, the control `id` ("menu.grownups").
engine::Button& AddGrownUpsButton(engine::SceneObject& parent, const engine::Placement& place,
                                  GrownUpsCorner& corner, const std::string& id);

}  // namespace app
