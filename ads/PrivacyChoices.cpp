/*
 * Tells whether the consent form can be reopened, and reopens it through Gdpr on that same
 * condition.
 */
#include "ads/PrivacyChoices.h"

#include "ads/ConsentPlatform.h"
#include "ads/Gdpr.h"

namespace ads {

bool PrivacyChoicesAvailable() {
    using namespace adnetworks::ump;
    const auto& platform = ConsentPlatform();
    return Plenko::CMP::Gdpr::instance &&
           platform.GetPrivacyOptionsRequirementStatus() ==
               PrivacyOptionsRequirementStatus::REQUIRED &&
           platform.GetConsentStatus() == ConsentStatus::OBTAINED;
}

bool OpenPrivacyChoices() {
    // The check also covers the Gdpr instance used next, so it has to come first.
    if (!PrivacyChoicesAvailable()) return false;
    Plenko::CMP::Gdpr::instance->ShowPrivacyOptionsForm();
    return true;
}

}  // namespace ads
