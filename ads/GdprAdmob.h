#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "standins/adnetworks/UmpStandIn.h"

namespace Plenko::CMP {

// A simpler consent component: loads the form and shows it while consent is
// required, keeping a fresh form ready; it does not start the ads.
class GdprAdmob final : public engine::ComponentOf<GdprAdmob> {
public:
    bool formLoaded = false;  // the loaded consent form

    void OnConsentInfoUpdated(std::optional<adnetworks::ump::FormError> error);
    void LoadConsentForm();
    void OnLoadConsentForm(bool form, std::optional<adnetworks::ump::FormError> error);
    void OnShowForm(std::optional<adnetworks::ump::FormError> error);

protected:
    void OnStart() override;
};

}  // namespace Plenko::CMP
