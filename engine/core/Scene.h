#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"

namespace engine {

// One loaded scene: its root objects. A scene is built by its builder function
// while not live (no notifications), then activated by the engine.
class Scene {
public:
    Scene(int buildIndex, std::string name) : buildIndex_(buildIndex), name_(std::move(name)) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    int buildIndex() const { return buildIndex_; }
    const std::string& name() const { return name_; }
    bool isLive() const { return live_; }

    // A new active object, a root of this scene or a child of parent.
    SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr);
    // An inactive object whose copies (Instantiate) are active.
    SceneObject& CreateTemplate(std::string name, SceneObject* parent = nullptr);

    const std::vector<std::unique_ptr<SceneObject>>& roots() const { return roots_; }

private:
    friend class SceneObject;
    friend class Engine;
    friend class SceneManager;

    int buildIndex_;
    std::string name_;
    bool live_ = false;
    std::vector<std::unique_ptr<SceneObject>> roots_;
};

}  // namespace engine
