/*
 * Checks which camera counts as the main one, and how screen positions convert to world positions.
 * Each test starts from the fixture's camera and changes it step by step, so later expectations
 * rest on the earlier changes.
 */
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include "engine/render/RenderTestScene_test.h"

namespace engine {
namespace {

using CameraTest = RenderTestScene;

TEST_F(CameraTest, MainIsTheActiveEnabledCameraTaggedMainCamera) {
    SceneObject& other = Engine::CreateObject("Other Camera");
    other.AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), camera);

    camera->SetEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr);  // an untagged camera never counts
    camera->SetEnabled(true);
    camera->owner().SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);

    other.SetTag(Camera::kMainCameraTag);
    EXPECT_EQ(Camera::main(), other.GetComponent<Camera>());
}

TEST_F(CameraTest, ConvertsThroughTheWindowSizeAndItsObjectPosition) {
    EXPECT_EQ(camera->pixelWidth(), 1280);
    EXPECT_EQ(camera->pixelHeight(), 800);
    EXPECT_EQ(camera->ScreenToWorldPoint({0, 0, 10.0f}), (Vector3{-8, -5, 0}));
    camera->owner().transform().localPosition = {2, 1, -10};
    camera->orthographicSize = 10;
    // Half height 10 at aspect 1280 / 800 = 1.6 gives half width 16, so the top right corner is (2
    // + 16, 1 + 10), and z is -10 + 10 = 0.
    EXPECT_EQ(camera->ScreenToWorldPoint({1280, 800, 10.0f}), (Vector3{18, 11, 0}));
    engine.SetWindowSize(800, 800);
    EXPECT_EQ(camera->aspect(), 1.0f);
    EXPECT_EQ(camera->ScreenToWorldPoint({800, 800, 10.0f}), (Vector3{12, 11, 0}));
}

}  // namespace
}  // namespace engine
