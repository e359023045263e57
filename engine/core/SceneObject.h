#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {

class Component;
class Scene;

// Extra per-object data that another layer attaches (the UI's rectangle layout).
// Copied with the object by Instantiate.
class ObjectExtension {
public:
    virtual ~ObjectExtension() = default;
    virtual std::unique_ptr<ObjectExtension> Clone() const = 0;
};

// A node of a scene: name, tag, layer, active flag, transform, children and
// components. Scenes own their root objects, objects own their children and
// components. Create objects through Scene::CreateObject or Engine::CreateObject.
class SceneObject : public Trackable {
public:
    static constexpr int kLayerCount = 32;

    explicit SceneObject(std::string name = "GameObject");
    ~SceneObject() override;
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    // Layers outside 0..31 are refused with an error in the log.
    void SetLayer(int layer);

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool active);

    // Set by Scene::CreateTemplate: the object stays inactive and its copies
    // are made active.
    bool isTemplate() const { return isTemplate_; }

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    SceneObject* parent() const { return parent_; }
    size_t childCount() const { return children_.size(); }
    SceneObject& child(size_t index) const { return *children_[index]; }
    const std::vector<std::unique_ptr<SceneObject>>& children() const { return children_; }
    // The direct child with that name, or nullptr.
    SceneObject* FindChild(std::string_view name) const;
    SceneObject& root();
    // Moves this object under parent (nullptr: a root of its scene). Local
    // transform values stay unless keepWorldPosition. Refuses cycles.
    void SetParent(SceneObject* parent, bool keepWorldPosition = false);
    // Its place among its siblings (a later one is drawn over it and takes
    // the pointer first), and a move to `index`, or to the end past it.
    size_t SiblingIndex() const;
    void SetSiblingIndex(size_t index);
    // The scene whose tree holds this object (nullptr while detached).
    Scene* scene() const;

    template <typename T, typename... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        AddComponent(std::move(component));
        return added;
    }
    Component& AddComponent(std::unique_ptr<Component> component);

    template <typename T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    // Depth first, this object first; inactive objects only if includeInactive.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (const auto& child : children_)
            if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }
    // This object first, then its parents up to the root.
    template <typename T>
    std::vector<T*> GetComponentsInParent(bool includeInactive = false) const {
        std::vector<T*> out;
        for (const SceneObject* o = this; o; o = o->parent_) {
            if (!includeInactive && !o->activeInHierarchy()) continue;
            for (T* t : o->GetComponents<T>()) out.push_back(t);
        }
        return out;
    }
    template <typename T>
    T* GetComponentInParent(bool includeInactive = false) const {
        auto all = GetComponentsInParent<T>(includeInactive);
        return all.empty() ? nullptr : all.front();
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    ObjectExtension* extension() const { return extension_.get(); }
    void SetExtension(std::unique_ptr<ObjectExtension> extension) {
        extension_ = std::move(extension);
    }

    // Destroy was called on this object or a parent; it is freed at the end of the frame.
    bool IsDestroying() const { return destroying_; }
    // Its scene is running (built and activated); notifications only happen then.
    bool IsLive() const;

private:
    friend class Scene;
    friend class Lifecycle;
    friend class Engine;
    friend class ObjectCopier;

    template <typename T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (T* t : GetComponents<T>()) out.push_back(t);
        for (const auto& child : children_) child->CollectInChildren(out, includeInactive);
    }
    // Takes this object out of its parent or scene; the caller owns it then.
    std::unique_ptr<SceneObject> Detach();
    // The list this object is in: its parent's children or its scene's roots.
    std::vector<std::unique_ptr<SceneObject>>* Siblings() const;
    void AttachTo(std::unique_ptr<SceneObject> self, SceneObject* parent, Scene* scene);

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool isTemplate_ = false;
    bool destroying_ = false;
    Transform transform_;
    SceneObject* parent_ = nullptr;
    Scene* scene_ = nullptr;  // set on root objects only
    std::vector<std::unique_ptr<SceneObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    std::unique_ptr<ObjectExtension> extension_;
};

}  // namespace engine

#include "engine/core/Component.h"
