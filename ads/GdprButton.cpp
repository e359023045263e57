/*
 * Ties a button to the consent platform: its object is switched off on enabling when privacy
 * options are NOT_REQUIRED, and a click is passed on to ads::OpenPrivacyChoices.
 */
#include "ads/GdprButton.h"

#include "ads/ConsentPlatform.h"
#include "ads/PrivacyChoices.h"

namespace Plenko::CMP {

using namespace adnetworks::ump;

void GdprButton::OnCreate() {
    button_ = GetComponent<engine::Button>();
}

void GdprButton::OnEnable() {
    if (ConsentPlatform().GetPrivacyOptionsRequirementStatus() ==
        PrivacyOptionsRequirementStatus::NOT_REQUIRED)
        gameObject().SetActive(false);
}

void GdprButton::OnStart() {
    if (!button_) return;
    engine::Ref<GdprButton> self(this);
    button_->onClick.Add([self] {
        if (self) self->OnClick();
    });
}

void GdprButton::OnClick() {
    ads::OpenPrivacyChoices();
}

}  // namespace Plenko::CMP
