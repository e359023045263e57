/*
 * Keeps a registry of scene builder functions and replaces the active scene with one that a
 * builder fills. Within a frame a load request only lands in pending_, a single slot where the
 * newest request wins; ProcessPendingLoad then counts an async load forward and calls Swap once
 * the load is due. Outside a frame LoadScene swaps directly. A swap leaves the persistent scene
 * alone; UnloadAll empties both.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"

namespace engine {

float AsyncOperation::progress() const {
    if (done_) return 1.0f;
    // Exactly 0.9 at the hold, so that progress / 0.9 reads as a full bar.
    if (steps_ >= kLoadingFrames) return 0.9f;
    return 0.9f * float(steps_) / float(kLoadingFrames);
}

// Starts with an empty, live scene under index -1, so that activeScene() has something to return
// before the first load.
SceneManager::SceneManager(Engine& engine)
    : engine_(engine),
      active_(std::make_unique<Scene>(-1, "")),
      persistent_(std::make_unique<Scene>(-1, "DontDestroyOnLoad")) {
    active_->live_ = true;
    persistent_->live_ = true;
}

SceneManager::~SceneManager() = default;

void SceneManager::RegisterScene(int index, std::string name, SceneBuilder builder) {
    registry_[index] = {std::move(name), std::move(builder)};
}

int SceneManager::IndexOf(std::string_view name) const {
    for (const auto& [index, entry] : registry_)
        if (entry.name == name) return index;
    Log::Error("Scene '" + std::string(name) + "' is not registered");
    return -1;
}

std::vector<int> SceneManager::sceneIndices() const {
    std::vector<int> indices;
    for (const auto& [index, entry] : registry_) indices.push_back(index);
    return indices;
}

bool SceneManager::Known(int index) const {
    if (registry_.count(index)) return true;
    Log::Error("Scene " + std::to_string(index) + " is not registered");
    return false;
}

void SceneManager::LoadScene(int index) {
    if (!Known(index)) return;
    if (!engine_.inFrame()) {
        // An earlier request is dropped, or a later ProcessPendingLoad would swap again and
        // replace this scene.
        pending_.reset();
        Swap(index);
        engine_.ProcessDestroys();
        return;
    }
    pending_ = Pending{index, nullptr};
}

void SceneManager::LoadScene(std::string_view name) {
    if (int index = IndexOf(name); index >= 0) LoadScene(index);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int index) {
    if (!Known(index)) return nullptr;
    auto operation = std::make_shared<AsyncOperation>();
    pending_ = Pending{index, operation};
    return operation;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
    const int index = IndexOf(name);
    return index >= 0 ? LoadSceneAsync(index) : nullptr;
}

void SceneManager::CancelPendingLoad() {
    if (pending_ && !pending_->operation) pending_.reset();
}

bool SceneManager::ProcessPendingLoad() {
    if (!pending_) return false;
    if (AsyncOperation* op = pending_->operation.get()) {
        if (op->steps_ < AsyncOperation::kLoadingFrames) ++op->steps_;
        // The third call raises steps_ from 2 to 3, passes this test and swaps in the same call if
        // activation is allowed; otherwise later calls stop here until it is.
        if (op->steps_ < AsyncOperation::kLoadingFrames || !op->allowSceneActivation) return false;
    }
    // Emptied before the swap, so that a load requested by a callback during it stays pending
    // instead of being erased.
    Pending due = std::move(*pending_);
    pending_.reset();
    Swap(due.index);
    if (due.operation) {
        due.operation->done_ = true;
        due.operation->completed.Invoke();
    }
    return true;
}

void SceneManager::DestroyAllIn(Scene& scene) {
    // Index loops: OnDestroy may still create objects in the scene.
    for (size_t i = 0; i < scene.roots_.size(); ++i) Lifecycle::MarkDestroying(*scene.roots_[i]);
    for (size_t i = 0; i < scene.roots_.size(); ++i)
        Lifecycle::NotifySubtreeDestroyed(*scene.roots_[i]);
}

void SceneManager::Swap(int index) {
    // The old scene goes first: its objects get OnDisable / OnDestroy before the
    // new scene's objects are created.
    DestroyAllIn(*active_);
    // active_ is null from here until the new scene is assigned, so nothing run by these
    // destructors may call activeScene().
    active_.reset();

    const Entry& entry = registry_.at(index);
    active_ = std::make_unique<Scene>(index, entry.name);
    if (entry.builder) entry.builder(*active_);
    active_->live_ = true;
    Lifecycle::ActivateAll(active_->roots_);
}

void SceneManager::UnloadAll() {
    for (Scene* scene : {active_.get(), persistent_.get()}) {
        DestroyAllIn(*scene);
        scene->roots_.clear();
    }
}

}  // namespace engine
