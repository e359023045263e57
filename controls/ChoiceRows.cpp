/*
 * Holds the card's rows and a mark on one of them; joining or choosing moves the mark, then each
 * live row redraws its ring.
 */
#include "controls/ChoiceRows.h"

#include "controls/ImageChoicePanel.h"

void ChoiceRows::Join(ImageChoicePanel& row) {
    rows_.push_back(&row);
    painting_ = &row;
    RingPainting();
}

void ChoiceRows::Choose(ImageChoicePanel& row) {
    painting_ = &row;
    RingPainting();
}

void ChoiceRows::RingPainting() {
    for (const engine::Ref<ImageChoicePanel>& row : rows_)
        if (row) row->ShowRing();
}

void ChoiceRows::VisitRefs(engine::RefVisitor& v) {
    v(rows_);
    v(painting_);
}
