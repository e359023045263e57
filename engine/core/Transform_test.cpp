/*
 * Checks how Transform combines values across a parent and child, and what SetParent does to them.
 * Each test creates its own Engine first, as objects are made through Engine's static functions.
 */
#include "engine/core/Transform.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"

namespace engine {
namespace {

// The tolerance absorbs float rounding from the sine and cosine in rotations.
void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4);
    EXPECT_NEAR(a.y, b.y, 1e-4);
    EXPECT_NEAR(a.z, b.z, 1e-4);
}

TEST(Transform, WorldValuesGoThroughParents) {
    Engine engine;
    SceneObject& parent = Engine::CreateObject("P");
    parent.transform().localPosition = {10, 20, 1};
    parent.transform().localRotation = 90;
    parent.transform().localScale = {2, 2, 1};
    SceneObject& child = Engine::CreateObject("C", &parent);
    child.transform().localPosition = {1, 0, 2};
    child.transform().localRotation = 30;
    // (1, 0) scaled by 2 is (2, 0); turned 90° it is (0, 2); plus (10, 20).
    ExpectNear(child.transform().position(), {10, 22, 3});
    EXPECT_FLOAT_EQ(child.transform().rotation(), 120);
    EXPECT_EQ(child.transform().lossyScale(), (Vector3{2, 2, 1}));
    // position() is where the child's own origin lands, so the inverse must give zero.
    ExpectNear(child.transform().InverseTransformPoint(child.transform().position()), {0, 0, 0});

    // Undoing the parent's shift, turn and scale stores (-10, 5, -1) as the local position.
    child.transform().SetPosition({0, 0, 0});
    ExpectNear(child.transform().position(), {0, 0, 0});
}

TEST(Transform, SetParentKeepsLocalValuesUnlessAsked) {
    Engine engine;
    SceneObject& a = Engine::CreateObject("A");
    a.transform().localPosition = {5, 5, 0};
    SceneObject& b = Engine::CreateObject("B");
    b.transform().localPosition = {1, 2, 0};
    b.SetParent(&a);
    EXPECT_EQ(b.transform().localPosition, (Vector3{1, 2, 0}));
    ExpectNear(b.transform().position(), {6, 7, 0});
    // A root has no parent to go through, so the old world position (6, 7) becomes the local one.
    b.SetParent(nullptr, true);
    ExpectNear(b.transform().localPosition, {6, 7, 0});
    EXPECT_EQ(b.parent(), nullptr);
    EXPECT_EQ(b.scene(), &engine.scenes().activeScene());
}

}  // namespace
}  // namespace engine
