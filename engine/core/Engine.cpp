/*
 * Runs each frame in two halves and keeps the pointer to the current engine that the static
 * functions use. BeginFrame advances clock and input, raises app events and runs the component
 * phases with routines in between. EndFrame does what had to wait: end-of-frame routines,
 * destroys, a pending scene load and a due save. Destroy only marks and queues its target;
 * ProcessDestroys notifies and frees it.
 */
#include "engine/core/Engine.h"

#include <cstdio>
#include <cstdlib>

#include "engine/core/Log.h"

namespace engine {
namespace {
Engine* current = nullptr;
constexpr int kMaxDestroyRounds = 16;
}  // namespace

// Remembers the engine that was current, so that the destructor can hand the role back to it.
Engine::Engine() : previous_(current) {
    current = this;
    Log::SetContextNamer([](const SceneObject* o) { return o->name(); });
}

Engine::~Engine() {
    routines_.Clear();
    scenes_.UnloadAll();
    // Cleared again because callbacks run by the unloading may have started new routines. This
    // engine stays current until after that, so they can still reach it.
    routines_.Clear();
    pendingObjects_.clear();
    pendingComponents_.clear();
    if (current == this) current = previous_;
    if (!current) Log::SetContextNamer(nullptr);
}

Engine& Engine::Current() {
    if (!current) {
        std::fprintf(stderr, "engine: no engine is running\n");
        std::abort();
    }
    return *current;
}

bool Engine::HasCurrent() {
    return current != nullptr;
}

void Engine::BeginFrame(double realDeltaSeconds, const std::vector<InputEvent>& events) {
    using Phase = Lifecycle::Phase;
    inFrame_ = true;
    clock_.BeginFrame(realDeltaSeconds);
    input_.BeginFrame(events);
    RaiseAppEvents();
    RunPhase(Phase::Start);
    while (clock_.NextFixedStep()) {
        RunPhase(Phase::FixedStep);
        routines_.ResumeFixedStep();
    }
    clock_.EndFixedSteps();
    // Run a second time to start components that appeared during the fixed steps before their
    // first update.
    RunPhase(Phase::Start);
    RunPhase(Phase::Update);
    routines_.ResumeUpdatePhase();
    RunPhase(Phase::LateUpdate);
}

void Engine::EndFrame() {
    routines_.ResumeEndOfFrame();
    ProcessDestroys();
    // Whatever the load queued for destruction goes in the same frame, before onEndOfFrame.
    if (scenes_.ProcessPendingLoad()) ProcessDestroys();
    onEndOfFrame.Invoke();
    if (saveStateDue_) {
        saveStateDue_ = false;
        SaveState();
    }
    inFrame_ = false;
}

void Engine::SaveState() {
    onSaveState.Invoke();
    onStateSaved.Invoke();
}

void Engine::AnnounceQuit() {
    quitRequested_ = true;
    // RequestQuit sets quitRequested_ without raising the event, so a separate flag tells whether
    // it was announced. It is set before the call, which keeps a listener that calls AnnounceQuit
    // from recursing.
    if (quitAnnounced_) return;
    quitAnnounced_ = true;
    onQuitRequested.Invoke();
}

void Engine::RaiseAppEvents() {
    for (InputEventType type : input_.appEvents()) {
        switch (type) {
            case InputEventType::Quit:
                AnnounceQuit();
                break;
            case InputEventType::Background:
                onBackground.Invoke();
                // Only noted here; EndFrame saves once, even after two such events in a frame.
                saveStateDue_ = true;
                break;
            case InputEventType::Foreground:
                onForeground.Invoke();
                break;
            default:
                break;
        }
    }
}

std::vector<SceneObject*> Engine::AllRoots() {
    std::vector<SceneObject*> roots;
    for (Scene* scene : {&scenes_.activeScene(), &scenes_.persistentScene()})
        for (const auto& root : scene->roots()) roots.push_back(root.get());
    return roots;
}

void Engine::RunPhase(Lifecycle::Phase phase) {
    // Collected from all roots before any callback runs, so callbacks can add objects without
    // disturbing the walk.
    std::vector<Component*> components;
    for (SceneObject* root : AllRoots()) Lifecycle::Collect(*root, phase, components);
    Lifecycle::Run(components, phase);
}

void Engine::ProcessDestroys() {
    for (int round = 0; !pendingObjects_.empty() || !pendingComponents_.empty(); ++round) {
        if (round == kMaxDestroyRounds) {
            Log::Error("Objects kept being destroyed while destroying; the rest waits a frame");
            return;
        }
        // Notify everything of this round before freeing any of it, so that
        // OnDestroy can still read the others.
        auto objects = std::move(pendingObjects_);
        auto components = std::move(pendingComponents_);
        // Callbacks below may call Destroy again. Those targets land in these emptied lists and
        // are handled in the next round, not in the vectors being walked.
        pendingObjects_.clear();
        pendingComponents_.clear();
        for (auto& c : components)
            if (c) Lifecycle::NotifyDestroyed(*c);
        for (auto& o : objects)
            if (o) Lifecycle::NotifySubtreeDestroyed(*o);
        // Components go before objects, while their owners still exist to be searched.
        for (auto& c : components) {
            if (!c) continue;
            auto& list = c->owner().components_;
            std::erase_if(list, [&](const auto& p) { return p.get() == c.get(); });
        }
        for (auto& o : objects)
            if (o) o->Detach();  // the returned owner frees it here
    }
}

SceneObject& Engine::CreateObject(std::string name, SceneObject* parent) {
    Scene* scene = parent ? parent->scene() : nullptr;
    if (!scene) scene = &Current().scenes_.activeScene();
    return scene->CreateObject(std::move(name), parent);
}

// Visits the objects active in hierarchy, depth first in child order, until
// visit returns true; returns the object it stopped at.
SceneObject* Engine::VisitActive(const std::function<bool(SceneObject&)>& visit) {
    std::vector<SceneObject*> stack;
    for (SceneObject* root : Current().AllRoots()) {
        stack.push_back(root);
        while (!stack.empty()) {
            SceneObject* o = stack.back();
            stack.pop_back();
            // Skipping an object also skips its subtree, since its children are never pushed. That
            // is why activeSelf is enough here.
            if (!o->activeSelf()) continue;
            if (visit(*o)) return o;
            // Pushed last to first so that the first child is popped next: children A, B, C go on
            // as C, B, A, and A's subtree is finished before B.
            for (size_t i = o->childCount(); i-- > 0;) stack.push_back(&o->child(i));
        }
    }
    return nullptr;
}

SceneObject* Engine::Find(std::string_view name) {
    return VisitActive([&](SceneObject& o) { return o.name() == name; });
}

std::vector<SceneObject*> Engine::FindObjectsWithTag(std::string_view tag) {
    std::vector<SceneObject*> out;
    VisitActive([&](SceneObject& o) {
        if (o.CompareTag(tag)) out.push_back(&o);
        return false;
    });
    return out;
}

SceneObject* Engine::FindWithTag(std::string_view tag) {
    return VisitActive([&](SceneObject& o) { return o.CompareTag(tag); });
}
void Engine::Destroy(SceneObject* object) {
    if (!object || object->IsDestroying()) return;
    Lifecycle::MarkDestroying(*object);
    Current().pendingObjects_.push_back(Ref<SceneObject>(object));
}

void Engine::Destroy(Component* component) {
    // Also true when the owner is being destroyed, so a component that goes with its object is not
    // queued separately.
    if (!component || component->IsDestroying()) return;
    Lifecycle::MarkDestroying(*component);
    Current().pendingComponents_.push_back(Ref<Component>(component));
}

void Engine::DontDestroyOnLoad(SceneObject& object) {
    if (object.parent()) {
        Log::Warning("DontDestroyOnLoad only works for root objects", &object);
        return;
    }
    Scene& persistent = Current().scenes_.persistentScene();
    if (object.scene() == &persistent) return;
    // Read before Detach takes the object out of its scene. An object that was already active just
    // moves; only one that was not goes through Activate.
    const bool wasActive = object.IsLive() && object.activeInHierarchy();
    std::unique_ptr<SceneObject> self = object.Detach();
    if (!self) return;
    object.AttachTo(std::move(self), nullptr, &persistent);
    if (!wasActive) Lifecycle::Activate(object);
}

}  // namespace engine
