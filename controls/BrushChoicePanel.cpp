/*
 * Gives an image panel its brush behaviour: entries come from the family, and installing one
 * stores its image in the panel's canvas slot and selects that slot. A refused image returns false
 * before the canvas changes.
 */
#include "controls/BrushChoicePanel.h"

#include "engine/core/Log.h"

namespace {

std::string SizeText(int w, int h) {
    return std::to_string(w) + "x" + std::to_string(h);
}

}  // namespace

size_t BrushChoicePanel::Count() const {
    const std::vector<engine::TextureHandle>* family = Family();
    return family ? family->size() : 0;
}

engine::TextureHandle BrushChoicePanel::Shown(size_t index) const {
    // Needs an index below Count(), which also rules out a null family.
    return (*Family())[index];
}

engine::TextureHandle BrushChoicePanel::ImageFor(size_t index) {
    return (*Family())[index];
}

bool BrushChoicePanel::Install(gravlin_Tintwell::Tintwell& canvas, size_t index) {
    return PutIntoSlot(canvas, ImageFor(index));
}

bool BrushChoicePanel::PutIntoSlot(gravlin_Tintwell::Tintwell& canvas,
                                   engine::TextureHandle image) {
    if (!image) return false;
    // A stamp wider or taller than the canvas would start left of or below it.
    if (image->Width() > canvas.texWidth || image->Height() > canvas.texHeight) {
        engine::Log::Warning(
            "Brush image " + image->Name() + " (" + SizeText(image->Width(), image->Height()) +
            ") is larger than the canvas (" + SizeText(canvas.texWidth, canvas.texHeight) +
            ") at " + name() + ": the previous brush is kept");
        return false;
    }
    // Grows to the full slot count at once, so Slot() must stay below kSlots.
    if (canvas.customBrushes.size() <= size_t(Slot()))
        canvas.customBrushes.resize(CustomBrushPaint::kSlots);
    canvas.customBrushes[size_t(Slot())] = std::move(image);
    canvas.selectedBrush = Slot();
    return true;
}
