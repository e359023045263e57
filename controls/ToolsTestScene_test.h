#pragma once

// Shared by the tools tests: the UI test scene (1280 x 800, canvas units =
// screen pixels) plus a main camera, a 64 x 40 Tintwell canvas published by
// PaintManager, and helpers for the controls the tools bind to.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "canvas/CanvasObject.h"
#include "canvas/PaintManager.h"
#include "canvas/Tintwell.h"
#include "engine/render/Camera.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiTestScene_test.h"

namespace tools_testing {

using gravlin_Tintwell::Tintwell;

class ToolsScene : public engine::testing::UiTestScene {
protected:
    ToolsScene() {
        engine::Camera::MakeMain(engine::Engine::CreateObject("Main Camera"));

        engine::SceneObject& object = engine::Engine::CreateObject("Drawing Canvas");
        object.SetActive(false);
        tintwell = &gravlin_Tintwell::AddCanvasComponents(object);
        tintwell->overrideResolution = true;
        tintwell->overrideWidth = 64;
        tintwell->overrideHeight = 40;
        object.SetActive(true);
        engine::SceneObject& managerObject = engine::Engine::CreateObject("PaintManager");
        managerObject.SetActive(false);
        managerObject.AddComponent<gravlin_Tintwell::PaintManager>().tintwellReference = tintwell;
        managerObject.SetActive(true);
        Frame();
    }
    ~ToolsScene() override { gravlin_Tintwell::PaintManager::tintwell = nullptr; }

    engine::Slider& MakeSlider(const std::string& name, float min, float max, float value) {
        engine::Slider& slider = Panel(name, 100, 100, 200, 40).AddComponent<engine::Slider>();
        slider.minValue = min;
        slider.maxValue = max;
        slider.SetValueWithoutNotify(value);
        return slider;
    }
    engine::Text& MakeLabel(const std::string& name) {
        return Rectangle(name, nullptr, 400, 100, 100, 40).AddComponent<engine::Text>();
    }

    Tintwell* tintwell = nullptr;
};

}  // namespace tools_testing
