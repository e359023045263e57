#pragma once

#include "canvas/Tintwell.h"
#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

// The "more colours" button: opens the colour picker on the current colour.
// The indicator follows every colour the user tries; the canvas only takes
// the colour once the picker is confirmed (or the starting one on cancel).
class AllColor final : public engine::ComponentOf<AllColor> {
public:
    static constexpr const char* kPickerTitle = "Drag here to move panel";
    static inline engine::Ref<AllColor> instance;

    engine::Ref<engine::Image> currentColor;  // the current-colour indicator
    engine::Ref<engine::Button> ButtonColor;

    void ChooseColorButtonClick();
    // Change callback of the picker: shows the colour in the indicator.
    void SetColor(engine::Color color);
    // Confirm callback of the picker: the canvas paints with the colour.
    void ColorFinished(engine::Color color);

    void VisitRefs(engine::RefVisitor& v) override;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    engine::Ref<gravlin_Tintwell::Tintwell> tintwell_;
};
