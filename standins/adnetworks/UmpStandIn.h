#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "standins/adnetworks/StandInNetwork.h"

namespace adnetworks {

// The consent platform as the app sees it: consent information updated once
// per launch, a form where the law asks for one, and the answers written as
// IABTCF_ values into the native preferences. The status persists across
// launches until Reset().
namespace ump {
enum class ConsentStatus { UNKNOWN = 0, NOT_REQUIRED = 1, REQUIRED = 2, OBTAINED = 3 };
enum class PrivacyOptionsRequirementStatus { UNKNOWN = 0, NOT_REQUIRED = 1, REQUIRED = 2 };
enum class DebugGeography { DISABLED = 0, EEA = 1, NOT_EEA = 2, REGULATED_US_STATE = 3, OTHER = 4 };

struct FormError {
    int code = 0;
    std::string message;
};
struct DebugSettings {
    DebugGeography geography = DebugGeography::DISABLED;
    std::vector<std::string> testDeviceHashedIds;
};
struct RequestParameters {
    bool tagForUnderAgeOfConsent = false;
    std::optional<DebugSettings> debug;
};

// What the person chose on the form.
struct Choice {
    enum class Kind { AcceptAll, RejectAll, Custom } kind = Kind::AcceptAll;
    std::set<int> purposes;  // Custom: the purposes consented to
    // Custom: the purposes the person lets us pursue on legitimate interest.
    std::set<int> legitimateInterests;
};

// This desktop's hashed id; debug settings apply only when the request names it.
inline constexpr const char* kThisDeviceHashedId = "33BE2250B43518CCDA7DE426D04EE231";
}  // namespace ump

// Draws the form; the app installs one. Without one (unit tests) the form
// waits for Answer().
class ConsentFormPresenter {
public:
    virtual ~ConsentFormPresenter() = default;
    virtual void Show(bool privacyOptions, std::function<void(ump::Choice)> answered) = 0;
    // hook: ConsentFormPresenter::current
    static inline ConsentFormPresenter* current = nullptr;
};

class UmpStandIn {
public:
    UmpStandIn() : network_("UMP", {}) {}

    void RequestConsentInfoUpdate(const ump::RequestParameters& params,
                                  std::function<void()> onSuccess,
                                  std::function<void(ump::FormError)> onFailure);
    // Shows the form only while consent is required; dismissed(error or none).
    void LoadAndShowConsentFormIfRequired(
        std::function<void(std::optional<ump::FormError>)> dismissed);
    void LoadConsentForm(std::function<void()> onLoaded,
                         std::function<void(ump::FormError)> onFailed);
    void ShowConsentForm(std::function<void(std::optional<ump::FormError>)> dismissed);
    void ShowPrivacyOptionsForm(std::function<void(std::optional<ump::FormError>)> dismissed);

    ump::ConsentStatus GetConsentStatus() const;
    ump::PrivacyOptionsRequirementStatus GetPrivacyOptionsRequirementStatus() const;
    bool CanRequestAds() const;
    bool Updated() const { return updated_; }  // this launch
    bool IsConsentFormAvailable() const;
    void Reset();

    // The person answers the form that is up (tests; the dialog calls it too).
    void Answer(const ump::Choice& choice);
    bool FormShowing() const { return bool(pendingDismiss_); }

    // Switches, from the settings store: "Consent StandIn Update" / "Consent
    // StandIn Form" = "fail" make that step fail.
    static bool UpdateFails();
    static bool FormFails();

    StandInNetwork& clock() { return network_; }

private:
    void ShowForm(bool privacyOptions,
                  std::function<void(std::optional<ump::FormError>)> dismissed);
    static void WriteTcf(const ump::Choice& choice);

    StandInNetwork network_;
    bool updated_ = false;
    bool formLoaded_ = false;
    std::function<void(std::optional<ump::FormError>)> pendingDismiss_;
};

}  // namespace adnetworks
