#pragma once

#include "canvas/Tintwell.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

// A palette swatch: a click paints with the swatch's own colour and shows it
// in the current-colour indicator.
class SetColor final : public engine::ComponentOf<SetColor> {
public:
    // The last swatch created.
    static inline engine::Ref<SetColor> instance;

    engine::Ref<engine::Image> colorCurrent;  // the current-colour indicator
    engine::Ref<engine::Image> imageColor;    // the swatch's own image
    engine::Ref<engine::Button> ButtonColor;

    void SetColors();

    void VisitRefs(engine::RefVisitor& v) override;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    engine::Ref<gravlin_Tintwell::Tintwell> tintwell_;
};
