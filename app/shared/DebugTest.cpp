/*
 * Adds lines to an on-screen log by changing the entry template's label and then copying the
 * entry, so each copy keeps the text and colour of its own call.
 */
#include "app/shared/DebugTest.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

engine::Ref<DebugTest> DebugTest::instance;

void DebugTest::OnCreate() {
    instance = this;
}

void DebugTest::Log(const std::string& message) {
    Log(message, {1, 1, 1, 1});
}

void DebugTest::Log(const std::string& message, engine::Color color) {
    DebugTest* log = instance.get();
    if (!log || !log->entry) {
        engine::Log::Warning("No on-screen log for: " + message);
        return;
    }
    if (engine::Text* label = log->text.get()) {
        label->text = message;
        label->color = color;
    }
    // Without a parent the entry goes under the log's own object.
    engine::Engine::Instantiate(*log->entry, log->parent ? log->parent.get() : &log->owner());
}
