/*
 * Walks through the consent form as a loop of callbacks: the information update loads a form, a
 * loaded form is shown while consent is REQUIRED, and a form closed without error loads the next
 * one. The loop rests once the status is no longer REQUIRED, when the update finds no form
 * available, or at an error, which is logged. Each callback holds a Ref and does nothing if that
 * is empty by then.
 */
#include "ads/GdprAdmob.h"

#include "ads/ConsentPlatform.h"
#include "ads/Gdpr.h"
#include "engine/core/Log.h"

namespace Plenko::CMP {

using namespace adnetworks::ump;

void GdprAdmob::OnStart() {
    RequestParameters params;
    params.tagForUnderAgeOfConsent = false;
    params.debug =
        DebugSettings{DebugGeography::EEA, {Gdpr::kTestDevices[0], Gdpr::kTestDevices[1]}};
    engine::Ref<GdprAdmob> self(this);
    ConsentPlatform().RequestConsentInfoUpdate(
        params,
        [self] {
            if (self) self->OnConsentInfoUpdated(std::nullopt);
        },
        [self](FormError e) {
            if (self) self->OnConsentInfoUpdated(e);
        });
}

void GdprAdmob::OnConsentInfoUpdated(std::optional<FormError> error) {
    if (error) return engine::Log::Error(error->message);
    if (ConsentPlatform().IsConsentFormAvailable()) LoadConsentForm();
}

void GdprAdmob::LoadConsentForm() {
    engine::Ref<GdprAdmob> self(this);
    ConsentPlatform().LoadConsentForm(
        [self] {
            if (self) self->OnLoadConsentForm(true, std::nullopt);
        },
        [self](FormError e) {
            if (self) self->OnLoadConsentForm(false, e);
        });
}

void GdprAdmob::OnLoadConsentForm(bool form, std::optional<FormError> error) {
    if (error) return engine::Log::Error(error->message);
    formLoaded = form;
    if (ConsentPlatform().GetConsentStatus() != ConsentStatus::REQUIRED) return;
    engine::Ref<GdprAdmob> self(this);
    // Cleared before the form is shown; it turns true again only when OnShowForm has loaded
    // another.
    formLoaded = false;
    ConsentPlatform().ShowConsentForm([self](std::optional<FormError> e) {
        if (self) self->OnShowForm(e);
    });
}

void GdprAdmob::OnShowForm(std::optional<FormError> error) {
    if (error) return engine::Log::Error(error->message);
    LoadConsentForm();
}

}  // namespace Plenko::CMP
