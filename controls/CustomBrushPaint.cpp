/*
 * Fills the canvas's brush slots once, on creation, with the first image of each family that has
 * one.
 */
#include "controls/CustomBrushPaint.h"

#include <string>

#include "engine/core/Log.h"

namespace {

// A family without images leaves its slot empty.
void Install(gravlin_Tintwell::Tintwell* canvas, size_t slot,
             const std::vector<engine::TextureHandle>& family) {
    if (canvas && !family.empty()) canvas->customBrushes[slot] = family.front();
}

}  // namespace

void CustomBrushPaint::OnCreate() {
    if (!tintwell) {
        engine::Log::Error("No Tintwell assigned at " + name());
        return;
    }
    // Must come before the three installs: they write by index and do not grow the list. A slot
    // whose family is empty keeps this null.
    tintwell->customBrushes.assign(kSlots, nullptr);
    AddBrush();
    AddBrsuhImage();
    AddBrushStample();
}

void CustomBrushPaint::AddBrush() {
    Install(tintwell.get(), 0, brush);
}
void CustomBrushPaint::AddBrsuhImage() {
    Install(tintwell.get(), 1, brushImage);
}
void CustomBrushPaint::AddBrushStample() {
    Install(tintwell.get(), 2, brushStample);
}
