/*
 * Compares the exact sequence of component notifications with a written journal for a table of
 * scenes. A case builds a scene of recorders, which append their label and the notification name,
 * and then drives frames or changes objects; actions attached to a recorder make the change from
 * inside a notification. The cases cover activation, late additions, disabling and destruction at
 * different moments. A separate test covers what is sent when the engine itself goes away.
 */
#include "engine/core/Lifecycle.h"

#include <gtest/gtest.h>

#include "engine/core/EngineTestSupport_test.h"

namespace engine {
namespace {

using testing::Journal;
using testing::Recorder;
using testing::RunFrame;

// Each case builds scene 0, loads it before the first frame and runs frames of
// 0.02 s (exactly one fixed step each). The journal lists every notification.
struct LifecycleCase {
    const char* name;
    // Adds the objects and recorders; actions set here run later, inside the notifications.
    std::function<void(Scene&, Journal&)> build;
    std::function<void(Engine&)> act;  // after the scene is loaded
    // Compared as a whole, so an extra, missing or reordered notification fails the case.
    Journal expected;
};

TEST(Lifecycle, NotificationOrder) {
    const std::vector<LifecycleCase> cases = {
        {"active parent and child: create and enable at load, start before the first step",
         [](Scene& s, Journal& j) {
             SceneObject& a = s.CreateObject("A");
             a.AddComponent<Recorder>(&j, "A");
             s.CreateObject("B", &a).AddComponent<Recorder>(&j, "B");
         },
         [](Engine& e) { RunFrame(e); },
         {"A.Create", "A.Enable", "B.Create", "B.Enable", "A.Start", "B.Start", "A.Fixed",
          "B.Fixed", "A.Update", "B.Update", "A.Late", "B.Late"}},
        {"inactive object: nothing until activated, then its active child too",
         [](Scene& s, Journal& j) {
             SceneObject& a = s.CreateObject("A");
             a.AddComponent<Recorder>(&j, "A");
             s.CreateObject("B", &a).AddComponent<Recorder>(&j, "B");
             // Switches off only A's own flag. B keeps its flag on and is inactive just through
             // its parent, so activating A brings B along.
             a.SetActive(false);
         },
         [](Engine& e) {
             // Adds nothing to the journal; the expected lines all come from the activation and
             // the second frame.
             RunFrame(e);
             Engine::Find("B");  // inactive: not found, and no notification
             e.scenes().activeScene().roots()[0]->SetActive(true);
             RunFrame(e);
         },
         {"A.Create", "A.Enable", "B.Create", "B.Enable", "A.Start", "B.Start", "A.Fixed",
          "B.Fixed", "A.Update", "B.Update", "A.Late", "B.Late"}},
        {"disabled component: created, enabled and started only when enabled",
         [](Scene& s, Journal& j) {
             // OnCreate does not depend on the enabled flag, so A.Create comes without waiting for
             // SetEnabled(true); A.Enable and A.Start do wait for it.
             s.CreateObject("A").AddComponent<Recorder>(&j, "A").SetEnabled(false);
         },
         [](Engine& e) {
             RunFrame(e);
             e.scenes().activeScene().roots()[0]->GetComponent<Recorder>()->SetEnabled(true);
             RunFrame(e);
         },
         {"A.Create", "A.Enable", "A.Start", "A.Fixed", "A.Update", "A.Late"}},
        {"component added during update: created at once, started the next frame",
         [](Scene& s, Journal& j) {
             auto& a = s.CreateObject("A").AddComponent<Recorder>(&j, "A");
             a.actions["Update"] = [&j](Recorder& r) {
                 // The guard limits the addition to the first frame; without it the second update
                 // would add another C. C misses the first late update because it has not started,
                 // and gets C.Start at the next frame.
                 if (Time::frameCount() == 1) r.owner().AddComponent<Recorder>(&j, "C");
             };
         },
         [](Engine& e) {
             RunFrame(e);
             RunFrame(e);
         },
         {"A.Create", "A.Enable", "A.Start", "A.Fixed", "A.Update", "C.Create", "C.Enable",
          "A.Late", "C.Start", "A.Fixed", "C.Fixed", "A.Update", "C.Update", "A.Late", "C.Late"}},
        {"sibling destroyed mid-frame: no more calls, notified at the end of the frame",
         [](Scene& s, Journal& j) {
             auto& a = s.CreateObject("A").AddComponent<Recorder>(&j, "A");
             s.CreateObject("B").AddComponent<Recorder>(&j, "B");
             a.actions["Update"] = [&j](Recorder&) {
                 // In the second frame Find returns null, so the ref is empty and Destroy is
                 // called with nothing to destroy.
                 Ref<SceneObject> b = Engine::Find("B");
                 Engine::Destroy(b);
                 // Read after Destroy: in the first frame the object is only marked, so the ref
                 // still holds it.
                 j.push_back(b ? "B still present" : "B gone");
             };
             a.actions["Late"] = [&j](Recorder&) {
                 // A marked object can still be found by name until the frame ends, which gives "B
                 // found" in the first frame and "B not found" in the second.
                 j.push_back(Engine::Find("B") ? "B found" : "B not found");
             };
         },
         [](Engine& e) {
             RunFrame(e);
             RunFrame(e);
         },
         {"A.Create", "A.Enable", "B.Create", "B.Enable", "A.Start", "B.Start", "A.Fixed",
          "B.Fixed", "A.Update", "B still present", "A.Late", "B found", "B.Disable",
          "B.Destroy", "A.Fixed", "A.Update", "B gone", "A.Late", "B not found"}},
        {"parent destroyed before the first frame: children go with it, never started",
         [](Scene& s, Journal& j) {
             SceneObject& p = s.CreateObject("P");
             p.AddComponent<Recorder>(&j, "P");
             s.CreateObject("C", &p).AddComponent<Recorder>(&j, "C");
         },
         [](Engine& e) {
             // P and C were created and enabled by the load, so both get Disable and Destroy, but
             // the mark keeps them out of the Start phase.
             Engine::Destroy(Engine::Find("P"));
             RunFrame(e);
             // A second frame shows that the destroy notifications are not sent again.
             RunFrame(e);
         },
         {"P.Create", "P.Enable", "C.Create", "C.Enable", "P.Disable", "P.Destroy", "C.Disable",
          "C.Destroy"}},
        {"component destroying itself in update: no late update, the object stays",
         [](Scene& s, Journal& j) {
             auto& a = s.CreateObject("A").AddComponent<Recorder>(&j, "A");
             // Destroys the component, not its owner, which is why the object can still be found
             // afterwards.
             a.actions["Update"] = [](Recorder& r) { Engine::Destroy(&r); };
         },
         [](Engine& e) {
             RunFrame(e);
             RunFrame(e);
             EXPECT_NE(Engine::Find("A"), nullptr);
             EXPECT_EQ(Engine::Find("A")->GetComponent<Recorder>(), nullptr);
         },
         {"A.Create", "A.Enable", "A.Start", "A.Fixed", "A.Update", "A.Disable", "A.Destroy"}},
        {"component disabled in update: disabled at once, no late update",
         [](Scene& s, Journal& j) {
             auto& a = s.CreateObject("A").AddComponent<Recorder>(&j, "A");
             // A.Disable is written while OnUpdate is still running. The second frame adds
             // nothing, since a disabled component is in no phase.
             a.actions["Update"] = [](Recorder& r) { r.SetEnabled(false); };
         },
         [](Engine& e) {
             RunFrame(e);
             RunFrame(e);
         },
         {"A.Create", "A.Enable", "A.Start", "A.Fixed", "A.Update", "A.Disable"}},
        {"parent deactivated in its update: children disabled before their update",
         [](Scene& s, Journal& j) {
             SceneObject& p = s.CreateObject("P");
             auto& r = p.AddComponent<Recorder>(&j, "P");
             s.CreateObject("C", &p).AddComponent<Recorder>(&j, "C");
             // Deactivation walks the subtree at once, so C is disabled before its turn in the
             // same update phase and is passed over.
             r.actions["Update"] = [](Recorder& self) { self.owner().SetActive(false); };
         },
         [](Engine& e) { RunFrame(e); },
         {"P.Create", "P.Enable", "C.Create", "C.Enable", "P.Start", "C.Start", "P.Fixed",
          "C.Fixed", "P.Update", "P.Disable", "C.Disable"}},
        {"object destroyed in OnCreate: no enable or start, destroyed at the end of the frame",
         [](Scene& s, Journal& j) {
             auto& a = s.CreateObject("A").AddComponent<Recorder>(&j, "A");
             // Leaves A created but never enabled: OnEnable is held back by the mark, so there is
             // no A.Disable at the end, only A.Destroy.
             a.actions["Create"] = [](Recorder& r) { Engine::Destroy(&r.owner()); };
         },
         [](Engine& e) { RunFrame(e); },
         {"A.Create", "A.Destroy"}},
    };
    for (const LifecycleCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared before the engine so that it outlives it: recorders still present at shutdown
        // write into it.
        Journal journal;
        Engine engine;
        engine.scenes().RegisterScene(0, "Main", [&](Scene& s) { c.build(s, journal); });
        // The scene must be built when this returns, as some cases look up its objects before
        // running a frame.
        engine.scenes().LoadScene(0);
        c.act(engine);
        // Checked while the engine is still alive, so shutdown notifications are not part of the
        // expected lists.
        EXPECT_EQ(journal, c.expected);
    }
}

TEST(Lifecycle, ShutdownDisablesAndDestroysEverything) {
    Journal journal;
    {
        // The inner block ends the engine's life before the journal is checked.
        Engine engine;
        SceneObject& a = Engine::CreateObject("A");
        a.AddComponent<Recorder>(&journal, "A");
        // S is kept apart from the scene's own objects, to show that shutdown reaches both kinds.
        Engine::DontDestroyOnLoad(Engine::CreateObject("S"));
        Engine::Find("S")->AddComponent<Recorder>(&journal, "S");
        RunFrame(engine);
        // Drops the lines from creation and the frame, leaving only those written by the shutdown.
        journal.clear();
    }
    EXPECT_EQ(journal, (Journal{"A.Disable", "A.Destroy", "S.Disable", "S.Destroy"}));
}

}  // namespace
}  // namespace engine
