#pragma once

#include <algorithm>
#include <vector>

#include "controls/AddPatternAndGlitter.h"
#include "controls/ImageChoicePanel.h"

// Shared by the pattern, glitter and image-texture panels: the family comes
// from the holder `PatternGlitter` and the choice goes into canvas pattern
// slot `Slot()` (patterns and glitters share slot 1: the last chosen is painted).
class PatternChoicePanel : public ImageChoicePanel {
public:
    engine::Ref<AddPatternAndGlitter> PatternGlitter;

    void VisitRefs(engine::RefVisitor& v) override {
        ImageChoicePanel::VisitRefs(v);
        v(PatternGlitter);
    }

protected:
    PatternChoicePanel() = default;
    PatternChoicePanel(const PatternChoicePanel&) = default;

    virtual int Slot() const = 0;
    // The images the canvas paints with.
    virtual const std::vector<engine::TextureHandle>* Family() const = 0;

    size_t Count() const override {
        const std::vector<engine::TextureHandle>* family = Family();
        return family ? family->size() : 0;
    }
    engine::TextureHandle Shown(size_t index) const override { return (*Family())[index]; }
    bool Install(gravlin_Tintwell::Tintwell& canvas, size_t index) override {
        engine::TextureHandle image = (*Family())[index];
        if (!image) return false;
        if (canvas.customPatterns.size() <= size_t(Slot()))
            canvas.customPatterns.resize(AddPatternAndGlitter::kSlots);
        canvas.customPatterns[size_t(Slot())] = std::move(image);
        canvas.selectedPattern = Slot();
        return true;
    }
    void Reread(gravlin_Tintwell::Tintwell& canvas) override { canvas.ReadCurrentCustomPattern(); }
};
