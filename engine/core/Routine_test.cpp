/*
 * Runs routines inside a real engine and reads the results from a journal of text lines. One table
 * checks the frame and phase in which each awaitable resumes, and another checks the ways a
 * routine can be stopped. The remaining tests cover a routine that destroys its own owner, a start
 * that is refused, and delayed or repeated calls. Order in the journal is the main evidence, so
 * components and routines write to the same one.
 */
#include "engine/core/Routine.h"

#include <gtest/gtest.h>

#include "engine/core/EngineTestSupport_test.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

using testing::Journal;
using testing::Recorder;
using testing::RunFrame;

// Frames of 0.25 s: twelve fixed steps each. The probe writes "<frame> <phase>"
// for its own calls; a routine started in its first OnUpdate writes
// "<frame> resumed", so the entry before that line names the phase.
class Probe : public ComponentOf<Probe> {
public:
    explicit Probe(Journal* j) : journal(j) {}
    void OnFixedStep() override { Note("Fixed"); }
    void OnUpdate() override {
        // Noted before the callback, so a routine that goes on at once inside it still finds "1
        // Update" as the line before its own.
        Note("Update");
        if (onUpdate) onUpdate(*this);
    }
    void OnLateUpdate() override { Note("Late"); }
    void Note(const char* what) {
        journal->push_back(std::to_string(Time::frameCount()) + " " + what);
    }
    Journal* journal;
    std::function<void(Probe&)> onUpdate;
};

// Started in frame 1, it resumes in frames 2 and 3 and writes its line in frame 3, just before the
// awaiting routine goes on.
Routine Inner(Probe* p) {
    co_await WaitForNextFrame{};
    co_await WaitForNextFrame{};
    p->Note("inner done");
}

struct AwaitCase {
    const char* name;
    std::function<Routine(Probe*, Completion)> routine;
    double timeScale;
    std::function<void(Probe&, Completion&)> everyUpdate;  // may complete the completion
    int expectedFrame;
    const char* expectedAfter;
};

// Takes the awaitable by value so that it lives in the coroutine frame for the whole wait; a
// nested Routine is moved in the same way.
Routine Await(Probe* p, auto awaitable) {
    co_await awaitable;
    p->Note("resumed");
}

