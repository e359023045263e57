/*
 * Fills the label at start and again on each slider change.
 */
#include "controls/SliderLabel.h"

void SliderLabel::OnStart() {
    Refresh();
    // The listener tests this reference before refreshing the label.
    engine::Ref<SliderLabel> self = this;
    if (engine::Slider* slider = Source())
        slider->onValueChanged.Add([self](float) {
            if (self) self->Refresh();
        });
}

void SliderLabel::Refresh() {
    engine::Slider* slider = Source();
    engine::Text* label = Target();
    if (slider && label) label->text = Format(slider->value());
}
