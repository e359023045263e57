/*
 * Builds the grown-ups' panel and runs it from the gate to the chosen entry. The button calls
 * Open, which asks the parental gate, and only a pass leads to Show. Show turns every line back on
 * and then the panel, after which lines that do not apply may hide themselves. The late update
 * then fits the card to the lines left, and a tap on a line closes the panel before running its
 * action.
 */
#include "app/shared/GrownUpsCorner.h"

#include "app/shared/ModalPanel.h"
#include "app/shared/ParentalGatePanel.h"
#include "app/shared/UiKit.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/ControlId.h"
#include "engine/ui/Icons.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Theme.h"

namespace {

constexpr int kCornerOrder = 95;  // over the menu's pop-ups' level, under the gate
constexpr float kCardW = 760;
// Card heights follow from these: one line needs 112 + 96 + 32 = 240, and three need 112 + 3 * 96
// + 2 * 16 + 32 = 464.
constexpr float kTop = 112, kLine = 96, kLineGap = 16, kBottom = 32;

}  // namespace

void GrownUpsCorner::Open() {
    // The gate answers later, when the corner may already be gone, so the callback holds a Ref and
    // checks it rather than using this directly.
    engine::Ref<GrownUpsCorner> self = this;
    app::AskParentalGate(
        [self](const engine::GrownUpPass&) {
            if (self) self->Show();
        },
        "This opens the grown-ups' corner.");
}

void GrownUpsCorner::Show() {
    // Every line decides again whether it applies.
    if (list)
        for (const auto& line : list->children()) line->SetActive(true);
    // The panel comes on after its lines, so that a line which hides itself on opening is not
    // switched on again by the loop above.
    owner().SetActive(true);
}

// Needs list to be set, as AddGrownUpsCorner does. The action may be empty, in which case a tap
// only closes the corner.
engine::Button& GrownUpsCorner::AddEntry(const std::string& id, const std::string& label,
                                         char32_t icon, std::function<void()> tapped) {
    const engine::Theme& theme = engine::Theme::Current();
    engine::SceneObject& line = engine::WithId(
        engine::UiObject(label, *list, engine::TopLeft(0, 0, kCardW - 64, kLine)), id);
    engine::Color face = theme.panel;
    face.a = 1;  // crisp on the card
    app::AddCard(line, face);
    engine::UiIcon(engine::UiObject("Icon", line, engine::At({0, 0.5f}, {16, 0}, {kLine, kLine})),
                   icon, theme.iconSize, theme.primary);
    engine::UiLabel(engine::UiObject("Label", line,
                                     engine::At({0, 0.5f}, {kLine + 32, 0}, {kCardW - 224, kLine})),
                    label, theme.bodySize, theme.text, engine::TextAnchor::MiddleLeft)
        .raycastTarget = false;
    app::AddPressFeedback(line);
    engine::Button& button = line.AddComponent<engine::Button>();
    engine::Ref<engine::SceneObject> panel = &owner();
    button.onClick.Add([panel, tapped = std::move(tapped)] {
        if (panel) panel->SetActive(false);  // one pop-up at a time
        if (tapped) tapped();
    });
    return button;
}

// Runs after the frame's updates and counts each line's own active flag, so a line that hid itself
// is left out of the height. With none left, the notice takes the place of one line.
void GrownUpsCorner::OnLateUpdate() {
    if (!list || !card) return;
    int shown = 0;
    for (const auto& line : list->children()) shown += line->activeSelf();
    if (nothingToShow) nothingToShow->SetActive(shown == 0);
    const int lines = shown == 0 ? 1 : shown;
    engine::RectTransform::Of(*card).sizeDelta.y =
        kTop + float(lines) * kLine + float(lines - 1) * kLineGap + kBottom;
}

namespace app {

GrownUpsCorner& AddGrownUpsCorner(engine::Scene& scene) {
    const engine::Theme& theme = engine::Theme::Current();
    // A gate that already exists is reused, so adding a corner does not put a second one on
    // screen.
    if (!ParentalGatePanel::instance) AddParentalGate(scene);
    // Sized for five lines; the card shrinks to those that show.
    const float tallest = kTop + 5 * kLine + 4 * kLineGap + kBottom;
    const ModalPanel modal =
        AddModalPanel(scene, "Grown-ups", "For grown-ups", kCornerOrder, {kCardW, tallest});
    engine::SceneObject& list = engine::UiObject(
        "Entries", *modal.card, engine::TopLeft(32, kTop, kCardW - 64, tallest - kTop - kBottom));
    auto& column = list.AddComponent<engine::VerticalLayoutGroup>();
    // Must match the gap used for the card's height in OnLateUpdate, or the lines would no longer
    // fill the card evenly.
    column.spacing = kLineGap;
    column.childControlWidth = true;
    column.childForceExpandHeight = false;
    engine::SceneObject& nothing = engine::UiObject("Nothing To Show", *modal.card,
                                                    engine::TopLeft(32, kTop, kCardW - 64, kLine));
    engine::UiLabel(nothing, "Nothing here needs a grown-up right now.", theme.bodySize, theme.text,
                    engine::TextAnchor::MiddleLeft);
    GrownUpsCorner& corner = modal.panel->AddComponent<GrownUpsCorner>();
    GrownUpsCorner::instance = &corner;  // hidden, so not created yet
    corner.card = modal.card;
    corner.list = &list;
    corner.nothingToShow = &nothing;
    return corner;
}

engine::Button& AddGrownUpsButton(engine::SceneObject& parent, const engine::Placement& place,
                                  GrownUpsCorner& corner, const std::string& id) {
    engine::Button& button =
        engine::WithId(PressIconButton("Grown-ups", parent, place, engine::icon::Lock), id);
    // The button may outlive the corner, and a tap then does nothing.
    engine::Ref<GrownUpsCorner> ref = &corner;
    button.onClick.Add([ref] {
        if (ref) ref->Open();
    });
    return button;
}

}  // namespace app
