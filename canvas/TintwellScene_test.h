#pragma once

// For tests: a small scene with a main camera, an "EventSystem" object and a
// canvas object (mesh filter, renderer with a "Canvas" material, Tintwell)
// whose fields are set before it starts.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "canvas/Tintwell.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/FakeHost_test.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace gravlin_Tintwell::testing {

// 64 x 40 window; camera at (0, 0, -10) with size 5 (4 pixels per world unit).
class TintwellScene : public ::testing::Test {
protected:
    static constexpr int kScreenW = 64, kScreenH = 40;

    TintwellScene() {
        engine.SetWindowSize(kScreenW, kScreenH);
        host.windowSize = {kScreenW, kScreenH};
        cameraObject = &engine::Engine::CreateObject("Main Camera");
        camera = &engine::Camera::MakeMain(*cameraObject);
        engine::Engine::CreateObject("EventSystem");
    }

    using Setup = std::function<void(Tintwell&, engine::Material&)>;

    Tintwell& StartCanvas(const Setup& setup = {}, const std::string& materialName = "Canvas") {
        engine::SceneObject& object = engine::Engine::CreateObject("Drawing Canvas");
        object.SetActive(false);
        object.AddComponent<engine::MeshFilter>();
        auto& renderer = object.AddComponent<engine::MeshRenderer>();
        renderer.material = std::make_shared<engine::Material>(materialName, "Canvas");
        Tintwell& canvas = object.AddComponent<Tintwell>();
        if (setup) setup(canvas, *renderer.material);
        object.SetActive(true);
        return canvas;
    }

    static engine::TextureHandle SolidTexture(int w, int h, Color32 color, std::string name = {}) {
        auto texture = engine::Texture2D::Create(w, h, std::move(name));
        texture->SetPixels32(std::vector<Color32>(size_t(w) * size_t(h), color));
        return texture;
    }

    engine::Engine engine;
    engine::FakeHost host;
    engine::SceneObject* cameraObject = nullptr;
    engine::Camera* camera = nullptr;
};

}  // namespace gravlin_Tintwell::testing
