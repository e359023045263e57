/*
 * Reads the consent values kept in the native preferences and derives from them whether the user
 * refused. The typed getters pass through GetValue to one Read helper, which picks the
 * preferences' getter and otherwise keeps the default. PurposeConsentsRefused boils the purpose
 * string and the GDPR flag down to one answer for the ad networks. Nothing is cached here, so each
 * call asks the preferences again.
 */
#include "ads/CMPDataAccess.h"

#include "engine/core/Log.h"
#include "standins/adnetworks/NativePreferences.h"

namespace Plenko::CMP {
namespace {

using adnetworks::NativePreferences;

// The type and the method name must agree: Read<int> with "getFloat" asks for no value and returns
// the default. A type other than int or float takes the string branch.
template <typename T>
T Read(const std::string& key, T defaultValue, const std::string& methodName) {
    T value = defaultValue;
    if constexpr (std::is_same_v<T, int>) {
        if (methodName == "getInt") value = NativePreferences::GetInt(key, defaultValue);
    } else if constexpr (std::is_same_v<T, float>) {
        if (methodName == "getFloat") value = NativePreferences::GetFloat(key, defaultValue);
    } else {
        if (methodName == "getString") value = NativePreferences::GetString(key, defaultValue);
    }
    // The platform throws on a value of another type; bad data means no consent.
    if (NativePreferences::wrongType())
        engine::Log::Warning("CMP value " + key + " has another type; using the default.");
    return value;
}

}  // namespace

template <typename T>
T CMPDataAccess::GetValue(const std::string& key, T defaultValue, const std::string& methodName) {
    return Read<T>(key, defaultValue, methodName);
}
// The template's body is in this file, so other files can link only the types instantiated here; a
// further type needs its own line.
template int CMPDataAccess::GetValue<int>(const std::string&, int, const std::string&);
template float CMPDataAccess::GetValue<float>(const std::string&, float, const std::string&);
template std::string CMPDataAccess::GetValue<std::string>(const std::string&, std::string,
                                                          const std::string&);

int CMPDataAccess::GetInt(const std::string& key, int defaultValue) {
    return GetValue<int>(key, defaultValue, "getInt");
}
float CMPDataAccess::GetFloat(const std::string& key, float defaultValue) {
    return GetValue<float>(key, defaultValue, "getFloat");
}
std::string CMPDataAccess::GetString(const std::string& key, const std::string& defaultValue) {
    return GetValue<std::string>(key, defaultValue, "getString");
}

bool CMPDataAccess::PurposeConsentsRefused() {
    // Once only "0" refused, so "0111111111" (everything but purpose 1) told
    // the networks yes.
    const std::string purposes = GetPurposeConsents();
    // The flag is -1 when its key is absent, so with no purpose string both 0 and -1 count as
    // consent and only 1 as refusal.
    if (purposes.empty()) return GetGDPRApplicability() == 1;
    // Purpose 1 is the first character: "1000000000" is consent although the other nine are
    // refused. The empty string has returned above, so index 0 exists.
    return purposes[0] != '1';
}

// An absent key is listed with its default, for example "IABTCF_gdprApplies: -1", so the text does
// not tell it from a stored -1.
std::string CMPDataAccess::GetHumanReadableTCString() {
    auto n = [](const char* key, int value) {
        return std::string(key) + ": " + std::to_string(value) + "\n";
    };
    auto s = [](const char* key, const std::string& value) {
        return std::string(key) + ": " + value + "\n";
    };
    std::string text;
    text += n("IABTCF_CmpSdkID", GetCmpSdkID());
    text += n("IABTCF_CmpSdkVersion", GetCmpSdkVersion());
    text += n("IABTCF_PolicyVersion", GetPolicyVersion());
    text += n("IABTCF_gdprApplies", GetGDPRApplicability());
    text += s("IABTCF_PublisherCC", GetPublisherCC());
    text += n("IABTCF_PurposeOneTreatment", GetPurposeOneTreatment());
    text += n("IABTCF_UseNonStandardTexts", GetUseNonStandardTexts());
    text += s("IABTCF_TCString", GetTCString());
    text += s("IABTCF_VendorConsents", GetVendorConsents());
    text += s("IABTCF_VendorLegitimateInterests", GetVendorLegitimateInterests());
    text += s("IABTCF_PurposeConsents", GetPurposeConsents());
    text += s("IABTCF_PurposeLegitimateInterests", GetPurposeLegitimateInterests());
    text += s("IABTCF_SpecialFeaturesOptIns", GetSpecialFeaturesOptIns());
    // The id is part of the stored key: 0 reads "IABTCF_PublisherRestrictions0", while the label
    // printed carries no number.
    text += s("IABTCF_PublisherRestrictions", GetPublisherRestrictions(0));
    text += s("IABTCF_PublisherConsent", GetPublisherConsent());
    text += s("IABTCF_PublisherLegitimateInterests", GetPublisherLegitimateInterests());
    text += s("IABTCF_PublisherCustomPurposesConsents", GetPublisherCustomPurposesConsents());
    text += s("IABTCF_PublisherCustomPurposesLegitimateInterests",
              GetPublisherCustomPurposesLegitimateInterests());
    text.pop_back();  // lines, not a trailing newline
    return text;
}

}  // namespace Plenko::CMP
