#pragma once

#include "controls/PatternChoicePanel.h"

namespace gravlin_Tintwell {

// The patterns: stripes, dots, checks... painted into canvas pattern slot 1.
class PatternPanel final : public engine::ComponentOf<PatternPanel, PatternChoicePanel> {
public:
    int indexCurrent = 0;

    void SetCustomPattern(int index) { Choose(index); }

protected:
    int Slot() const override { return 1; }
    const std::vector<engine::TextureHandle>* Family() const override {
        return PatternGlitter ? &PatternGlitter->pattern : nullptr;
    }
    int& CurrentChoice() override { return indexCurrent; }
};

}  // namespace gravlin_Tintwell
