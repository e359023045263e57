#pragma once

#include <string>

#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

// An on-screen log for development: each Log puts a copy of the entry
// template, showing the text in the given colour, under `parent`.
class DebugTest final : public engine::ComponentOf<DebugTest> {
public:
    engine::Ref<engine::Text> text;          // the entry template's label
    engine::Ref<engine::SceneObject> entry;  // the entry template
    engine::Ref<engine::SceneObject> parent;

    static engine::Ref<DebugTest> instance;  // set at creation

    // Without a DebugTest in the scene these log a warning and show nothing.
    static void Log(const std::string& message, engine::Color color);
    static void Log(const std::string& message);

    void VisitRefs(engine::RefVisitor& visit) override {
        visit(text);
        visit(entry);
        visit(parent);
    }

protected:
    void OnCreate() override;
};
