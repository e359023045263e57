/*
 * Builds new objects and passes their ownership into the scene tree, either as roots or below a
 * given parent.
 */
#include "engine/core/Scene.h"

namespace engine {

Scene::~Scene() {
    roots_.clear();
}

SceneObject& Scene::CreateObject(std::string name, SceneObject* parent) {
    auto object = std::make_unique<SceneObject>(std::move(name));
    // Taken before the move below, which leaves object empty.
    SceneObject& created = *object;
    created.AttachTo(std::move(object), parent, this);
    return created;
}

SceneObject& Scene::CreateTemplate(std::string name, SceneObject* parent) {
    SceneObject& created = CreateObject(std::move(name), parent);
    created.activeSelf_ = false;
    created.isTemplate_ = true;
    return created;
}

}  // namespace engine
