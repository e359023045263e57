#pragma once

#include <string>
#include <vector>

#include "controls/CustomBrushPaint.h"
#include "controls/ImageChoicePanel.h"

// Shared by the three brush-image panels: the family comes from the holder
// `brushPaint`, the choice goes into canvas brush slot `Slot()`, and the
// canvas's colour override follows `overrideColor` after building and on
// every reopening. An image larger than the canvas is refused.
class BrushChoicePanel : public ImageChoicePanel {
public:
    engine::Ref<CustomBrushPaint> brushPaint;
    bool overrideColor = true;
    int indexCurrent = 0;

    void SetCustomBrush(int index) { Choose(index); }

    void VisitRefs(engine::RefVisitor& v) override {
        ImageChoicePanel::VisitRefs(v);
        v(brushPaint);
    }

protected:
    BrushChoicePanel() = default;
    BrushChoicePanel(const BrushChoicePanel&) = default;

    virtual int Slot() const = 0;
    virtual const std::vector<engine::TextureHandle>* Family() const = 0;
    // The image the canvas gets for entry `index` (the brush panel scales it); null: refused.
    virtual engine::TextureHandle ImageFor(size_t index);

    size_t Count() const override;
    engine::TextureHandle Shown(size_t index) const override;
    bool Install(gravlin_Tintwell::Tintwell& canvas, size_t index) override;
    void Reread(gravlin_Tintwell::Tintwell& canvas) override { canvas.ReadCurrentCustomBrush(); }
    int& CurrentChoice() override { return indexCurrent; }
    void ApplySettings(gravlin_Tintwell::Tintwell& canvas) override {
        canvas.overrideCustomBrushColor = overrideColor;
    }
    // Puts `image` into the panel's slot unless it is larger than the canvas.
    bool PutIntoSlot(gravlin_Tintwell::Tintwell& canvas, engine::TextureHandle image);
};
