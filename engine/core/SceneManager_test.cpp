/*
 * Checks scene loading through a real Engine: when a swap happens, which notifications old and new
 * objects get, how async progress moves and how unknown scenes are refused. The fixture registers
 * two small scenes, whose builders add a Service and a Recorder that share one journal. The tests
 * load scenes, step frames, then compare the journal and the active scene.
 */
#include "engine/core/SceneManager.h"

#include <gtest/gtest.h>

#include "engine/core/EngineTestSupport_test.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

using testing::Journal;
using testing::Recorder;
using testing::RunFrame;

// The usual persistent service: keeps the first copy, destroys later ones.
class Service : public ComponentOf<Service> {
public:
    explicit Service(Journal* j) : journal(j) {}
    static inline Service* instance = nullptr;
    void OnCreate() override {
        if (instance && instance != this) {
            journal->push_back("duplicate destroys itself");
            Engine::Destroy(&owner());
            return;
        }
        instance = this;
        Engine::DontDestroyOnLoad(owner());
    }
    void OnStart() override { journal->push_back("service start"); }
    void OnDestroy() override {
        journal->push_back("service destroyed");
        // The duplicate is destroyed too, and must not clear the pointer to the survivor.
        if (instance == this) instance = nullptr;
    }
    Journal* journal;
};

class Scenes : public ::testing::Test {
protected:
    void SetUp() override {
        for (int index : {0, 1}) {
            const std::string name = index == 0 ? "Menu" : "Paint";
            engine.scenes().RegisterScene(index, name, [this, name](Scene& s) {
                s.CreateObject("Audio").AddComponent<Service>(&journal);
                s.CreateObject(name).AddComponent<Recorder>(&journal, name);
            });
        }
    }
    // instance is static and would otherwise carry a dangling pointer into the next test.
    void TearDown() override { Service::instance = nullptr; }
    // Declared before engine, so it is destroyed after it and components can still write to it
    // while the engine shuts down.
    Journal journal;
    Engine engine;
};

TEST_F(Scenes, SurvivorStaysAndTheDuplicateDestroysItself) {
    engine.scenes().LoadScene(0);
    RunFrame(engine);
    Service* first = Service::instance;
    ASSERT_NE(first, nullptr);
    engine.BeginFrame(0.02, {});
    engine.scenes().LoadScene(1);
    journal.clear();
    EXPECT_EQ(engine.scenes().activeSceneIndex(), 0);  // swaps at the end of the frame
    engine.EndFrame();

    // The old scene goes first. Audio is built before Paint, so the duplicate reports before
    // Paint.Create, but its destruction is deferred and comes last. The survivor adds no entry, as
    // it no longer belongs to the old scene.
    EXPECT_EQ(journal, (Journal{"Menu.Disable", "Menu.Destroy", "duplicate destroys itself",
                                "Paint.Create", "Paint.Enable", "service destroyed"}));
    EXPECT_EQ(Service::instance, first);
    EXPECT_EQ(engine.scenes().activeSceneIndex(), 1);
    EXPECT_EQ(engine.scenes().activeSceneName(), "Paint");
    EXPECT_EQ(Engine::FindObjectsOfType<Service>(), (std::vector<Service*>{first}));
    EXPECT_EQ(Engine::Find("Menu"), nullptr);
    journal.clear();
    RunFrame(engine);
    EXPECT_EQ(journal[0], "Paint.Start");  // the survivor is not started again
}

TEST_F(Scenes, AsyncLoadProgressHoldsUntilActivationIsAllowed) {
    engine.scenes().LoadScene(0);
    engine.BeginFrame(0.02, {});
    std::shared_ptr<AsyncOperation> op = engine.scenes().LoadSceneAsync(1);
    ASSERT_NE(op, nullptr);
    op->allowSceneActivation = false;
    int completions = 0;
    op->completed.Add([&] { ++completions; });
    EXPECT_FLOAT_EQ(op->progress(), 0.0f);
    // The load was requested inside this frame, so this end of frame already counts as its first
    // step.
    engine.EndFrame();

    // After each following end of frame.
    const float expected[] = {0.3f, 0.6f, 0.9f, 0.9f, 0.9f};
    EXPECT_FLOAT_EQ(op->progress(), expected[0]);
    // i = 1 is the second step (0.6) and i = 2 the third (0.9); after that the value holds,
    // because activation is refused.
    for (int i = 1; i < 5; ++i) {
        SCOPED_TRACE(i);
        RunFrame(engine);
        EXPECT_FLOAT_EQ(op->progress(), expected[i]);
        if (i >= 2) {
            EXPECT_EQ(op->progress() / 0.9f, 1.0f);  // a full bar, not 0.9999999
        }
        EXPECT_FALSE(op->isDone());
        EXPECT_EQ(engine.scenes().activeSceneIndex(), 0);
    }
    op->allowSceneActivation = true;
    // All three steps are done by now, so a single frame is enough for the swap.
    RunFrame(engine);
    EXPECT_TRUE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    EXPECT_EQ(engine.scenes().activeSceneIndex(), 1);
    EXPECT_EQ(completions, 1);
}

// Although no frame is open at the request, an async load still waits: two ends of frame bring
// steps_ to 2, and the third reaches 3 and swaps in the same call.
TEST_F(Scenes, AsyncLoadAllowedFromTheStartActivatesAtTheThirdEndOfFrame) {
    engine.scenes().LoadScene(0);
    auto op = engine.scenes().LoadSceneAsync(1);
    RunFrame(engine);
    RunFrame(engine);
    EXPECT_EQ(engine.scenes().activeSceneIndex(), 0);
    RunFrame(engine);
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(engine.scenes().activeSceneIndex(), 1);
}

TEST_F(Scenes, UnknownSceneLogsAnErrorAndChangesNothing) {
    engine.scenes().LoadScene(0);
    LogCapture log;
    Log::SetQuiet(true);
    engine.scenes().LoadScene(7);
    EXPECT_EQ(engine.scenes().LoadSceneAsync(-2), nullptr);
    engine.scenes().LoadScene("Nowhere");
    Log::SetQuiet(false);
    // Runs a frame so that a load queued by mistake would show in the checks below.
    RunFrame(engine);
    EXPECT_EQ(log.Messages(LogLevel::Error),
              (std::vector<std::string>{"Scene 7 is not registered", "Scene -2 is not registered",
                                        "Scene 'Nowhere' is not registered"}));
    EXPECT_EQ(engine.scenes().activeSceneIndex(), 0);
    EXPECT_NE(Engine::Find("Menu"), nullptr);
}

// No RunFrame is needed here: the name resolves to index 1 and, with no frame open, LoadScene
// swaps before it returns.
TEST_F(Scenes, LoadByNameSwapsAtOnceBeforeTheFirstFrame) {
    engine.scenes().LoadScene("Paint");
    EXPECT_EQ(engine.scenes().activeSceneIndex(), 1);
    EXPECT_NE(Engine::Find("Paint"), nullptr);
}

}  // namespace
}  // namespace engine
