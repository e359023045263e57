// Engine::Instantiate: deep copies of object trees.
#include <unordered_map>

#include "engine/core/Engine.h"
#include "engine/core/Lifecycle.h"

namespace engine {

// Copies a tree detached from any scene, remembering which copy belongs to
// which original so that Ref fields can be pointed at the copies.
class ObjectCopier : public RefVisitor {
public:
    // Records each object and component next to its clone while recursing. The Ref fields of the
    // clones are left for RemapRefs.
    std::unique_ptr<SceneObject> Copy(const SceneObject& original) {
        auto copy = std::make_unique<SceneObject>(original.name_);
        copy->tag_ = original.tag_;
        copy->layer_ = original.layer_;
        copy->activeSelf_ = original.activeSelf_;
        copy->isTemplate_ = original.isTemplate_;
        copy->transform_.CopyLocalValues(original.transform_);
        if (original.extension_) copy->extension_ = original.extension_->Clone();
        copies_[&original] = copy.get();
        for (const auto& c : original.components_) {
            std::unique_ptr<Component> cc = c->Clone();
            cc->owner_ = copy.get();
            copies_[c.get()] = cc.get();
            components_.push_back(cc.get());
            copy->components_.push_back(std::move(cc));
        }
        for (const auto& child : original.children_) {
            std::unique_ptr<SceneObject> cc = Copy(*child);
            cc->parent_ = copy.get();
            copy->children_.push_back(std::move(cc));
        }
        return copy;
    }

    // Needs the finished Copy of the whole tree: a root component may refer to a child that is
    // cloned after it, and an earlier lookup would leave that ref on the original.
    void RemapRefs() {
        for (Component* c : components_) c->VisitRefs(*this);
    }

    Trackable* CopyOf(const Trackable* original) const {
        auto it = copies_.find(original);
        return it == copies_.end() ? nullptr : it->second;
    }

protected:
    // A target without an entry lies outside the copied tree, so the clone goes on referring to
    // the same object as the original.
    Trackable* Map(Trackable* target) override {
        Trackable* copy = CopyOf(target);
        return copy ? copy : target;
    }

private:
    std::unordered_map<const Trackable*, Trackable*> copies_;
    std::vector<Component*> components_;
};

SceneObject& Engine::InstantiateTree(const SceneObject& original, SceneObject* parent,
                                     std::optional<bool> active, const Component* wanted,
                                     Component** wantedCopy) {
    ObjectCopier copier;
    std::unique_ptr<SceneObject> copy = copier.Copy(original);
    copier.RemapRefs();
    copy->name_ += "(Clone)";
    copy->isTemplate_ = false;
    // Without an explicit value, an inactive template gives true || false, an active copy, while
    // an inactive plain object gives false || false and stays inactive. Children keep their own
    // flags.
    copy->activeSelf_ = active.value_or(original.isTemplate_ || original.activeSelf_);
    // The cast holds because a component is recorded with its own clone, never with an object.
    if (wanted) *wantedCopy = static_cast<Component*>(copier.CopyOf(wanted));

    SceneObject& result = *copy;
    Scene* scene = parent ? nullptr : &Current().scenes_.activeScene();
    result.AttachTo(std::move(copy), parent, scene);
    // Comes last so that OnCreate finds the refs remapped and the copy named and attached.
    Lifecycle::Activate(result);
    return result;
}

SceneObject& Engine::Instantiate(const SceneObject& original, SceneObject* parent,
                                 std::optional<bool> active) {
    return InstantiateTree(original, parent, active, nullptr, nullptr);
}

// Copies the owner's whole tree. The result is set because the original is among its owner's
// components and so has an entry in the copier.
Component& Engine::InstantiateComponent(const Component& original, SceneObject* parent) {
    Component* copy = nullptr;
    InstantiateTree(original.owner(), parent, std::nullopt, &original, &copy);
    return *copy;
}

}  // namespace engine