// Each case gets a fresh engine, starts one routine in the first update and looks up its "resumed"
// line. The frame number in that line gives the frame, and the entry before it gives the phase.
TEST(Routine, AwaitablesResumeAtTheirFrameAndPhase) {
    auto none = [](Probe&, Completion&) {};
    const std::vector<AwaitCase> cases = {
        {"end of frame: same frame, after late update",
         [](Probe* p, Completion) { return Await(p, WaitForEndOfFrame{}); }, 1, none, 1,
         "1 Late"},
        {"next frame: after the next frame's updates",
         [](Probe* p, Completion) { return Await(p, WaitForNextFrame{}); }, 1, none, 2,
         "2 Update"},
        {"fixed step: after the first fixed step of the next frame",
         [](Probe* p, Completion) { return Await(p, WaitForFixedStep{}); }, 1, none, 2,
         "2 Fixed"},
        {"0.5 s scaled at scale 1: time 0.25 + 0.5 is reached in frame 3",
         [](Probe* p, Completion) { return Await(p, WaitForSeconds{0.5}); }, 1, none, 3,
         "3 Update"},
        {"0.5 s scaled at scale 0.5: 0.125 per frame, 0.625 is reached in frame 5",
         [](Probe* p, Completion) { return Await(p, WaitForSeconds{0.5}); }, 0.5, none, 5,
         "5 Update"},
        {"0.5 s real time at scale 0.5: frame 3",
         [](Probe* p, Completion) { return Await(p, WaitForSecondsRealtime{0.5}); }, 0.5, none,
         3, "3 Update"},
        {"until frame 3: checked after each frame's updates",
         [](Probe* p, Completion) {
             return Await(p, WaitUntil{[] { return Time::frameCount() >= 3; }});
         },
         1, none, 3, "3 Update"},
        {"until, already true: goes on at once",
         [](Probe* p, Completion) { return Await(p, WaitUntil{[] { return true; }}); }, 1, none,
         1, "1 Update"},
        {"completion completed in frame 3's update",
         [](Probe* p, Completion c) { return Await(p, c); }, 1,
         [](Probe&, Completion& c) {
             // Set during OnUpdate, and the update-phase resume comes after the updates, so the
             // routine goes on in this same frame.
             if (Time::frameCount() == 3) c.Complete();
         },
         3, "3 Update"},
        {"nested routine waiting two frames",
         [](Probe* p, Completion) { return Await(p, Inner(p)); }, 1, none, 3, "3 inner done"},
    };
    for (const AwaitCase& c : cases) {
        SCOPED_TRACE(c.name);
        Journal journal;
        Engine engine;
        engine.clock().SetTimeScale(c.timeScale);
        Completion completion;
        Probe& probe = Engine::CreateObject("Probe").AddComponent<Probe>(&journal);
        probe.onUpdate = [&](Probe& p) {
            // The completion is passed by value, but copies share one state, so completing the
            // test's own object wakes the routine.
            if (Time::frameCount() == 1) p.StartRoutine(c.routine(&p, completion));
            c.everyUpdate(p, completion);
        };
        // The latest case resumes in frame 5, so six frames reach them all. Steps of 0.25, and of
        // 0.125 at half scale, are exact in binary, so the times meet their targets without
        // rounding.
        for (int i = 0; i < 6; ++i) RunFrame(engine, 0.25);
        auto it = std::find(journal.begin(), journal.end(),
                            std::to_string(c.expectedFrame) + " resumed");
        ASSERT_NE(it, journal.end());
        // Guards the step back to the previous entry below.
        ASSERT_NE(it, journal.begin());
        EXPECT_EQ(*(it - 1), c.expectedAfter);
        // A routine must go on once only; a second resume in a later frame would show up here.
        EXPECT_EQ(std::count_if(journal.begin(), journal.end(),
                                [](const std::string& s) { return s.ends_with("resumed"); }),
                  1);
    }
}

// A routine that writes each frame and holds heap memory in its frame, so that a
// frame that is not freed shows as a leak.
Routine Ticker(Recorder* r) {
    std::vector<std::string> held(3, "held in the coroutine frame");
    // Has no end of its own, so it goes away only by being stopped.
    for (;;) {
        r->Write("tick " + std::to_string(Time::frameCount()));
        co_await WaitForNextFrame{};
    }
}

struct StopCase {
    const char* name;
    std::function<void(Recorder&, RoutineHandle&)> stop;  // in frame 2, before the routines
};

// Each case stops a ticking routine from its owner's update in frame 2, then checks that the
// handle reads as ended and that no later tick was written.
TEST(Routine, StopsWithItsOwner) {
    const std::vector<StopCase> cases = {
        {"component disabled", [](Recorder& r, RoutineHandle&) { r.SetEnabled(false); }},
        {"object deactivated", [](Recorder& r, RoutineHandle&) { r.owner().SetActive(false); }},
        {"parent deactivated",
         [](Recorder& r, RoutineHandle&) { r.owner().parent()->SetActive(false); }},
        {"component destroyed", [](Recorder& r, RoutineHandle&) { Engine::Destroy(&r); }},
        {"object destroyed", [](Recorder& r, RoutineHandle&) { Engine::Destroy(&r.owner()); }},
        {"stopped by handle", [](Recorder& r, RoutineHandle& h) { r.StopRoutine(h); }},
        {"all stopped", [](Recorder& r, RoutineHandle&) { r.StopAllRoutines(); }},
    };
    for (const StopCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared before the engine so that it outlives it, since the recorder also writes when
        // it is disabled or destroyed.
        Journal journal;
        Engine engine;
        SceneObject& parent = Engine::CreateObject("Parent");
        Recorder& r = Engine::CreateObject("R", &parent).AddComponent<Recorder>(&journal, "R");
        // The first step runs inside this call, before any frame, which is where "tick 0" comes
        // from.
        RoutineHandle handle = r.StartRoutine(Ticker(&r));
        r.actions["Update"] = [&](Recorder& self) {
            // Updates run before waiting routines resume, so a stop here must already prevent
            // "tick 2".
            if (Time::frameCount() == 2) c.stop(self, handle);
        };
        for (int i = 0; i < 3; ++i) RunFrame(engine);
        EXPECT_FALSE(handle.IsRunning());
        EXPECT_EQ(std::count(journal.begin(), journal.end(), "R.tick 0"), 1);
        EXPECT_EQ(std::count(journal.begin(), journal.end(), "R.tick 2"), 0);
        EXPECT_EQ(std::count(journal.begin(), journal.end(), "R.tick 3"), 0);
    }
}

