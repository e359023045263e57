#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineScheduler.h"

namespace engine {

class SceneObject;
class Transform;

// Behaviour attached to a scene object. The engine calls the notifications in
// the order documented in engine/core/README.md. A component type derives from
// ComponentOf<Self> (below) to get Clone through its copy constructor.
class Component : public Trackable {
public:
    ~Component() override;
    Component& operator=(const Component&) = delete;

    SceneObject& owner() const { return *owner_; }
    SceneObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    // Calls OnEnable / OnDisable when the change takes effect now.
    void SetEnabled(bool enabled);
    // Enabled, on an object active in a running scene, and not being destroyed.
    bool isActiveAndEnabled() const;
    bool IsDestroying() const;

    // A fresh copy of this component for Instantiate (not attached anywhere).
    virtual std::unique_ptr<Component> Clone() const = 0;
    // Passes every Ref field to the visitor so that copies of a tree can point
    // them at the copy. Components with Ref fields override it.
    virtual void VisitRefs(RefVisitor&) {}

    // Routines run only while this component is active and enabled: starting one
    // otherwise logs a warning and does nothing. They stop when it is disabled,
    // deactivated or destroyed.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

    // Delayed calls in scaled time, built on routines (and stopped like them).
    void Invoke(std::function<void()> call, float delaySeconds);
    void InvokeRepeating(std::function<void()> call, float delaySeconds, float intervalSeconds);
    void CancelInvoke();
    bool IsInvoking() const;

    template <typename T>
    T* GetComponent() const;

protected:
    Component() = default;
    // A copy keeps the enabled flag only; it is a new, unattached component.
    Component(const Component& other) : Trackable(other), enabled_(other.enabled_) {}

    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnFixedStep() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class SceneObject;
    friend class Lifecycle;
    friend class ObjectCopier;

    SceneObject* owner_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;         // OnCreate called
    bool enableNotified_ = false;  // OnEnable called and OnDisable not since
    bool started_ = false;
    bool destroying_ = false;
};

// Gives Derived a Clone made with its copy constructor:
//   class Spinner : public engine::ComponentOf<Spinner> { ... };
// Base lets a component derive from another component type.
template <typename Derived, typename Base = Component>
class ComponentOf : public Base {
public:
    using Base::Base;
    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

}  // namespace engine

#include "engine/core/SceneObject.h"

template <typename T>
T* engine::Component::GetComponent() const {
    return owner_->GetComponent<T>();
}
