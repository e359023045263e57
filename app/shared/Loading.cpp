#include "app/shared/Loading.h"

#include <algorithm>
#include <cstdio>

#include "app/shared/LoaderAds.h"
#include "app/shared/TimedBar.h"
#include "engine/core/Engine.h"

engine::Ref<Loading> Loading::instance;

namespace {

// A float as the general format with up to 7 significant digits ("33.33334").
std::string General(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.7g", double(value));
    return text;
}

}  // namespace

void Loading::OnCreate() {
    instance = this;
}

void Loading::OnStart() {
    if (engine::Slider* bar = sliderBar.get())
        bar->maxValue = LoadingMode == ChooseLoading::LoadingCoroutine ? 100.0f : 1.0f;
}

void Loading::LoadScene(int index) {
    Begin(index);
}

void Loading::LoadScene(const std::string& name) {
    Begin(name);
}

void Loading::ShowAds() {
    LoaderAds::ShowInterstitial();
}

void Loading::Begin(Target target) {
    if (loading_) return;  // a double tap must not start a second load
    loading_ = true;
    LoaderAds::DestroyBanner();
    if (LoadingMode == ChooseLoading::LoadingCoroutine)
        StartRoutine(LoadTimed(std::move(target)));
    else
        StartRoutine(LoadAsync(std::move(target)));
}

void Loading::ShowScreen() {
    if (engine::SceneObject* screen = loadingScreen.get()) screen->SetActive(true);
}

void Loading::SetLabel(const std::string& text) {
    if (engine::Text* label = textPersen.get()) label->text = text;
}

engine::Routine Loading::LoadAsync(Target target) {
    engine::SceneManager& scenes = engine::Engine::Current().scenes();
    auto operation = std::holds_alternative<int>(target)
                         ? scenes.LoadSceneAsync(std::get<int>(target))
                         : scenes.LoadSceneAsync(std::get<std::string>(target));
    ShowScreen();
    // An unknown scene gives no operation; the engine has said so.
    if (!operation) co_return;
    // The engine would swap in the same end of frame that reaches 0.9; held
    // until then, the full bar and "100%" are on screen for a frame first.
    operation->allowSceneActivation = false;
    while (!operation->isDone()) {
        const float p = std::clamp(operation->progress() / 0.9f, 0.0f, 1.0f);
        if (engine::Slider* bar = sliderBar.get()) bar->SetValue(p);
        SetLabel(General(p * 100) + "%");
        if (PastAdPoint(sliderBar.get(), p)) ShowAds();
        if (p >= 1) operation->allowSceneActivation = true;
        co_await engine::WaitForNextFrame{};
    }
}

engine::Routine Loading::LoadTimed(Target target) {
    ShowScreen();
    while (AdvanceTimedBar(count, time, sliderBar.get())) {
        SetLabel(std::to_string(int(count)) + "%");
        co_await engine::WaitForFixedStep{};
    }
    engine::SceneManager& scenes = engine::Engine::Current().scenes();
    if (std::holds_alternative<int>(target))
        scenes.LoadScene(std::get<int>(target));
    else
        scenes.LoadScene(std::get<std::string>(target));
}
