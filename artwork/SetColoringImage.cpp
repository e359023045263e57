/*
 * Turns the static choice in ColoringOption into the canvas's mask image; with no mask to give,
 * the canvas keeps what it had.
 */
#include "artwork/SetColoringImage.h"

#include "artwork/ColoringOption.h"
#include "artwork/TextureColoring.h"

engine::TextureHandle SetColoringImage::ChosenMask() const {
    // Checked first, so drawing mode gets no sheet either without a page list.
    TextureColoring* pages = TextureColoring::instance.get();
    if (!pages) return nullptr;
    if (ColoringOption::option == Option::Drawing) return texDrawing;
    return pages->Outline(ColoringOption::index);
}

void SetColoringImage::SetTex() {
    engine::TextureHandle mask = ChosenMask();
    if (mask && canvas) canvas->SetMaskImage(std::move(mask));
    if (preloadInterstitial) preloadInterstitial();
}
