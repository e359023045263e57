#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Scene.h"

namespace engine {

class Engine;

// Progress of a LoadSceneAsync. The load advances one step per frame at the end
// of the frame: progress 0 → 0.3 → 0.6 → 0.9, where it holds while
// allowSceneActivation is false. Once at 0.9 and allowed, the scene swap runs at
// the end of that frame; then progress is 1 and isDone true.
class AsyncOperation {
public:
    static constexpr int kLoadingFrames = 3;

    float progress() const;
    bool isDone() const { return done_; }
    bool allowSceneActivation = true;
    Event<> completed;  // raised once the new scene is active

private:
    friend class SceneManager;
    int steps_ = 0;
    bool done_ = false;
};

using SceneBuilder = std::function<void(Scene&)>;

// Registered scenes, the active scene and the scene of objects that survive
// scene changes. LoadScene and LoadSceneAsync swap at the end of a frame; called
// outside a frame (before the first, at start-up), LoadScene swaps at once.
class SceneManager {
public:
    explicit SceneManager(Engine& engine);
    ~SceneManager();

    void RegisterScene(int index, std::string name, SceneBuilder builder);
    int sceneCountInBuildSettings() const { return int(registry_.size()); }
    // The registered indices, in ascending order.
    std::vector<int> sceneIndices() const;

    void LoadScene(int index);
    void LoadScene(std::string_view name);
    // nullptr (and an error in the log) for an unknown scene.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int index);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);

    Scene& activeScene() { return *active_; }
    Scene& persistentScene() { return *persistent_; }
    int activeSceneIndex() const { return active_->buildIndex(); }
    const std::string& activeSceneName() const { return active_->name(); }

    // Takes back a LoadScene asked for in this frame (a caller that finds it
    // must stay, such as a failed save on leaving); async loads go on.
    void CancelPendingLoad();

    // End of frame: advances an async load and swaps if a load is due.
    // Returns true if the scene was swapped.
    bool ProcessPendingLoad();
    // Destroys every scene, persistent objects included (engine shutdown).
    void UnloadAll();

private:
    struct Entry {
        std::string name;
        SceneBuilder builder;
    };
    struct Pending {
        int index = -1;
        std::shared_ptr<AsyncOperation> operation;  // null for LoadScene
    };
    int IndexOf(std::string_view name) const;
    bool Known(int index) const;
    void Swap(int index);
    static void DestroyAllIn(Scene& scene);

    Engine& engine_;
    std::map<int, Entry> registry_;
    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> persistent_;
    std::optional<Pending> pending_;
};

}  // namespace engine
