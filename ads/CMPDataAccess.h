#pragma once

#include <string>

namespace Plenko::CMP {

// The IAB TCF values the consent platform stored in the app's native
// preferences; an absent key, or one holding another type, gives the default.
class CMPDataAccess {
public:
    static int GetCmpSdkID() { return GetInt("IABTCF_CmpSdkID", -1); }
    static int GetCmpSdkVersion() { return GetInt("IABTCF_CmpSdkVersion", -1); }
    static int GetPolicyVersion() { return GetInt("IABTCF_PolicyVersion", -1); }
    static int GetGDPRApplicability() { return GetInt("IABTCF_gdprApplies", -1); }
    static std::string GetPublisherCC() { return GetString("IABTCF_PublisherCC", "AA"); }
    static int GetPurposeOneTreatment() { return GetInt("IABTCF_PurposeOneTreatment", 0); }
    static int GetUseNonStandardTexts() { return GetInt("IABTCF_UseNonStandardTexts", 0); }
    static std::string GetTCString() { return GetString("IABTCF_TCString", ""); }
    static std::string GetVendorConsents() { return GetString("IABTCF_VendorConsents", ""); }
    static std::string GetVendorLegitimateInterests() {
        return GetString("IABTCF_VendorLegitimateInterests", "");
    }
    static std::string GetPurposeConsents() { return GetString("IABTCF_PurposeConsents", ""); }
    static std::string GetPurposeLegitimateInterests() {
        return GetString("IABTCF_PurposeLegitimateInterests", "");
    }
    static std::string GetSpecialFeaturesOptIns() {
        return GetString("IABTCF_SpecialFeaturesOptIns", "");
    }
    static std::string GetPublisherRestrictions(int id) {
        return GetString("IABTCF_PublisherRestrictions" + std::to_string(id), "");
    }
    static std::string GetPublisherConsent() { return GetString("IABTCF_PublisherConsent", ""); }
    static std::string GetPublisherLegitimateInterests() {
        return GetString("IABTCF_PublisherLegitimateInterests", "");
    }
    static std::string GetPublisherCustomPurposesConsents() {
        return GetString("IABTCF_PublisherCustomPurposesConsents", "");
    }
    static std::string GetPublisherCustomPurposesLegitimateInterests() {
        return GetString("IABTCF_PublisherCustomPurposesLegitimateInterests", "");
    }

    static int GetInt(const std::string& key, int defaultValue);
    static float GetFloat(const std::string& key, float defaultValue);
    static std::string GetString(const std::string& key, const std::string& defaultValue);
    // methodName is the preferences' getter: "getInt", "getFloat" or "getString".
    template <typename T>
    static T GetValue(const std::string& key, T defaultValue, const std::string& methodName);

    static std::string GetHumanReadableTCString();

    // The refusal the networks are told about: no consent to purpose 1 (store
    // and read information on the device), whatever the other purposes say.
    // Without a purpose string it is consent unless GDPR applies.
    static bool PurposeConsentsRefused();
};

}  // namespace Plenko::CMP
