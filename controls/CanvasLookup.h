#pragma once

#include "canvas/Tintwell.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

// The canvas PaintManager publishes, as a control takes it when it starts;
// logs "No Tintwell assigned at <asker>" when there is none.
engine::Ref<gravlin_Tintwell::Tintwell> TakeCanvas(const engine::SceneObject& asker);
