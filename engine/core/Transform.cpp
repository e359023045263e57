/*
 * Converts between local and world values by recursing up the parent chain, with nothing cached.
 * Outwards, a point is scaled, rotated and shifted, then handed to the parent; inwards, the
 * parents undo their part first and the steps run in reverse.
 */
#include "engine/core/Transform.h"

#include <numbers>

#include "engine/core/SceneObject.h"

namespace engine {
namespace {

// Counter-clockwise, z untouched: (0, 3) turned by 90 gives (-3, 0).
Vector3 Rotate(Vector3 p, float degrees) {
    const double r = degrees * std::numbers::pi / 180.0;
    const double c = std::cos(r), s = std::sin(r);
    return {float(p.x * c - p.y * s), float(p.x * s + p.y * c), p.z};
}

Vector3 Scale(Vector3 p, Vector3 s) {
    return {p.x * s.x, p.y * s.y, p.z * s.z};
}

Vector3 Unscale(Vector3 p, Vector3 s) {
    // A zero scale has flattened that axis, so 0 is returned in place of a division by zero.
    auto div = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
    return {div(p.x, s.x), div(p.y, s.y), div(p.z, s.z)};
}

}  // namespace

float Transform::rotation() const {
    const SceneObject* parent = owner_->parent();
    return localRotation + (parent ? parent->transform().rotation() : 0.0f);
}

Vector3 Transform::lossyScale() const {
    const SceneObject* parent = owner_->parent();
    return parent ? Scale(localScale, parent->transform().lossyScale()) : localScale;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    return ParentPoint(Rotate(Scale(local, localScale), localRotation) + localPosition, false);
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    const Vector3 inParent = ParentPoint(world, true);
    // For an unrotated root at x = 10 with scale 2, world x = 14 gives (14 - 10) / 2 = 2.
    return Unscale(Rotate(inParent - localPosition, -localRotation), localScale);
}

Vector3 Transform::ParentPoint(Vector3 p, bool inverse) const {
    const SceneObject* parent = owner_->parent();
    if (!parent) return p;
    return inverse ? parent->transform().InverseTransformPoint(p)
                   : parent->transform().TransformPoint(p);
}

void Transform::SetPosition(Vector3 world) {
    localPosition = ParentPoint(world, true);
}

void Transform::SetRotation(float worldDegrees) {
    const SceneObject* parent = owner_->parent();
    // Under a parent turned by 90, a world angle of 120 is stored as 30.
    localRotation = worldDegrees - (parent ? parent->transform().rotation() : 0.0f);
}

void Transform::CopyLocalValues(const Transform& from) {
    localPosition = from.localPosition;
    localRotation = from.localRotation;
    localScale = from.localScale;
}

}  // namespace engine
