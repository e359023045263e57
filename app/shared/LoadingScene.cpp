/*
 * Runs a page's change of scene. A tap enters through the static Load, which hands over to the
 * live loader; that one removes the banner and starts a routine that steps the bar before it asks
 * the engine for the scene.
 */
#include "app/shared/LoadingScene.h"

#include "app/shared/LoaderAds.h"
#include "app/shared/TimedBar.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

engine::Ref<LoadingScene> LoadingScene::instance;

void LoadingScene::OnCreate() {
    instance = this;
}

void LoadingScene::LoadScene(int index) {
    if (loading_) return;  // a double tap must not start a second load
    loading_ = true;
    LoaderAds::DestroyBanner();
    StartRoutine(LoadTimed(index));
}

void LoadingScene::ShowAds() {
    LoaderAds::ShowInterstitial();
}

void LoadingScene::Load(int index) {
    // A loader that is inactive or disabled counts as none.
    if (LoadingScene* loader = instance.get(); loader && loader->isActiveAndEnabled()) {
        loader->LoadScene(index);
        return;
    }
    engine::Log::Warning("No loading screen in this scene; loading scene " + std::to_string(index) +
                         " directly");
    engine::Engine::Current().scenes().LoadScene(index);
}

// With time at 0.5, 200 steps fill the bar.
engine::Routine LoadingScene::LoadTimed(int index) {
    if (engine::SceneObject* screen = loadingScreen.get()) screen->SetActive(true);
    while (AdvanceTimedBar(count, time, sliderBar.get())) co_await engine::WaitForFixedStep{};
    engine::Engine::Current().scenes().LoadScene(index);
}
