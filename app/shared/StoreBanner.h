#pragma once

#include <filesystem>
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

    // Whether this banner says, once in a run, that the store was found
    // damaged and kept aside (the menu's does).
    bool tellsDamagedStore = false;

    // "Drawings can't be saved: the disk is full"
    static std::string Message(engine::StoreProblem problem);
    // "Your drawings were in a damaged file; it was kept as <name>"
    static std::string DamagedStoreMessage(const std::filesystem::path& keptAs);

    void VisitRefs(engine::RefVisitor& visit) override {
        visit(banner);
        visit(line);
    }

protected:
    void OnStart() override;
    void OnUpdate() override { Refresh(); }

private:
    void Refresh();
    std::optional<engine::StoreProblem> shown_;
    std::string damagedStore_;  // the notice this banner shows, if any
    static inline bool damagedStoreTold_ = false;
};
