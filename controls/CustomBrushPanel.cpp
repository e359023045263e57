/*
 * Supplies brush images at the slider's size, both for a choice and for a slider change, through
 * one function that refuses unusable sizes with null.
 */
#include "controls/CustomBrushPanel.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"

namespace gravlin_Tintwell {

engine::TextureHandle CustomBrushPanel::ImageFor(size_t index) {
    return Scaled((*Family())[index], false);
}

void CustomBrushPanel::OnSliderChange() {
    Tintwell* target = canvas();
    if (!target || indexCurrent < 0 || size_t(indexCurrent) >= Count()) return;
    // Passing true makes a copy even at 64.
    if (PutIntoSlot(*target, Scaled((*Family())[size_t(indexCurrent)], true)))
        target->ReadCurrentCustomBrush();
}

engine::TextureHandle CustomBrushPanel::Scaled(const engine::TextureHandle& image, bool always) {
    if (!image) return nullptr;
    const float value = slider ? slider->value() : kUnscaledSize;
    if (!always && value == kUnscaledSize) return image;
    // Checked as a float, before any copy: a NaN or a huge value must not reach the int.
    const Tintwell* target = canvas();
    const float largest = target ? float(std::min(target->texWidth, target->texHeight)) : 0;
    // The limit is largest + 1 because the size is truncated: on a 256 canvas 256.9 becomes 256
    // and fits, while 257 is refused. Without a canvas the limit is 1, so no value passes.
    if (!(value >= 1.0f && value < largest + 1)) {
        engine::Log::Warning("Brush size " + std::to_string(value) + " at " + name() +
                             " does not fit the canvas: the previous brush is kept");
        return nullptr;
    }
    const int n = int(value);
    return engine::Resampled(*image, n, n);
}

}  // namespace gravlin_Tintwell
