#include "app/painting/PaintingArtwork.h"

#include "app/painting/FloatingControls.h"
#include "app/painting/PaintingScene.h"
#include "app/shared/AppContent.h"
#include "app/shared/LeaveDialog.h"
#include "app/shared/SceneIndex.h"
#include "app/shared/SharedUi.h"
#include "app/shared/StoreBanner.h"
#include "artwork/ArtworkStore.h"
#include "artwork/CleanCanvas.h"
#include "artwork/ColoringOption.h"
#include "artwork/PageChoice.h"
#include "artwork/SaveLoad.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiFactory.h"

namespace app {
namespace {

// Restores the page's stored artwork once the scene runs. When the blank-canvas
// image is still to be captured (the first painting scene ever), it waits a
// frame, so that the capture sees the empty canvas and not the artwork.
class RestoreArtwork final : public engine::ComponentOf<RestoreArtwork> {
protected:
    void OnStart() override { StartRoutine(Restore()); }

private:
    static engine::Routine Restore() {
        if (artwork::StoredText(artwork::kCleanCanvasKey).empty())
            co_await engine::WaitForNextFrame{};
        if (SaveLoad* store = SaveLoad::instance.get()) store->Load();
    }
};

}  // namespace

void AttachArtwork(engine::Scene& scene, const PaintingScreen& screen) {
    if (!screen.canvas) return;
    // Only free drawing paints on the blank sheet; a colouring page never shows it.
    const bool drawing = ColoringOption::option == Option::Drawing;
    artwork::AttachPageChoice(scene, *screen.canvas, drawing ? BlankSheet() : nullptr);
    scene.CreateObject("Clean Canvas").AddComponent<CleanCanvas>();
    SaveLoad& store = scene.CreateObject("SaveLoad").AddComponent<SaveLoad>();
    scene.CreateObject("Restore Artwork").AddComponent<RestoreArtwork>();
    AddToastLayer(scene);  // for "SAVED TEXTURE"
    // Its place comes from the layout of what floats over the sheet.
    StoreBanner& banner = AddStoreBanner(scene, engine::At({0.5f, 1}, {0, -124}, {820, 72}),
                                         "paint.store-banner", PaintingScreenScaling());
    if (screen.floating) screen.floating->notice = banner.banner.get();
    if (!screen.back) return;
    LeaveDialog& dialog = AddLeaveDialog(scene);
    engine::Ref<SaveLoad> saving = &store;
    dialog.onLeave = [saving] {
        if (saving) saving->DiscardUnsaved();
        engine::Engine::Current().scenes().LoadScene(kMenuScene);
    };
    // The back button asks for the menu at the end of the frame; the picture
    // is saved at once, and if the store cannot keep it the page stays and
    // the dialog asks what to do.
    screen.back->onClick.Add([saving, asking = engine::Ref<LeaveDialog>(&dialog)] {
        if (!saving) return;
        if (saving->SaveNow()) {
            if (SaveLoad::showMessage) SaveLoad::showMessage("SAVED TEXTURE");  // kept: say so
            return;
        }
        engine::Engine::Current().scenes().CancelPendingLoad();
        if (asking) asking->Ask();
    });
}

}  // namespace app
