#pragma once

#include <memory>
#include <vector>

namespace engine {

class Component;
class SceneObject;

// The engine's side of the component notifications: walks that keep each
// component's created / enabled / started state in step with its object.
class Lifecycle {
public:
    // The object (or a parent) became active in a live scene: OnCreate and
    // OnEnable for its subtree, parents before children.
    static void Activate(SceneObject& object);
    static void ActivateAll(const std::vector<std::unique_ptr<SceneObject>>& objects);
    // The object's subtree stopped being active: OnDisable where enabled.
    static void Deactivate(SceneObject& object);
    // One component that may now need OnCreate / OnEnable.
    static void NotifyActive(Component& component);
    static void NotifyInactive(Component& component);
    // OnDisable (if enabled) then OnDestroy (if created), once.
    static void NotifyDestroyed(Component& component);
    static void NotifySubtreeDestroyed(SceneObject& object);

    enum class Phase { Start, FixedStep, Update, LateUpdate };
    // Components of the live objects that the phase calls now, in scene order.
    static void Collect(const SceneObject& root, Phase phase, std::vector<Component*>& out);
    // Calls the phase on each still eligible component.
    static void Run(const std::vector<Component*>& components, Phase phase);

    static void MarkDestroying(SceneObject& object);
    static void MarkDestroying(Component& component);
    static bool WantsPhase(const Component& component, Phase phase);
};

}  // namespace engine
