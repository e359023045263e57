#pragma once

#include "engine/base/Math.h"

namespace engine {

class SceneObject;

// Position, rotation and scale of a scene object relative to its parent. The
// plane is x/y; z is depth. Rotation is in degrees about z, counter-clockwise.
class Transform {
public:
    explicit Transform(SceneObject& owner) : owner_(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    Vector3 localPosition;
    float localRotation = 0;
    Vector3 localScale{1, 1, 1};

    // World values, through every parent.
    Vector3 position() const { return ParentPoint(localPosition, false); }
    float rotation() const;
    Vector3 lossyScale() const;
    void SetPosition(Vector3 world);
    void SetRotation(float worldDegrees);

    // Point conversions between this object's local space and the world.
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;

    SceneObject& owner() const { return *owner_; }
    void CopyLocalValues(const Transform& from);

private:
    Vector3 ParentPoint(Vector3 p, bool inverse) const;
    SceneObject* owner_;
};

}  // namespace engine
