#pragma once

#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "standins/adnetworks/UmpStandIn.h"

namespace Plenko::CMP {

// The consent flow of the start-up: updates the consent information once per
// launch, shows the form where it is required, and lets the ads start
// (AdsSettings::OnEnd) once ads may be requested. Where consent ends in an
// error or without ads allowed, loading ends without ads. The privacy options
// (ads::OpenPrivacyChoices) hand a changed answer to every network at once.
class Gdpr final : public engine::ComponentOf<Gdpr> {
public:
    static inline engine::Ref<Gdpr> instance;
    // The two test devices whose debug settings the platform honours.
    static constexpr const char* kTestDevices[] = {adnetworks::ump::kThisDeviceHashedId,
                                                   "9A1F0C7E55B24D36A8E21F04C3B7D690"};
    // Settings entry: 1 = EEA, 2 = not EEA; tried in place of the real place.
    static constexpr const char* kDebugGeographyKey = "Consent Debug Geography";

    bool testGdpr = false;

    void OnConsentInfoUpdated(std::optional<adnetworks::ump::FormError> consentError);
    void Load();
    void ShowPrivacyOptionsForm();

    // What the start-up asks at the end of loading: consent settled this
    // launch, and either obtained or not needed.
    static bool AllowsAdsNow();
    // Consent ended without ads this launch (error or refusal).
    static inline bool endedWithoutAds = false;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void EndWithoutAds(const std::string& why);
};

}  // namespace Plenko::CMP
