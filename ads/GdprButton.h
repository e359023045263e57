#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace Plenko::CMP {

// The privacy-options button: hidden where no such option is required; opens
// the privacy-options form once consent was obtained.
class GdprButton final : public engine::ComponentOf<GdprButton> {
public:
    void OnClick();
    void VisitRefs(engine::RefVisitor& v) override { v(button_); }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;

private:
    engine::Ref<engine::Button> button_;
};

}  // namespace Plenko::CMP
