#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class ImageChoicePanel;

// The rows of one card of picture choices (the brush card's image brushes
// and tips, the pattern card's textures, glitters and patterns): the canvas
// paints with one row's choice at a time, the row chosen from last. Only that
// row rings its choice, and reopening the card puts that choice back, so
// what is ringed is what paints.
class ChoiceRows final : public engine::ComponentOf<ChoiceRows> {
public:
    // The row that paints: the one chosen from last or, before any choice,
    // the last row built.
    ImageChoicePanel* Painting() const { return painting_.get(); }
    // A row of the card has built its buttons.
    void Join(ImageChoicePanel& row);
    // A choice was made in the row.
    void Choose(ImageChoicePanel& row);

    void VisitRefs(engine::RefVisitor& v) override;

private:
    void RingPainting();

    std::vector<engine::Ref<ImageChoicePanel>> rows_;
    engine::Ref<ImageChoicePanel> painting_;
};
