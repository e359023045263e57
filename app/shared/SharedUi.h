#pragma once

#include <string>

#include "engine/ui/CanvasScaling.h"

class DebugShow;
class DebugTest;
class Loading;
class LoadingScene;
class StoreBanner;
enum class ChooseLoading;

namespace engine {
class Scene;
class SceneObject;
struct Placement;
}  // namespace engine

namespace app {

// The shared screen parts, ready to drop into any scene. Each goes on its own
// canvas above the scene's UI, so it shows over everything else.

// Toasts: DebugShow::Message(text) then shows a rounded card near the bottom
// that slides up in a fifth of a second and goes after 2.5 s. The layer is
// made once and survives scene changes, so a toast stays in sight when its
// screen closes; later calls return the same layer.
DebugShow& AddToastLayer(engine::Scene& scene);
// The loading screen for LoadingScene::Load(index): hidden until a load
// starts, then a full-screen cover with a bar from 0 to 100 filled by
// `time` per physics step.
LoadingScene& AddLoadingScreen(engine::Scene& scene, float time = 1);
// The same cover for a Loading loader, with its percentage label.
Loading& AddLoadingWithLabel(engine::Scene& scene, ChooseLoading mode, float time = 0.5f);
// The banner that tells the grown-up when drawings can't be saved (a picture
// and a short line with the cause), at `place` on the reference screen; it
// lets taps through and shows only while the store takes no writes. `id`
// lists it with the controls, so that tests can see it covers none. Its
// canvas scales as `scaling` says, so that the screen's layout can place it.
StoreBanner& AddStoreBanner(engine::Scene& scene, const engine::Placement& place, const char* id,
                            const engine::CanvasScaling& scaling = {});
// The same banner inside `parent` (a screen's own canvas, where its layout
// can place it), over the parent's earlier children.
StoreBanner& AddStoreBanner(engine::SceneObject& parent, const engine::Placement& place,
                            const char* id);
// An on-screen log for DebugTest::Log filling `area` (a UI rectangle),
// newest entry at the bottom.
DebugTest& AddDebugLog(engine::SceneObject& area);

}  // namespace app
