/*
 * Asks for consent at start and holds back the ads until the platform permits them. The path runs
 * from OnStart through the update and, if required, the form, and ends either in Load, which lets
 * AdsSettings finish, or in EndWithoutAds. Changes made later through the privacy options go
 * straight to the networks.
 */
#include "ads/Gdpr.h"

#include "ads/AdNetworks.h"
#include "ads/AdsSettings.h"
#include "ads/CanvasLoading.h"
#include "ads/ConsentPlatform.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/Prefs.h"

namespace Plenko::CMP {

using namespace adnetworks::ump;

void Gdpr::OnCreate() {
    if (instance && instance.get() != this) {
        engine::Engine::Destroy(this);
        return;
    }
    instance = this;
}

void Gdpr::OnDestroy() {
    if (instance.get() == this) instance.Reset();
}

void Gdpr::OnStart() {
    // A duplicate that OnCreate is destroying must not send a second request.
    if (instance.get() != this) return;
    RequestParameters params;
    const int geography = engine::Prefs::GetInt(kDebugGeographyKey, 0);
    if (testGdpr || geography != 0) {
        DebugSettings debug;
        // A stored geography wins over testGdpr: with the flag set and 0 stored the result is EEA,
        // while any other stored number is used as it is.
        debug.geography = geography != 0 ? DebugGeography(geography) : DebugGeography::EEA;
        debug.testDeviceHashedIds = {kTestDevices[0], kTestDevices[1]};
        params.debug = debug;
    }
    // The reply may arrive after this component is gone, so the callbacks hold a Ref and test it
    // first.
    engine::Ref<Gdpr> self(this);
    ConsentPlatform().RequestConsentInfoUpdate(
        params,
        [self] {
            if (self) self->OnConsentInfoUpdated(std::nullopt);
        },
        [self](FormError error) {
            if (self) self->OnConsentInfoUpdated(error);
        });
}

void Gdpr::OnConsentInfoUpdated(std::optional<FormError> consentError) {
    if (consentError) {
        engine::Log::Error(consentError->message);
        EndWithoutAds(consentError->message);
        return;
    }
    engine::Ref<Gdpr> self(this);
    ConsentPlatform().LoadAndShowConsentFormIfRequired([self](std::optional<FormError> error) {
        if (!self) return;
        if (error) {
            engine::Log::Error(error->message);
            self->EndWithoutAds(error->message);
        } else if (ConsentPlatform().CanRequestAds()) {
            self->Load();
        } else {
            self->EndWithoutAds("ads may not be requested.");
        }
    });
}

void Gdpr::Load() {
    if (AdsSettings::instance) AdsSettings::instance->OnEnd();
}

// The callback does not use this object, so it may outlive it. After an error the networks keep
// what they were told before.
void Gdpr::ShowPrivacyOptionsForm() {
    engine::Log::Info("Showing privacy options form.");
    ConsentPlatform().ShowPrivacyOptionsForm([](std::optional<FormError> error) {
        if (error) {
            engine::Log::Error("Error showing privacy options form with error: " + error->message);
            return;
        }
        // A changed answer holds for every network from now on, not from the next launch.
        PlenkoGames::AdsManager::AdNetworks::ForEach(
            [](PlenkoGames::AdsManager::AdNetwork& n) { n.ApplyConsent(); });
    });
}

// Needs an update in this run first. After that, obtained consent is enough, and so is the lack of
// a form to ask with; an available form without obtained consent gives false.
bool Gdpr::AllowsAdsNow() {
    auto& platform = ConsentPlatform();
    return platform.Updated() && (platform.GetConsentStatus() == ConsentStatus::OBTAINED ||
                                  !platform.IsConsentFormAvailable());
}

void Gdpr::EndWithoutAds(const std::string& why) {
    // The spinner would otherwise turn for the rest of the run.
    endedWithoutAds = true;
    engine::Log::Warning("No ads this run, consent does not allow them: " + why);
    if (CanvasLoading::instance) CanvasLoading::instance->DestroySelf();
}

}  // namespace Plenko::CMP
