/*
 * Plays the part of a consent platform: it decides whether consent is needed, shows a form through
 * ConsentFormPresenter and stores the answer. RequestConsentInfoUpdate has to succeed first, as it
 * sets updated_, on which the form and ad checks depend. The show methods check their own
 * conditions and meet in ShowForm, which keeps the caller's callback in pendingDismiss_ until
 * Answer writes the consent keys and calls it. Status and region are kept in the settings store,
 * while updated_, formLoaded_ and pendingDismiss_ live in the object.
 */
#include "standins/adnetworks/UmpStandIn.h"

#include <algorithm>
#include <chrono>

#include "engine/io/Prefs.h"
#include "standins/adnetworks/NativePreferences.h"
#include "standins/adnetworks/TcString.h"

namespace adnetworks {
namespace {

constexpr const char* kStatusKey = "Consent StandIn Status";
constexpr const char* kRegulatedKey = "Consent StandIn Regulated";
constexpr int kGoogleVendor = 755;

// Needs three things together: debug settings, this device's hashed id among the test devices, and
// the EEA geography. Any other geography counts as unregulated.
bool Regulated(const ump::RequestParameters& params) {
    // A desktop has no location; it counts as outside the regulated area
    // unless debug settings naming this device say otherwise.
    if (!params.debug) return false;
    const auto& ids = params.debug->testDeviceHashedIds;
    if (std::find(ids.begin(), ids.end(), ump::kThisDeviceHashedId) == ids.end()) return false;
    return params.debug->geography == ump::DebugGeography::EEA;
}

}  // namespace

// Only the exact text "fail" switches the failure on. The entry is read at each call, so it can be
// changed while the app runs.
bool UmpStandIn::UpdateFails() {
    return engine::Prefs::GetString("Consent StandIn Update") == "fail";
}
bool UmpStandIn::FormFails() {
    return engine::Prefs::GetString("Consent StandIn Form") == "fail";
}

void UmpStandIn::RequestConsentInfoUpdate(const ump::RequestParameters& params,
                                          std::function<void()> onSuccess,
                                          std::function<void(ump::FormError)> onFailure) {
    // Both answers are fixed at the time of the call. params is only a reference and may be gone
    // when the delayed work runs, and the settings store must not be read from the SDK's thread.
    const bool fails = UpdateFails();
    const bool regulated = Regulated(params);
    network_.After(network_.NextLatency() / 4, [this, fails, regulated, onSuccess, onFailure] {
        // The delayed work may run on the SDK's own thread, so the part that touches the settings
        // store and the caller's callbacks is handed on to the main thread.
        network_.OnMainWhileAlive([this, fails, regulated, onSuccess, onFailure] {
            if (fails) {
                // The cached status survives a failed update.
                if (onFailure) onFailure({2, "Error making request: no connection."});
                return;
            }
            updated_ = true;
            engine::Prefs::SetBool(kRegulatedKey, regulated);
            // Outside the regulated area the status becomes NOT_REQUIRED, even over an earlier
            // OBTAINED. Inside it, OBTAINED is kept so that a person who has answered is not asked
            // again; any other status becomes REQUIRED.
            const auto status = GetConsentStatus();
            if (!regulated) {
                engine::Prefs::SetInt(kStatusKey, int(ump::ConsentStatus::NOT_REQUIRED));
                NativePreferences::PutInt("IABTCF_gdprApplies", 0);
            } else if (status != ump::ConsentStatus::OBTAINED) {
                engine::Prefs::SetInt(kStatusKey, int(ump::ConsentStatus::REQUIRED));
            }
            if (onSuccess) onSuccess();
        });
    });
}

// With nothing stored, the status is the one whose value is 0.
ump::ConsentStatus UmpStandIn::GetConsentStatus() const {
    return ump::ConsentStatus(engine::Prefs::GetInt(kStatusKey, 0));
}

ump::PrivacyOptionsRequirementStatus UmpStandIn::GetPrivacyOptionsRequirementStatus() const {
    if (!updated_) return ump::PrivacyOptionsRequirementStatus::UNKNOWN;
    return engine::Prefs::GetBool(kRegulatedKey)
               ? ump::PrivacyOptionsRequirementStatus::REQUIRED
               : ump::PrivacyOptionsRequirementStatus::NOT_REQUIRED;
}

// A stored status is not enough by itself: an answer from an earlier run counts only once an
// update has succeeded on this object.
bool UmpStandIn::CanRequestAds() const {
    const auto status = GetConsentStatus();
    return updated_ &&
           (status == ump::ConsentStatus::NOT_REQUIRED || status == ump::ConsentStatus::OBTAINED);
}

bool UmpStandIn::IsConsentFormAvailable() const {
    return updated_ && engine::Prefs::GetBool(kRegulatedKey);
}

// Clears the stored and the in-memory state together, so a new update is needed before a form or
// an ad request is allowed.
void UmpStandIn::Reset() {
    engine::Prefs::DeleteKey(kStatusKey);
    engine::Prefs::DeleteKey(kRegulatedKey);
    NativePreferences::ClearTcf();
    updated_ = formLoaded_ = false;
}

// The order of the checks decides what the caller hears. Without an update it is error 1; if no
// answer is needed it is no error, so the caller can carry on as after a form; a scripted form
// failure counts only when a form would really appear. These early results arrive before the
// method returns.
void UmpStandIn::LoadAndShowConsentFormIfRequired(
    std::function<void(std::optional<ump::FormError>)> dismissed) {
    if (!updated_) {
        if (dismissed) dismissed(ump::FormError{1, "Consent info update has not been called."});
        return;
    }
    if (GetConsentStatus() != ump::ConsentStatus::REQUIRED) {
        if (dismissed) dismissed(std::nullopt);
        return;
    }
    if (FormFails()) {
        if (dismissed) dismissed(ump::FormError{3, "Failed to load the consent form."});
        return;
    }
    ShowForm(false, std::move(dismissed));
}

void UmpStandIn::LoadConsentForm(std::function<void()> onLoaded,
                                 std::function<void(ump::FormError)> onFailed) {
    // An unavailable form and a scripted failure give the same error, code 3. Either callback runs
    // before this method returns.
    if (!IsConsentFormAvailable() || FormFails()) {
        if (onFailed) onFailed({3, "Failed to load the consent form."});
        return;
    }
    formLoaded_ = true;
    if (onLoaded) onLoaded();
}

void UmpStandIn::ShowConsentForm(std::function<void(std::optional<ump::FormError>)> dismissed) {
    if (!formLoaded_) {
        if (dismissed) dismissed(ump::FormError{4, "The consent form is not loaded."});
        return;
    }
    formLoaded_ = false;  // one show per loaded form
    ShowForm(false, std::move(dismissed));
}

void UmpStandIn::ShowPrivacyOptionsForm(
    std::function<void(std::optional<ump::FormError>)> dismissed) {
    // Tests the region and not the consent status, so the form can be opened again after an answer
    // to change it. Before an update the requirement is UNKNOWN and is refused here as well.
    if (GetPrivacyOptionsRequirementStatus() != ump::PrivacyOptionsRequirementStatus::REQUIRED) {
        if (dismissed) dismissed(ump::FormError{5, "Privacy options form is not required."});
        return;
    }
    ShowForm(true, std::move(dismissed));
}

void UmpStandIn::ShowForm(bool privacyOptions,
                          std::function<void(std::optional<ump::FormError>)> dismissed) {
    if (pendingDismiss_) {
        if (dismissed) dismissed(ump::FormError{6, "A form is already showing."});
        return;
    }
    // Stored before Show, so that a presenter which answers at once finds the callback waiting.
    // While it is set, it also marks a form as being up.
    pendingDismiss_ = std::move(dismissed);
    if (ConsentFormPresenter::current)
        ConsentFormPresenter::current->Show(privacyOptions,
                                            [this](ump::Choice choice) { Answer(choice); });
}

void UmpStandIn::Answer(const ump::Choice& choice) {
    // With no callback waiting there is nothing to answer, so a second answer to the same form
    // changes nothing.
    if (!pendingDismiss_) return;
    WriteTcf(choice);
    engine::Prefs::SetInt(kStatusKey, int(ump::ConsentStatus::OBTAINED));
    // The consent keys and the status are written first, so the callback already sees the new
    // state. The member is emptied before the call, which lets the callback open another form; the
    // explicit nullptr is needed because a moved-from std::function has no specified content.
    auto dismissed = std::move(pendingDismiss_);
    pendingDismiss_ = nullptr;
    dismissed(std::nullopt);
}

// Builds the consent from empty sets: accepting fills them, a custom choice copies them, and any
// other kind leaves them empty, which is a refusal. The same sets then feed both the encoded
// string and the single keys, so the two agree.
void UmpStandIn::WriteTcf(const ump::Choice& choice) {
    using Kind = ump::Choice::Kind;
    TcString tc;
    tc.cmpId = 300;
    tc.cmpVersion = 2;
    tc.policyVersion = 4;
    tc.vendorListVersion = 48;
    tc.isServiceSpecific = true;
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    // Milliseconds divided by 100 are tenths of a second: 1700000000000 becomes 17000000000.
    tc.created = tc.lastUpdated =
        std::chrono::duration_cast<std::chrono::milliseconds>(now).count() / 100;
    if (choice.kind == Kind::AcceptAll) {
        for (int p = 1; p <= 10; ++p) tc.purposeConsents.insert(p);
        // Starts at 2 because purpose 1, storing and accessing information on a device, can rest
        // on consent only. Accepting all thus gives "1111111111" for consents and "0111111111" for
        // legitimate interests.
        for (int p = 2; p <= 10; ++p) tc.purposeLegitimateInterests.insert(p);
    }
    if (choice.kind == Kind::Custom) {
        // Only what was switched on: saving with nothing on is rejecting all.
        tc.purposeConsents = choice.purposes;
        tc.purposeLegitimateInterests = choice.legitimateInterests;
    }
    // The vendor follows the purposes: it is listed once at least one purpose is on, separately
    // for consent and for legitimate interest.
    if (!tc.purposeConsents.empty()) tc.vendorConsents = {kGoogleVendor};
    if (!tc.purposeLegitimateInterests.empty()) tc.vendorLegitimateInterests = {kGoogleVendor};

    NativePreferences::PutInt("IABTCF_CmpSdkID", tc.cmpId);
    NativePreferences::PutInt("IABTCF_CmpSdkVersion", tc.cmpVersion);
    NativePreferences::PutInt("IABTCF_PolicyVersion", tc.policyVersion);
    NativePreferences::PutInt("IABTCF_gdprApplies", 1);
    NativePreferences::PutString("IABTCF_PublisherCC", "AA");
    NativePreferences::PutInt("IABTCF_PurposeOneTreatment", 0);
    NativePreferences::PutInt("IABTCF_UseNonStandardTexts", 0);
    NativePreferences::PutString("IABTCF_TCString", tc.Encode());
    // Refusing everything leaves one "0", as the platform writes it.
    NativePreferences::PutString(
        "IABTCF_PurposeConsents",
        tc.purposeConsents.empty() ? "0" : TcString::Bits(tc.purposeConsents, 10));
    // Unlike the consents, an empty set here is written at full length, as ten zeros.
    NativePreferences::PutString("IABTCF_PurposeLegitimateInterests",
                                 TcString::Bits(tc.purposeLegitimateInterests, 10));
    // One character per id up to 755: with consent that is 754 zeros and a final "1", without it
    // 755 zeros.
    NativePreferences::PutString("IABTCF_VendorConsents",
                                 TcString::Bits(tc.vendorConsents, kGoogleVendor));
    NativePreferences::PutString("IABTCF_VendorLegitimateInterests",
                                 TcString::Bits(tc.vendorLegitimateInterests, kGoogleVendor));
    NativePreferences::PutString("IABTCF_SpecialFeaturesOptIns", "00");
    NativePreferences::PutString("IABTCF_PublisherConsent", "");
    NativePreferences::PutString("IABTCF_PublisherLegitimateInterests", "");
}

}  // namespace adnetworks
