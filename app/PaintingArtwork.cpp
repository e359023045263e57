#include "app/PaintingArtwork.h"

#include "app/AppContent.h"
#include "app/PaintingScene.h"
#include "app/SharedUi.h"
#include "artwork/ArtworkStore.h"
#include "artwork/CleanCanvas.h"
#include "artwork/PageChoice.h"
#include "artwork/SaveLoad.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"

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
    artwork::AttachPageChoice(scene, *screen.canvas, BlankSheet());
    scene.CreateObject("Clean Canvas").AddComponent<CleanCanvas>();
    SaveLoad& store = scene.CreateObject("SaveLoad").AddComponent<SaveLoad>();
    scene.CreateObject("Restore Artwork").AddComponent<RestoreArtwork>();
    AddToastLayer(scene);  // for "SAVED TEXTURE"
    if (screen.back) {
        // The back button loads the menu at the end of the frame; the save's
        // end-of-frame step runs before that.
        screen.back->onClick.Add([saving = engine::Ref<SaveLoad>(&store)] {
            if (saving) saving->SaveOnExit();
        });
    }
}

}  // namespace app
