/*
 * Shows a toast by writing the text into the shared template and then copying it, so the label
 * must be set before Instantiate.
 */
#include "app/shared/DebugShow.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"

engine::Ref<DebugShow> DebugShow::instance;

void DebugShow::OnCreate() {
    instance = this;
}

void DebugShow::Message(const std::string& text) {
    DebugShow* show = instance.get();
    if (!show || !show->toast) {
        engine::Log::Warning("No toast to show the message: " + text);
        return;
    }
    // A template without a label is still copied, just with its own content.
    if (auto* label = show->toast->GetComponentInChildren<engine::Text>(true)) label->text = text;
    engine::Engine::Instantiate(*show->toast, &show->owner());
}
