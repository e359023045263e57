#pragma once

#include <algorithm>

#include "controls/PatternChoicePanel.h"

// The image textures (wood, grass...), painted into canvas pattern slot 2.
// Buttons and preview show each texture's icon; the canvas gets the texture.
class ImageTexture final : public engine::ComponentOf<ImageTexture, PatternChoicePanel> {
public:
    int selectCurrent = 0;

    void SelectCurrent(int index) { Choose(index); }
    // Builds the buttons (on start).
    void ImageTex() { BuildButtons(); }

protected:
    void OnStart() override { ImageTex(); }
    int Slot() const override { return 2; }
    const std::vector<engine::TextureHandle>* Family() const override {
        return PatternGlitter ? &PatternGlitter->imageTexture : nullptr;
    }
    size_t Count() const override {
        // An entry needs its icon too.
        if (!PatternGlitter) return 0;
        return std::min(PatternGlitter->imageTexture.size(), PatternGlitter->imageIcon.size());
    }
    engine::TextureHandle Shown(size_t index) const override {
        return PatternGlitter->imageIcon[index];
    }
    int& CurrentChoice() override { return selectCurrent; }
};
