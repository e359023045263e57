#pragma once

#include <optional>
#include <vector>

#include "canvas/Tintwell.h"
#include "controls/SetColor.h"
#include "engine/base/Color32.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

// Rings the palette swatch that paints the canvas's current colour. The
// colour changes through swatches, the colour picker and the sampler alike,
// so rather than hook each path it compares the canvas colour once a frame
// and only looks for the swatch again when that colour changed. No swatch
// matching: the mark hides.
//
// The mark is a sibling of the swatches, added after them so that it draws
// over its neighbours. It never catches the pointer (its graphics are made
// click-through on start), so every swatch keeps its whole touch target.
class SwatchMark final : public engine::ComponentOf<SwatchMark> {
public:
    std::vector<engine::Ref<SetColor>> swatches;
    engine::Ref<engine::SceneObject> mark;
    engine::Ref<engine::Image> markColour;  // the mark's middle, in the marked swatch's colour
    float ring = 8;                         // how far the mark reaches past its swatch

    // The swatch the mark sits on, or null.
    SetColor* marked() const { return marked_.get(); }

    void VisitRefs(engine::RefVisitor& v) override;

protected:
    void OnStart() override;
    void OnLateUpdate() override;

private:
    void MarkSwatchOf(engine::Color32 color);
    void PlaceOn(SetColor& swatch);

    engine::Ref<gravlin_Tintwell::Tintwell> tintwell_;
    engine::Ref<SetColor> marked_;
    std::optional<engine::Color32> shown_;  // the canvas colour the mark was placed for
};
