/*
 * Asks whether to stay or leave when a picture could not be saved. Ask fills in the cause and
 * shows the panel, and either button hides it again, with only the leaving one calling onLeave.
 * AddLeaveDialog builds the controls and connects them, and the caller sets onLeave on the dialog
 * it gets back.
 */
#include "app/shared/LeaveDialog.h"

#include "app/shared/StoreBanner.h"
#include "app/shared/UiKit.h"
#include "engine/core/Scene.h"
#include "engine/io/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/ControlId.h"
#include "engine/ui/Icons.h"
#include "engine/ui/Theme.h"

void LeaveDialog::Ask() {
    // The cause is read anew each time, because the storage problem can differ from one attempt to
    // the next.
    if (reason) reason->text = StoreBanner::Message(engine::Prefs::Current().Problem());
    if (panel) panel->SetActive(true);
}

void LeaveDialog::KeepPainting() {
    if (panel) panel->SetActive(false);
}

// The panel is hidden before onLeave runs, so the question is already closed whatever the handler
// does next. With no handler set, this acts like KeepPainting.
void LeaveDialog::LeaveWithoutSaving() {
    if (panel) panel->SetActive(false);
    if (onLeave) onLeave();
}

namespace app {
namespace {

constexpr int kDialogOrder = 150;  // over the banner and the loading cover

}  // namespace

LeaveDialog& AddLeaveDialog(engine::Scene& scene) {
    using engine::At;
    const engine::Theme& theme = engine::Theme::Current();
    engine::SceneObject& canvas = AddScreenCanvas(scene, "Leave Dialog", kDialogOrder);
    engine::SceneObject& panel = engine::UiFill("Unsaved Picture", canvas);
    engine::AddShape(panel, theme.shadow);  // dims the page and takes the taps

    engine::SceneObject& card =
        engine::UiObject("Card", panel, At({0.5f, 0.5f}, {0, -44}, {760, 440}));
    AddCard(card, theme.background);
    engine::SceneObject& picture =
        engine::UiObject("Picture", card, At({0.5f, 1}, {0, -32}, {112, 112}));
    engine::AddShape(picture, theme.danger, engine::ImageShape::Circle).raycastTarget = false;
    engine::UiIcon(picture, engine::icon::Picture, theme.iconSize, theme.textOnPrimary);

    engine::Text& question =
        engine::AddLineText(engine::UiObject("Question", card, At({0.5f, 1}, {0, -160}, {700, 56})),
                            "Your picture isn't saved yet", theme.bodySize + 8, theme.text);
    question.font = theme.titleFont;
    engine::Text& reason =
        engine::AddText(engine::UiObject("Reason", card, At({0.5f, 1}, {0, -224}, {700, 48})), "",
                        theme.smallSize, theme.text);

    // Two buttons of 332 with margins of 32 leave a gap of 760 - 2 * 32 - 2 * 332 = 32 between
    // them.
    engine::Button& keep = engine::WithId(
        PressTextButton("Keep Painting", card, At({0, 0}, {32, 32}, {332, 112}), "Keep painting"),
        "leave.keep-painting");
    keep.gameObject().GetComponent<engine::Image>()->color = theme.success;
    engine::Button& leave =
        engine::WithId(PressTextButton("Leave Without Saving", card,
                                       At({1, 0}, {-32, 32}, {332, 112}), "Leave without saving"),
                       "leave.without-saving");
    leave.gameObject().GetComponent<engine::Image>()->color = theme.danger;

    // The component sits on the canvas and not on the panel, so hiding the panel does not
    // deactivate the dialog itself.
    LeaveDialog& dialog = canvas.AddComponent<LeaveDialog>();
    dialog.panel = &panel;
    dialog.reason = &reason;
    // The handlers share a Ref, so a click after the dialog is gone has no effect.
    engine::Ref<LeaveDialog> asking = &dialog;
    keep.onClick.Add([asking] {
        if (asking) asking->KeepPainting();
    });
    leave.onClick.Add([asking] {
        if (asking) asking->LeaveWithoutSaving();
    });
    // Starts hidden, so Asking is false until the first Ask.
    panel.SetActive(false);
    return dialog;
}

}  // namespace app
