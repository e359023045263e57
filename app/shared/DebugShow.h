#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// Short on-screen messages ("toasts"). Each Message puts a new copy of the
// toast template under the DebugShow object, with the text in the
// template's first text label; the copy slides in and removes itself (see
// app::AddToastLayer for the standard toast).
class DebugShow final : public engine::ComponentOf<DebugShow> {
public:
    engine::Ref<engine::SceneObject> toast;  // the template

    static engine::Ref<DebugShow> instance;  // set at creation

    // Shows text as a toast. Without a DebugShow in the scene (or without a
    // template) it logs a warning and shows nothing.
    static void Message(const std::string& text);

    void VisitRefs(engine::RefVisitor& visit) override { visit(toast); }

protected:
    void OnCreate() override;
};
