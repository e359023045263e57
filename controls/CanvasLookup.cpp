/*
 * Hands out the shared canvas and logs the asker when it is null; callers check for null.
 */
#include "controls/CanvasLookup.h"

#include "canvas/PaintManager.h"

engine::Ref<gravlin_Tintwell::Tintwell> TakeCanvas(const engine::SceneObject& asker) {
    engine::Ref<gravlin_Tintwell::Tintwell> canvas = gravlin_Tintwell::PaintManager::tintwell;
    if (!canvas) gravlin_Tintwell::LogNoTintwell(asker);
    return canvas;
}
