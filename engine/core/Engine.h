#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/FrameClock.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Ref.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/input/InputEvent.h"

namespace engine {

// Owns the scenes, clocks, input and routines, and runs the frame. The runner
// calls BeginFrame, renders, then EndFrame; the phases are listed in
// engine/core/README.md. The static functions act on the current engine (the
// one most recently made), which component code reaches through Current().
class Engine {
public:
    Engine();
    // Destroys every object (OnDisable / OnDestroy) and stops all routines.
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool HasCurrent();

    void SetWindowSize(int width, int height) { input_.SetScreenSize(width, height); }
    int windowWidth() const { return input_.screenWidth(); }
    int windowHeight() const { return input_.screenHeight(); }

    // Input, fixed steps, starts, updates, update-phase routines, late updates.
    void BeginFrame(double realDeltaSeconds, const std::vector<InputEvent>& events);
    // End-of-frame routines, deferred destroys, scene swap, onEndOfFrame.
    void EndFrame();
    bool inFrame() const { return inFrame_; }

    FrameClock& clock() { return clock_; }
    Input& input() { return input_; }
    SceneManager& scenes() { return scenes_; }
    RoutineScheduler& routines() { return routines_; }

    Event<> onQuitRequested;  // the window was closed or a quit event arrived
    Event<> onBackground;     // the app lost focus; it may be ended without another frame
    Event<> onForeground;
    Event<> onEndOfFrame;  // last step of EndFrame (the settings store commits here)
    // The process may end without another frame: components write what must
    // outlive it in onSaveState, then the runner makes the store durable in
    // onStateSaved. Raised at the end of the frame in which the app went to the
    // background (so that the frame's own work is included) and once on the way
    // out, after the last frame.
    Event<> onSaveState;
    Event<> onStateSaved;
    void SaveState();
    bool quitRequested() const { return quitRequested_; }
    void RequestQuit() { quitRequested_ = true; }
    // Raises onQuitRequested, once however many times the quit is asked for.
    void AnnounceQuit();

    // Frees what Destroy marked (normally done by EndFrame).
    void ProcessDestroys();

    // --- for component code -------------------------------------------------
    // A new active object in the active scene (or under parent).
    static SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr);
    // First active object with that name / tag; the active scene is searched
    // before the objects that survive scene changes.
    static SceneObject* Find(std::string_view name);
    static SceneObject* FindWithTag(std::string_view tag);
    static std::vector<SceneObject*> FindObjectsWithTag(std::string_view tag);
    template <typename T>
    static T* FindObjectOfType(bool includeInactive = false) {
        auto all = FindObjectsOfType<T>(includeInactive);
        return all.empty() ? nullptr : all.front();
    }
    template <typename T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
        std::vector<T*> out;
        for (SceneObject* root : Current().AllRoots())
            for (T* t : root->GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
        return out;
    }

    // Deferred to the end of the frame: the target gets no more updates or
    // routines at once, reads as present until then, and is then notified
    // (OnDisable, OnDestroy) and freed with its children.
    static void Destroy(SceneObject* object);
    static void Destroy(Component* component);
    template <typename T>
    static void Destroy(const Ref<T>& ref) {
        Destroy(ref.get());
    }
    // Moves a root object into the scene that survives scene changes.
    static void DontDestroyOnLoad(SceneObject& object);

    // Deep copy of original's tree under parent (nullptr: a root of the active
    // scene), named name + "(Clone)", keeping local transform values. The copy
    // has the original's active flag, except that copies of a template are
    // active; `active` overrides both. Ref fields inside the tree are pointed at
    // the copy (Component::VisitRefs).
    static SceneObject& Instantiate(const SceneObject& original, SceneObject* parent = nullptr,
                                    std::optional<bool> active = std::nullopt);
    // Copies the component's object tree and returns the copy of the component.
    template <typename T>
    static T& Instantiate(const T& component, SceneObject* parent = nullptr) {
        return static_cast<T&>(InstantiateComponent(component, parent));
    }

private:
    static Component& InstantiateComponent(const Component& original, SceneObject* parent);
    static SceneObject& InstantiateTree(const SceneObject& original, SceneObject* parent,
                                        std::optional<bool> active, const Component* wanted,
                                        Component** wantedCopy);
    std::vector<SceneObject*> AllRoots();
    static SceneObject* VisitActive(const std::function<bool(SceneObject&)>& visit);
    void RunPhase(Lifecycle::Phase phase);
    void RaiseAppEvents();

    FrameClock clock_;
    Input input_;
    RoutineScheduler routines_{clock_};
    SceneManager scenes_{*this};
    std::vector<Ref<SceneObject>> pendingObjects_;
    std::vector<Ref<Component>> pendingComponents_;
    bool inFrame_ = false;
    bool quitRequested_ = false;
    bool quitAnnounced_ = false;
    bool saveStateDue_ = false;
    Engine* previous_ = nullptr;
};

}  // namespace engine
