/*
 * Builds the save, share and print controls over the painting sheet and wires each button to the
 * component that does its work. AttachExport first makes the full-screen layer that carries the
 * picture component, then gives that component its flash and its denied panel, and only then adds
 * the buttons that call it. The button column is also handed to the floating layout and the sheet
 * fitting where the screen has them. Click handlers hold engine refs and test them first, so a tap
 * after the target is gone does nothing.
 */
#include "app/painting/ExportControls.h"

#include "app/painting/FloatingControls.h"
#include "app/painting/PaintingScene.h"
#include "app/painting/PrintPage.h"
#include "app/painting/ShareDialog.h"
#include "app/painting/SheetFit.h"
#include "app/painting/ShotFlash.h"
#include "app/shared/ModalPanel.h"
#include "app/shared/ParentalGatePanel.h"
#include "app/shared/PrintDialog.h"
#include "app/shared/UiKit.h"
#include "artwork/ScreenShotPicture.h"
#include "artwork/SharePicture.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/ControlId.h"
#include "engine/ui/Icons.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Theme.h"
#include "printing/Printing.h"

namespace app {
namespace {

constexpr float kButton = 96;
constexpr float kGap = 16;
constexpr int kDeniedOrder = 110;
constexpr float kDeniedW = 760, kDeniedH = 400;

// The panel and the picture component need each other: the button made here calls into the
// component, and the returned panel goes into its deniedPanel slot. The component must therefore
// exist before this runs.
engine::SceneObject& AddDeniedPanel(engine::Scene& scene, ScreenShotPicture& picture) {
    const engine::Theme& theme = engine::Theme::Current();
    const ModalPanel modal = AddModalPanel(scene, "Gallery Access", "Pictures are locked",
                                           kDeniedOrder, {kDeniedW, kDeniedH});
    // The text spans the card less 32 on either side, 760 - 64 = 696 wide.
    engine::UiLabel(
        engine::UiObject("Explanation", *modal.card, engine::TopLeft(32, 112, kDeniedW - 64, 120)),
        "To keep your drawings in the gallery, allow access to pictures in the settings.",
        theme.bodySize, theme.text, engine::TextAnchor::MiddleLeft);
    engine::Ref<ScreenShotPicture> ref = &picture;
    engine::WithId(PressTextButton("Open Settings", *modal.card,
                                   engine::At({0.5f, 0}, {0, 32}, {420, kButton}), "Open settings"),
                   "gallery.open-settings")
        .onClick.Add([ref] {
            if (ref) ref->OpenSettings();
        });
    return *modal.panel;
}

}  // namespace

void AttachExport(engine::Scene& scene, const PaintingScreen& screen) {
    if (!screen.controls) return;
    engine::SceneObject& controls = *screen.controls;

    // Full screen, without a graphic of its own, so taps go through it; the
    // flash appears under it.
    engine::SceneObject& layer = engine::UiFill("Export", controls);
    ScreenShotPicture& picture = layer.AddComponent<ScreenShotPicture>();
    engine::SceneObject& flash = scene.CreateTemplate("Shot Flash", &layer);
    engine::RectTransform& rect = engine::RectTransform::Of(flash);
    // Anchors on opposite corners with no extra size make the flash fill its parent whatever the
    // window's size.
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 1};
    rect.sizeDelta = {0, 0};
    engine::AddShape(flash, {1, 1, 1, 0.8f}).raycastTarget = false;
    flash.AddComponent<ShotFlash>();
    picture.backgroundShot = &flash;
    picture.deniedPanel = &AddDeniedPanel(scene, picture);

    // The three buttons float beside the sheet, under the top bar at the right.
    engine::SceneObject& column =
        engine::UiObject("Export Buttons", controls,
                         engine::At({1, 1}, {-kGap, -kGap}, {kButton, 3 * kButton + 2 * kGap}));
    // The column is made three slots tall, 3 * 96 + 2 * 16 = 320, but the floating layout measures
    // it by its children, so without a print button it becomes 208 long.
    if (screen.floating) screen.floating->exportButtons = {&column, kButton, kGap};
    if (screen.sheetFit) screen.sheetFit->keepClearOf.push_back(&column);

    engine::Button& save = FloatingIconButton(
        "Save To Gallery", column, engine::TopLeft(0, 0, kButton, kButton), engine::icon::Save);
    engine::WithId(save, "paint.save");
    engine::Ref<ScreenShotPicture> pictureRef = &picture;
    save.onClick.Add([pictureRef] {
        if (pictureRef) pictureRef->takeScrenShot();
    });

    engine::Button& shareButton = FloatingIconButton(
        "Share", column, engine::TopLeft(0, kButton + kGap, kButton, kButton), engine::icon::Share);
    engine::WithId(shareButton, "paint.share");
    engine::Ref<SharePicture> share = &shareButton.gameObject().AddComponent<SharePicture>();
    shareButton.onClick.Add([share] {
        if (share) share->sendShare();
    });

    // Added ahead of the printing check below, so that both exist even where the platform cannot
    // print.
    AddShareDialog(scene);
    AddParentalGate(scene);
    // Print or save as PDF, where the platform can: the dialog asks the gate
    // before anything goes.
    if (!printing::SystemPrintingBuilt()) return;
    engine::Button& print = FloatingIconButton(
        "Print", column, engine::TopLeft(0, 2 * (kButton + kGap), kButton, kButton),
        engine::icon::Print);
    engine::WithId(print, "paint.print");
    engine::Ref<PrintDialog> dialog = &AddPrintDialog(scene);
    print.onClick.Add([dialog] {
        // The page is made inside the handler, at each tap, and not once when the screen is built.
        if (dialog) dialog->Open(PrintDialog::Action::Both, {CanvasPrintPage()});
    });
}

}  // namespace app
