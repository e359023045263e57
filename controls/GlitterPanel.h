#pragma once

#include "controls/PatternChoicePanel.h"

namespace gravlin_Tintwell {

// The glitters of both groups (`Glitters`), painted into canvas pattern slot 1,
// which the patterns share. Building always starts from the first glitter.
class GlitterPanel final : public engine::ComponentOf<GlitterPanel, PatternChoicePanel> {
public:
    int indexCurrent = 0;

    void SetGlitter(int index) { Choose(index); }
    // Builds the buttons (on start).
    void Glitter() { BuildButtons(); }

protected:
    void OnStart() override { Glitter(); }
    int Slot() const override { return 1; }
    const std::vector<engine::TextureHandle>* Family() const override {
        return PatternGlitter ? &PatternGlitter->Glitters() : nullptr;
    }
    int& CurrentChoice() override { return indexCurrent; }
    int FirstChoice() override { return 0; }
};

}  // namespace gravlin_Tintwell
