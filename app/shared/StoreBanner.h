#pragma once

#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/io/SettingsStore.h"
#include "engine/ui/Text.h"

// Shows its banner while the settings store cannot keep what is saved, with
// the cause in plain words, and hides it once a save gets through again.
class StoreBanner final : public engine::ComponentOf<StoreBanner> {
public:
    engine::Ref<engine::SceneObject> banner;  // shown and hidden
    engine::Ref<engine::Text> line;           // the message

    // "Drawings can't be saved: the disk is full"
    static std::string Message(engine::StoreProblem problem);

    void VisitRefs(engine::RefVisitor& visit) override {
        visit(banner);
        visit(line);
    }

protected:
    void OnStart() override { Refresh(); }
    void OnUpdate() override { Refresh(); }

private:
    void Refresh();
    std::optional<engine::StoreProblem> shown_;
};
