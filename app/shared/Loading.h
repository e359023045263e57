#pragma once

#include <string>
#include <variant>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

enum class ChooseLoading {
    LoadingScene = 0,      // asynchronous load; the bar follows its progress
    LoadingCoroutine = 1,  // timed bar, then a direct load
};

// A scene loader with a loading screen, a progress bar and a percentage
// label. Asynchronous mode: the bar shows the engine's load progress (0.9
// being the whole) each frame. Timed mode: `count` grows by `time` every
// physics step up to 100, then the scene loads at once. From 65 % on, each
// step asks for an interstitial. A loader loads once: count is never reset,
// and a second LoadScene while one runs is ignored.
class Loading final : public engine::ComponentOf<Loading> {
public:
    engine::Ref<engine::SceneObject> loadingScreen;
    engine::Ref<engine::Slider> sliderBar;
    engine::Ref<engine::Text> textPersen;
    ChooseLoading LoadingMode = ChooseLoading::LoadingScene;
    float time = 0.5f;
    float count = 0;

    static engine::Ref<Loading> instance;  // set at creation

    void LoadScene(int index);
    void LoadScene(const std::string& name);
    static void ShowAds();

    void VisitRefs(engine::RefVisitor& visit) override {
        visit(loadingScreen);
        visit(sliderBar);
        visit(textPersen);
    }

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    using Target = std::variant<int, std::string>;
    void Begin(Target target);
    engine::Routine LoadAsync(Target target);
    engine::Routine LoadTimed(Target target);
    void ShowScreen();
    void SetLabel(const std::string& text);
    bool loading_ = false;
};
