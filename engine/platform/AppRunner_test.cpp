// The runner's wiring of the engine to the window, seen from a scene.
#include "engine/platform/AppRunner.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/TextInputSwitch.h"
#include "testsupport/TempDir.h"

namespace engine {
namespace {

// Focuses and leaves a text field as InputField does, noting what SDL's
// keyboard text does each time.
class TextFieldFocus : public ComponentOf<TextFieldFocus> {
public:
    explicit TextFieldFocus(std::vector<std::string>* seen = nullptr) : seen_(seen) {}

protected:
    void OnUpdate() override {
        if (++frame_ == 2) {
            TextInputSwitch::Start();
            seen_->push_back(SDL_IsTextInputActive() ? "on" : "off");
        } else if (frame_ == 3) {
            TextInputSwitch::Stop();
            seen_->push_back(SDL_IsTextInputActive() ? "on" : "off");
        }
    }

private:
    std::vector<std::string>* seen_;
    int frame_ = 0;
};

TEST(AppRunner, AFocusedTextFieldTurnsTheKeyboardsTextOn) {
    testsupport::TempDir data;
    const std::string dir = data.path().string();
    const char* argv[] = {"tintwell-paint", "--headless", "--frames", "4",
                          "--data-dir",     dir.c_str()};
    std::vector<std::string> seen;
    AppDefinition app;
    app.registerScenes = [&](Engine& engine) {
        engine.scenes().RegisterScene(0, "Field", [&](Scene& scene) {
            scene.CreateObject("Field").AddComponent<TextFieldFocus>(&seen);
        });
    };
    ASSERT_EQ(RunApp(6, argv, app), 0);
    EXPECT_EQ(seen, (std::vector<std::string>{"on", "off"}));
}

}  // namespace
}  // namespace engine
