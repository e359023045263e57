#include "app/shared/Loading.h"

#include <gtest/gtest.h>

#include "app/shared/LoaderAds.h"
#include "app/shared/LoadingScene.h"
#include "engine/core/EngineTestSupport_test.h"
#include "engine/core/Log.h"

namespace engine::testing {
namespace {

constexpr int kNext = 1;

// An engine whose fixed step (0.02 s) comes once per frame of 0.02 s, a
// scene to go to, a loading screen with its bar and label, and counters of
// the ad calls.
class LoaderTest : public ::testing::Test {
protected:
    LoaderTest() {
        engine.scenes().RegisterScene(0, "Start", [](Scene&) {});
        engine.scenes().RegisterScene(kNext, "Next", [](Scene&) {});
        engine.scenes().LoadScene(0);
        screen = &Engine::CreateObject("Loading Screen");
        screen->SetActive(false);
        SceneObject& barObject = Engine::CreateObject("Bar");
        bar = &barObject.AddComponent<Slider>();
        label = &Engine::CreateObject("Label").AddComponent<Text>();
        banner = LoaderAds::bannerDestroyed().Add([this] { ++banners; });
        interstitial = LoaderAds::interstitialRequested().Add([this] { ++interstitials; });
    }
    ~LoaderTest() override {
        LoaderAds::bannerDestroyed().Remove(banner);
        LoaderAds::interstitialRequested().Remove(interstitial);
    }
    Loading& MakeLoading(ChooseLoading mode, float time) {
        auto& loading = Engine::CreateObject("Loader").AddComponent<Loading>();
        loading.loadingScreen = screen;
        loading.sliderBar = bar;
        loading.textPersen = label;
        loading.LoadingMode = mode;
        loading.time = time;
        RunFrame(engine);  // started: the bar's range is set
        return loading;
    }
    bool Loaded() { return engine.scenes().activeSceneIndex() == kNext; }

    Engine engine;
    SceneObject* screen = nullptr;
    Slider* bar = nullptr;
    Text* label = nullptr;
    int banners = 0, interstitials = 0;
    Event<>::Handle banner = 0, interstitial = 0;
};

// What the timed bar shows after a step (the first step runs in the call).
struct Step {
    int step;
    std::string label;
    int interstitials = -1;  // requests so far; -1: not checked
};

class TimedLoading : public LoaderTest {
protected:
    // Steps the loader to lastStep checking the steps listed, then checks that
    // the scene loads on the step after lastStep.
    void Check(float time, const std::vector<Step>& checks, int lastStep) {
        Loading& loading = MakeLoading(ChooseLoading::LoadingCoroutine, time);
        EXPECT_EQ(bar->maxValue, 100);
        loading.LoadScene(kNext);
        EXPECT_TRUE(screen->activeSelf());
        size_t next = 0;
        for (int step = 1; step <= lastStep; ++step) {
            if (step > 1) RunFrame(engine);
            if (next < checks.size() && checks[next].step == step) {
                const Step& s = checks[next++];
                EXPECT_EQ(label->text, s.label) << "step " << step;
                if (s.interstitials >= 0) {
                    EXPECT_EQ(interstitials, s.interstitials) << "step " << step;
                }
            }
            ASSERT_FALSE(Loaded()) << "step " << step;
        }
        EXPECT_EQ(next, checks.size());
        EXPECT_FLOAT_EQ(bar->value(), 100);
        lastCount = loading.count;
        RunFrame(engine);
        EXPECT_TRUE(Loaded());
    }
    float lastCount = 0;
};

TEST_F(TimedLoading, HalfAStepReadsOnePercentAfterTwoStepsAndAsksForAdsFrom130) {
    Check(0.5f,
          {{1, "0%", 0},
           {2, "1%", 0},
           {129, "64%", 0},
           {130, "65%", 1},
           {131, "65%", 2},
           {200, "100%", 71}},
          200);
}

TEST_F(TimedLoading, StepsThatDoNotDivideAHundredShowWholePercentsAndStopFull) {
    Check(0.3f, {{4, "1%"}, {333, "99%"}, {334, "100%"}}, 334);
    EXPECT_NEAR(lastCount, 100.2f, 0.01f);
}

TEST_F(LoaderTest, AsyncModeFollowsTheEngineProgressEachFrame) {
    Loading& loading = MakeLoading(ChooseLoading::LoadingScene, 0.5f);
    EXPECT_EQ(bar->maxValue, 1);
    loading.LoadScene("Next");
    EXPECT_TRUE(screen->activeSelf());
    // What each frame shows, read after the updates (before it would be drawn).
    std::vector<std::string> labels{label->text};
    std::vector<int> requests{interstitials};
    Journal unused;
    Engine::CreateObject("Probe").AddComponent<Recorder>(&unused, "probe").actions["Late"] =
        [&](Recorder&) {
            labels.push_back(label->text);
            requests.push_back(interstitials);
        };
    for (int frame = 0; frame < 10 && !Loaded(); ++frame) RunFrame(engine);
    EXPECT_TRUE(Loaded());
    // At the call, then frames seeing engine progress 0, 0.3, 0.6, 0.9: the
    // ads start past 0.585 and the scene swaps after the full bar was shown.
    EXPECT_EQ(labels, (std::vector<std::string>{"0%", "0%", "33.33333%", "66.66666%", "100%"}));
    EXPECT_EQ(requests, (std::vector<int>{0, 0, 0, 1, 2}));
}

TEST_F(LoaderTest, LoadRemovesTheBannerAtOnceAndASecondCallIsIgnored) {
    Loading& loading = MakeLoading(ChooseLoading::LoadingCoroutine, 0.5f);
    loading.LoadScene(kNext);
    EXPECT_EQ(banners, 1);
    loading.LoadScene(kNext);
    EXPECT_EQ(banners, 1);
    RunFrame(engine);
    EXPECT_FLOAT_EQ(loading.count, 1.0f);  // one routine: 0.5 per step
}

TEST_F(LoaderTest, LoadingSceneFillsItsBarPerPhysicsStepAndAsksForAdsFrom65) {
    auto& loader = Engine::CreateObject("Loader").AddComponent<LoadingScene>();
    loader.loadingScreen = screen;
    loader.sliderBar = bar;
    bar->maxValue = 100;
    loader.time = 0.5f;
    RunFrame(engine);
    LoadingScene::Load(kNext);
    EXPECT_EQ(banners, 1);
    EXPECT_TRUE(screen->activeSelf());
    std::vector<float> values{bar->value()};
    int firstAd = 0;
    for (int step = 2; step <= 200; ++step) {
        RunFrame(engine);
        values.push_back(bar->value());
        if (interstitials && !firstAd) firstAd = step;
        ASSERT_FALSE(Loaded()) << step;
    }
    for (size_t i = 0; i < values.size(); ++i) EXPECT_FLOAT_EQ(values[i], 0.5f * float(i + 1));
    EXPECT_EQ(firstAd, 130);
    EXPECT_EQ(interstitials, 71);
    RunFrame(engine);
    EXPECT_TRUE(Loaded());
}

TEST_F(LoaderTest, LoadWithoutALoaderWarnsAndLoadsDirectly) {
    LogCapture log;
    LoadingScene::Load(kNext);
    EXPECT_EQ(
        log.Messages(LogLevel::Warning),
        (std::vector<std::string>{"No loading screen in this scene; loading scene 1 directly"}));
    EXPECT_TRUE(Loaded());  // outside a frame the swap is at once
    EXPECT_EQ(banners, 0);
}

}  // namespace
}  // namespace engine::testing
