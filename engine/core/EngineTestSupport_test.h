#pragma once

// Shared by the engine core tests: a component that writes its notifications
// into a journal and runs optional actions when it gets them.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace engine::testing {

using Journal = std::vector<std::string>;

class Recorder : public ComponentOf<Recorder> {
public:
    Recorder(Journal* journal, std::string label) : journal_(journal), label_(std::move(label)) {}

    // Runs after the notification with that name ("Create", "Update", ...).
    std::map<std::string, std::function<void(Recorder&)>> actions;

    void OnCreate() override { Note("Create"); }
    void OnEnable() override { Note("Enable"); }
    void OnStart() override { Note("Start"); }
    void OnFixedStep() override { Note("Fixed"); }
    void OnUpdate() override { Note("Update"); }
    void OnLateUpdate() override { Note("Late"); }
    void OnDisable() override { Note("Disable"); }
    void OnDestroy() override { Note("Destroy"); }

    void Write(const std::string& line) { journal_->push_back(label_ + "." + line); }

private:
    void Note(const std::string& what) {
        Write(what);
        if (auto it = actions.find(what); it != actions.end()) it->second(*this);
    }
    Journal* journal_;
    std::string label_;
};

inline void RunFrame(Engine& engine, double seconds = 0.02,
                     const std::vector<InputEvent>& events = {}) {
    engine.BeginFrame(seconds, events);
    engine.EndFrame();
}

}  // namespace engine::testing
