/*
 * Checks that the matrix built from a child's transform applies the child's scale, then its
 * position, then the parent's rotation and position, using points traced by hand.
 */
#include "engine/render/TransformMatrix.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"

namespace engine {
namespace {

TEST(TransformMatrix, CombinesTheParentsRotationWithTheChildsScaleAndPosition) {
    Engine engine;
    SceneObject& parent = Engine::CreateObject("Parent");
    parent.transform().localPosition = {10, 0, 0};
    parent.transform().localRotation = 90;
    SceneObject& child = Engine::CreateObject("Child", &parent);
    child.transform().localPosition = {1, 0, 0};
    // The z scale stays 1 so that the depth of 5 below comes out unchanged; 2 would give 10.
    child.transform().localScale = {2, 2, 1};
    Matrix4x4 m = LocalToWorldMatrix(child.transform());
    // Local (1, 0, 0): scaled to (2, 0), moved to (3, 0), turned a quarter to (0, 3), then +10 x.
    Vector3 p = m.MultiplyPoint({1, 0, 0});
    EXPECT_NEAR(p.x, 10, 1e-5);
    EXPECT_NEAR(p.y, 3, 1e-5);
    // Local (0, 1, 5): (0, 2) -> (1, 2) -> (-2, 1) -> (8, 1); depth passes through.
    p = m.MultiplyPoint({0, 1, 5});
    EXPECT_NEAR(p.x, 8, 1e-5);
    EXPECT_NEAR(p.y, 1, 1e-5);
    EXPECT_NEAR(p.z, 5, 1e-5);
}

}  // namespace
}  // namespace engine
