#pragma once

#include "engine/core/Transform.h"
#include "engine/render/Matrix4x4.h"

namespace engine {

// The local-to-world matrix of a transform, through all its parents.
Matrix4x4 LocalToWorldMatrix(const Transform& transform);

}  // namespace engine
