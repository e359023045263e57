#pragma once

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/FakeHost_test.h"
#include "engine/render/MeshCollider.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TestQuad_test.h"

namespace engine {

// For tests: an engine with a 1280 x 800 window, a fake Host and a main camera
// at (0, 0, -10) with size 5 (one world unit = 80 pixels).
class RenderTestScene : public ::testing::Test {
protected:
    RenderTestScene() {
        engine.SetWindowSize(1280, 800);
        camera = &Camera::MakeMain(Engine::CreateObject("Main Camera"));
    }

    // An object carrying a screen-filling quad as a painting surface builds it:
    // screen corners at depth 0.01 - camera z, with a renderer and a collider.
    SceneObject& CanvasQuad(const std::string& name, int layer = 0) {
        SceneObject& object = Engine::CreateObject(name);
        object.SetLayer(layer);
        MeshFilter& filter = object.AddComponent<MeshFilter>();
        filter.mesh() = ScreenQuadForTests(camera->View());
        object.AddComponent<MeshRenderer>().material =
            std::make_shared<Material>(name + "Material", "Canvas");
        object.AddComponent<MeshCollider>();
        return object;
    }

    Engine engine;
    FakeHost host;
    Camera* camera = nullptr;
};

}  // namespace engine
