/*
 * Turns changes of an object's state into component notifications and calls the per-frame phases.
 * Three flags on each component (created, enable notified, started) record what it has been told,
 * so repeated or nested walks do not notify twice. Destruction has two stages: marking stops
 * further phase calls, and the later destroy walk sends OnDisable and OnDestroy. For a phase,
 * Collect lists the components first and Run then calls them.
 */
#include "engine/core/Lifecycle.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"

namespace engine {

void Lifecycle::Activate(SceneObject& object) {
    if (!object.IsLive() || !object.activeInHierarchy() || object.IsDestroying()) return;
    // Index loop: notifications may add components.
    for (size_t i = 0; i < object.components_.size(); ++i) NotifyActive(*object.components_[i]);
    ActivateAll(object.children_);
}

void Lifecycle::ActivateAll(const std::vector<std::unique_ptr<SceneObject>>& objects) {
    // A snapshot: notifications may move objects (DontDestroyOnLoad, SetParent).
    std::vector<Ref<SceneObject>> snapshot;
    // Refs rather than pointers, so an entry whose object has been freed reads as empty and is
    // skipped below.
    for (const auto& o : objects) snapshot.emplace_back(o.get());
    for (const Ref<SceneObject>& o : snapshot)
        if (o) Activate(*o);
}

void Lifecycle::Deactivate(SceneObject& object) {
    for (size_t i = 0; i < object.components_.size(); ++i) NotifyInactive(*object.components_[i]);
    // A child with its own flag off was already inactive, so its subtree has nothing to be told.
    for (size_t i = 0; i < object.children_.size(); ++i)
        if (object.children_[i]->activeSelf()) Deactivate(*object.children_[i]);
}

void Lifecycle::NotifyActive(Component& c) {
    SceneObject& owner = *c.owner_;
    // Evaluated again after OnCreate, which may destroy or deactivate the object; OnEnable is then
    // left out.
    auto ready = [&] { return !c.IsDestroying() && owner.IsLive() && owner.activeInHierarchy(); };
    if (!ready()) return;
    if (!c.created_) {
        // Set before the call, so that a nested activation from inside OnCreate does not create
        // the component twice.
        c.created_ = true;
        c.OnCreate();
    }
    if (ready() && c.enabled_ && !c.enableNotified_) {
        c.enableNotified_ = true;
        c.OnEnable();
    }
}

void Lifecycle::NotifyInactive(Component& c) {
    if (!c.enableNotified_) return;
    c.enableNotified_ = false;
    c.OnDisable();
    // After OnDisable, so routines started in that call are stopped too.
    c.StopAllRoutines();
}

void Lifecycle::NotifyDestroyed(Component& c) {
    NotifyInactive(c);
    // Also covers a component that was never enabled, for which NotifyInactive returns early.
    c.StopAllRoutines();
    if (!c.created_) return;
    c.created_ = false;  // OnDestroy happens once
    c.OnDestroy();
}

void Lifecycle::NotifySubtreeDestroyed(SceneObject& object) {
    for (size_t i = 0; i < object.components_.size(); ++i) NotifyDestroyed(*object.components_[i]);
    for (size_t i = 0; i < object.children_.size(); ++i)
        NotifySubtreeDestroyed(*object.children_[i]);
}

// Sends no notifications; the flags only shut the subtree out of activation and phases until
// NotifySubtreeDestroyed runs.
void Lifecycle::MarkDestroying(SceneObject& object) {
    object.destroying_ = true;
    for (auto& c : object.components_) MarkDestroying(*c);
    for (auto& child : object.children_) MarkDestroying(*child);
}

void Lifecycle::MarkDestroying(Component& component) {
    component.destroying_ = true;
    component.StopAllRoutines();
}

// A component enabled in mid-frame has not started yet, so it gets no update until a Start phase
// has reached it. Disabling does not reset started_, so OnStart is not repeated on a later enable.
bool Lifecycle::WantsPhase(const Component& c, Phase phase) {
    if (!c.enableNotified_ || c.IsDestroying()) return false;
    return phase == Phase::Start ? !c.started_ : c.started_;
}

// Lists an object's components before those of its children and calls no component code, so the
// tree cannot change during the walk.
void Lifecycle::Collect(const SceneObject& object, Phase phase, std::vector<Component*>& out) {
    if (!object.activeInHierarchy() || object.IsDestroying()) return;
    for (const auto& c : object.components_)
        if (WantsPhase(*c, phase)) out.push_back(c.get());
    for (const auto& child : object.children_) Collect(*child, phase, out);
}

void Lifecycle::Run(const std::vector<Component*>& components, Phase phase) {
    // Nothing is freed before the end of the frame, so the pointers stay valid;
    // the check skips components disabled or destroyed by earlier calls.
    for (Component* c : components) {
        if (!WantsPhase(*c, phase)) continue;
        switch (phase) {
            case Phase::Start:
                c->started_ = true;
                c->OnStart();
                break;
            case Phase::FixedStep:
                c->OnFixedStep();
                break;
            case Phase::Update:
                c->OnUpdate();
                break;
            case Phase::LateUpdate:
                c->OnLateUpdate();
                break;
        }
    }
}

}  // namespace engine
