// Going to the background and quitting: when components get the chance to
// write what must outlive the process, and in which order.
#include <gtest/gtest.h>

#include "engine/core/EngineTestSupport_test.h"

namespace engine {
namespace {

using testing::Journal;
using testing::Recorder;

InputEvent AppEvent(InputEventType type) {
    InputEvent e;
    e.type = type;
    return e;
}

class AppEvents : public ::testing::Test {
protected:
    AppEvents() {
        engine.onQuitRequested.Add([this] { journal.push_back("quit requested"); });
        engine.onBackground.Add([this] { journal.push_back("background"); });
        engine.onEndOfFrame.Add([this] { journal.push_back("end of frame"); });
        // The runner's listener comes first, yet it must run after the components'.
        engine.onStateSaved.Add([this] { journal.push_back("store saved"); });
        engine.onSaveState.Add([this] { journal.push_back("state written"); });
        engine.scenes().RegisterScene(0, "s", [this](Scene& scene) {
            scene.CreateObject("o").AddComponent<Recorder>(&journal, "r");
        });
        engine.scenes().LoadScene(0);
        testing::RunFrame(engine, 0.001);
        journal.clear();
    }
    Journal journal;  // outlives the engine, whose objects write into it when it goes
    Engine engine;
};

TEST_F(AppEvents, BackgroundWritesStateAfterTheFramesOwnWork) {
    engine.BeginFrame(0.001, {AppEvent(InputEventType::Background)});
    engine.EndFrame();
    EXPECT_EQ(journal, (Journal{"background", "r.Update", "r.Late", "end of frame", "state written",
                                "store saved"}));
    journal.clear();
    testing::RunFrame(engine, 0.001);  // once per going to the background
    EXPECT_EQ(journal, (Journal{"r.Update", "r.Late", "end of frame"}));
}

TEST_F(AppEvents, QuitIsAnnouncedOnceHoweverOftenItIsAsked) {
    engine.BeginFrame(0.001, {AppEvent(InputEventType::Quit), AppEvent(InputEventType::Quit)});
    engine.EndFrame();
    engine.AnnounceQuit();  // the runner on its way out
    EXPECT_TRUE(engine.quitRequested());
    EXPECT_EQ(journal, (Journal{"quit requested", "r.Update", "r.Late", "end of frame"}));
}

}  // namespace
}  // namespace engine
