/*
 * Maintains the tree of scene objects and tells Lifecycle when their effective active state
 * changes. An attached object is owned by one list, its parent's children_ or its scene's roots_,
 * and parent_ or scene_ points back at that owner. A move therefore goes through Detach, which
 * clears both pointers, and then AttachTo, which sets one. SetActive and SetParent compare the
 * state before and after, so a change that does not flip it notifies nobody.
 */
#include "engine/core/SceneObject.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {

SceneObject::SceneObject(std::string name) : name_(std::move(name)), transform_(*this) {}

// Out of line: components_ holds a type that is incomplete in the header.
SceneObject::~SceneObject() {
    // Children go before this object's components; the implicit member order would free
    // components_ first.
    children_.clear();
    components_.clear();
}

void SceneObject::SetLayer(int layer) {
    if (layer < 0 || layer >= kLayerCount) {
        Log::Error("A layer must be between 0 and 31", this);
        return;
    }
    layer_ = layer;
}

bool SceneObject::activeInHierarchy() const {
    for (const SceneObject* o = this; o; o = o->parent_)
        if (!o->activeSelf_) return false;
    return true;
}

bool SceneObject::IsLive() const {
    const Scene* s = scene();
    return s && s->live_;
}

Scene* SceneObject::scene() const {
    const SceneObject* o = this;
    while (o->parent_) o = o->parent_;
    return o->scene_;
}

SceneObject& SceneObject::root() {
    SceneObject* o = this;
    while (o->parent_) o = o->parent_;
    return *o;
}

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    // Under an inactive parent both readings are false, so only the flag changes.
    const bool wasActive = IsLive() && activeInHierarchy();
    activeSelf_ = active;
    const bool isActive = IsLive() && activeInHierarchy();
    if (isActive && !wasActive) Lifecycle::Activate(*this);
    if (wasActive && !isActive) Lifecycle::Deactivate(*this);
}

SceneObject* SceneObject::FindChild(std::string_view name) const {
    for (const auto& child : children_)
        if (child->name_ == name) return child.get();
    return nullptr;
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorldPosition) {
    if (parent == parent_ && (parent || scene_)) return;
    for (const SceneObject* p = parent; p; p = p->parent_) {
        if (p == this) {
            Log::Error("An object cannot be moved under itself or its own child", this);
            return;
        }
    }
    // Read before Detach, which clears the pointers scene() follows. An object leaving its parent
    // becomes a root of the scene it was in, or of the active scene if its tree is in none.
    Scene* targetScene = parent ? nullptr : scene();
    if (!parent && !targetScene) targetScene = &Engine::Current().scenes().activeScene();
    const bool wasActive = IsLive() && activeInHierarchy();
    const Vector3 worldPosition = transform_.position();
    const float worldRotation = transform_.rotation();
    std::unique_ptr<SceneObject> self = Detach();
    if (!self) return;
    AttachTo(std::move(self), parent, targetScene);
    if (keepWorldPosition) {
        transform_.SetPosition(worldPosition);
        transform_.SetRotation(worldRotation);
    }
    const bool isActive = IsLive() && activeInHierarchy();
    if (isActive && !wasActive) Lifecycle::Activate(*this);
    if (wasActive && !isActive) Lifecycle::Deactivate(*this);
}

std::vector<std::unique_ptr<SceneObject>>* SceneObject::Siblings() const {
    if (parent_) return &parent_->children_;
    return scene_ ? &scene_->roots_ : nullptr;
}

size_t SceneObject::SiblingIndex() const {
    const auto* list = Siblings();
    if (!list) return 0;
    const auto it =
        std::find_if(list->begin(), list->end(), [&](auto& p) { return p.get() == this; });
    return size_t(it - list->begin());
}

void SceneObject::SetSiblingIndex(size_t index) {
    auto* list = Siblings();
    if (!list) return;
    const auto from = list->begin() + std::ptrdiff_t(SiblingIndex());
    const auto to = list->begin() + std::ptrdiff_t(std::min(index, list->size() - 1));
    // Rotating just the span between the two places keeps the others in order. In A B C D E,
    // moving B to 3 turns B C D into C D B, giving A C D B E; moving D to 0 turns A B C D into D A
    // B C.
    if (from < to)
        std::rotate(from, from + 1, to + 1);
    else
        std::rotate(to, from, from + 1);
}

std::unique_ptr<SceneObject> SceneObject::Detach() {
    // children_ only stands for "no list" here, since a reference cannot be null.
    auto& list = parent_ ? parent_->children_ : scene_ ? scene_->roots_ : children_;
    if (&list == &children_) return nullptr;  // not attached anywhere
    auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == this; });
    // Moved out first: erasing an entry that still owned this object would delete it in the middle
    // of its own method.
    std::unique_ptr<SceneObject> self = std::move(*it);
    list.erase(it);
    parent_ = nullptr;
    scene_ = nullptr;
    return self;
}

void SceneObject::AttachTo(std::unique_ptr<SceneObject> self, SceneObject* parent, Scene* scene) {
    if (parent) {
        parent_ = parent;
        parent->children_.push_back(std::move(self));
    } else {
        scene_ = scene;
        scene->roots_.push_back(std::move(self));
    }
}

Component& SceneObject::AddComponent(std::unique_ptr<Component> component) {
    Component& added = *component;
    added.owner_ = this;
    components_.push_back(std::move(component));
    // Comes last, so that a callback already finds the owner set and the component in the list.
    Lifecycle::NotifyActive(added);
    return added;
}

}  // namespace engine
