/*
 * Checks Physics::Raycast on scene objects: which colliders a ray may hit, which of them wins, and
 * what the hit reports. The fixture supplies the engine, the camera and full-view canvas quads,
 * and the rays come from screen pixels. Later tests edit the mesh or destroy the object, to show
 * that colliders and hits follow such changes.
 */
#include "engine/render/Physics.h"

#include <gtest/gtest.h>

#include "engine/render/RenderTestScene_test.h"

namespace engine {
namespace {

using PhysicsTest = RenderTestScene;

TEST_F(PhysicsTest, PointerRayOnTheCanvasQuadGivesTheTextureCoordinate) {
    SceneObject& canvas = CanvasQuad("Canvas");
    struct Case {
        const char* name;
        float x, y;
        float u, v;
    };
    const Case cases[] = {
        {"bottom left corner", 0, 0, 0, 0}, {"top right corner", 1280, 800, 1, 1},
        {"top left corner", 0, 800, 0, 1},  {"bottom right corner", 1280, 0, 1, 0},
        {"centre", 640, 400, 0.5f, 0.5f},   {"right edge", 1280, 200, 1, 0.25f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RaycastHit hit;
        // The mask 1 << 0 admits layer 0 alone, so these hits also show that the canvas is on that
        // layer.
        ASSERT_TRUE(Physics::Raycast(camera->ScreenPointToRay({c.x, c.y, 0}), hit,
                                     std::numeric_limits<float>::infinity(), 1 << 0));
        EXPECT_FLOAT_EQ(hit.textureCoord.x, c.u);
        EXPECT_FLOAT_EQ(hit.textureCoord.y, c.v);
        EXPECT_EQ(hit.collider.get(), canvas.GetComponent<MeshCollider>());
    }
    RaycastHit miss;
    // A marker value: if a miss wrote to the hit, even just a default distance of 0, the check
    // below would notice.
    miss.distance = 42;
    EXPECT_FALSE(Physics::Raycast(camera->ScreenPointToRay({-1, 0, 0}), miss));
    EXPECT_EQ(miss.distance, 42);  // left as it was
}

TEST_F(PhysicsTest, OnlyCollidersOnMaskedLayersOfActiveObjectsAreHit) {
    SceneObject& near = CanvasQuad("Near", 5);
    // Both quads cover the middle pixel, so without this shift neither would be the nearest.
    near.transform().localPosition = {0, 0, -1};  // in front of the other quad
    SceneObject& far = CanvasQuad("Far", 0);
    const Ray ray = camera->ScreenPointToRay({640, 400, 0});
    struct Case {
        const char* name;
        int mask;
        bool nearActive, nearColliderEnabled;
        // The object that should be hit, or nullptr where the ray should find nothing.
        const SceneObject* expected;
    };
    const Case cases[] = {
        {"all layers: nearest first", Physics::kAllLayers, true, true, &near},
        {"layer 0 only", 1 << 0, true, true, &far},
        {"layer 5 only", 1 << 5, true, true, &near},
        {"nothing", 0, true, true, nullptr},
        {"inactive object ignored", Physics::kAllLayers, false, true, &far},
        {"disabled collider ignored", Physics::kAllLayers, true, false, &far},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both switches are set anew for each case, so no row depends on what the row before it
        // left behind.
        near.SetActive(c.nearActive);
        near.GetComponent<MeshCollider>()->SetEnabled(c.nearColliderEnabled);
        RaycastHit hit;
        bool found = Physics::Raycast(ray, hit, std::numeric_limits<float>::infinity(), c.mask);
        EXPECT_EQ(found, c.expected != nullptr);
        if (found) {
            // The owner is read only after a hit, since on a miss the fresh hit has no collider to
            // ask.
            EXPECT_EQ(&hit.collider->owner(), c.expected);
        }
    }
}

TEST_F(PhysicsTest, MaxDistanceLimitsTheRay) {
    CanvasQuad("Canvas");
    const Ray ray = camera->ScreenPointToRay({640, 400, 0});  // 9.71 to the quad
    RaycastHit hit;
    // A limit of 9.7 ends 0.01 before the quad, and 9.72 goes 0.01 past it.
    EXPECT_FALSE(Physics::Raycast(ray, hit, 9.7f));
    EXPECT_TRUE(Physics::Raycast(ray, hit, 9.72f));
    EXPECT_NEAR(hit.distance, 9.71f, 1e-5f);
}

TEST_F(PhysicsTest, ColliderFollowsEditsOfTheSharedMesh) {
    SceneObject& canvas = CanvasQuad("Canvas");
    // Rebuild the quad over the left half only; the collider sees the same mesh.
    Mesh& mesh = canvas.GetComponent<MeshFilter>()->mesh();
    // Vertices 2 and 3 are the right-hand corners. Moving them to x 0 leaves the quad spanning x
    // -8..0, while the uv values stay as they were.
    mesh.vertices[2].x = 0;
    mesh.vertices[3].x = 0;
    RaycastHit hit;
    // Pixel 960 is world x 4, now off the quad. Pixel 320 is world x -4, halfway across the
    // narrowed quad, so u becomes 0.5 where the full quad would give 0.25.
    EXPECT_FALSE(Physics::Raycast(camera->ScreenPointToRay({960, 400, 0}), hit));
    EXPECT_TRUE(Physics::Raycast(camera->ScreenPointToRay({320, 400, 0}), hit));
    EXPECT_FLOAT_EQ(hit.textureCoord.x, 0.5f);
}

TEST_F(PhysicsTest, HitColliderReadsAsAbsentOnceDestroyed) {
    SceneObject& canvas = CanvasQuad("Canvas");
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(camera->ScreenPointToRay({640, 400, 0}), hit));
    Engine::Destroy(&canvas);
    // The hit is checked only after this call has carried out the destruction. Its collider is a
    // Ref, so it can still be tested once the collider is gone, where a plain pointer would
    // dangle.
    engine.ProcessDestroys();
    EXPECT_FALSE(hit.collider);
}

}  // namespace
}  // namespace engine
