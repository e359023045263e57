#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Slider.h"

// The pages' scene loader: shows the loading screen and fills the bar by
// `time` every physics step (the bar's range is set where the bar is made);
// from 65 % on each step asks for an interstitial, and once count reaches
// 100 the scene loads. A loader loads once; a second call while it runs is
// ignored.
class LoadingScene final : public engine::ComponentOf<LoadingScene> {
public:
    engine::Ref<engine::SceneObject> loadingScreen;
    engine::Ref<engine::Slider> sliderBar;
    float time = 1;
    float count = 0;

    static engine::Ref<LoadingScene> instance;  // set at creation

    void LoadScene(int index);
    static void ShowAds();

    // Loads a scene through the scene's loader; with none in the scene it
    // warns and loads the scene directly, so a tap is never lost.
    static void Load(int index);

    void VisitRefs(engine::RefVisitor& visit) override {
        visit(loadingScreen);
        visit(sliderBar);
    }

protected:
    void OnCreate() override;

private:
    engine::Routine LoadTimed(int index);
    bool loading_ = false;
};