Routine DestroysItsOwner(Recorder* r) {
    std::string held = "held across the destroy";
    // The routine is still running here, so its coroutine frame has to survive the call; the next
    // line reads a local from that frame and also uses the recorder.
    Engine::Destroy(&r->owner());
    r->Write(held);
    co_await WaitForNextFrame{};
    r->Write("never");
}

// The first step runs inside StartRoutine, so the held text comes before Disable and Destroy in
// the journal. Comparing the whole journal also proves that "never" was not written.
TEST(Routine, RoutineThatDestroysItsOwnerEndsSafely) {
    Journal journal;
    Engine engine;
    Recorder& r = Engine::CreateObject("R").AddComponent<Recorder>(&journal, "R");
    Ref<Recorder> ref(r);
    r.StartRoutine(DestroysItsOwner(&r));
    RunFrame(engine);
    RunFrame(engine);
    // The Ref reads as absent, which shows that the component was really freed and not just marked
    // as destroyed.
    EXPECT_FALSE(ref);
    EXPECT_EQ(journal, (Journal{"R.Create", "R.Enable", "R.held across the destroy", "R.Disable",
                                "R.Destroy"}));
}

TEST(Routine, StartOnInactiveComponentIsRefused) {
    Journal journal;
    Engine engine;
    SceneObject& o = Engine::CreateObject("Off");
    Recorder& r = o.AddComponent<Recorder>(&journal, "R");
    o.SetActive(false);
    LogCapture log;
    // Keeps the expected message off stderr while the capture still records it. The flag is
    // process-wide, so it is turned off again after the call.
    Log::SetQuiet(true);
    RoutineHandle h = r.StartRoutine(Ticker(&r));
    Log::SetQuiet(false);
    EXPECT_FALSE(h.IsRunning());
    EXPECT_EQ(log.Messages(),
              (std::vector<std::string>{"A routine cannot start on an inactive or disabled component"}));
    // The message is about the scene object that holds the component, not the component itself.
    EXPECT_EQ(log.Entries()[0].context, &o);
}

TEST(Routine, InvokeAndInvokeRepeatingFollowScaledTime) {
    Journal journal;
    Engine engine;
    Recorder& r = Engine::CreateObject("R").AddComponent<Recorder>(&journal, "R");
    // The callbacks hold these by reference, so they must stay alive while the engine can still
    // run them.
    std::vector<int64_t> once, repeated;
    // Started before frame 1 at time 0; frames of 0.25 s.
    r.Invoke([&] { once.push_back(Time::frameCount()); }, 0.5f);
    // The first number is the delay before the first call and the second is the gap between calls:
    // 0.25, then 0.75, then 1.25.
    r.InvokeRepeating([&] { repeated.push_back(Time::frameCount()); }, 0.25f, 0.5f);
    EXPECT_TRUE(r.IsInvoking());
    for (int i = 0; i < 5; ++i) RunFrame(engine, 0.25);
    r.CancelInvoke();
    EXPECT_FALSE(r.IsInvoking());
    // Runs on to time 2.25, past the next call due at 1.75, so a repeat that survived the cancel
    // would add frame 7.
    for (int i = 0; i < 4; ++i) RunFrame(engine, 0.25);
    EXPECT_EQ(once, (std::vector<int64_t>{2}));          // time 0.5
    EXPECT_EQ(repeated, (std::vector<int64_t>{1, 3, 5}));  // times 0.25, 0.75, 1.25
}

}  // namespace
}  // namespace engine
