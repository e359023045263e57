/*
 * Reads and writes typed values in the engine's settings store and detects reads of the wrong
 * type, which the store answers with the default. The getters share Read, handing it two different
 * defaults and a getter for their type. Each read overwrites wrongType_, so it must be checked
 * right after the read it concerns; writes and removals leave it alone.
 */
#include "standins/adnetworks/NativePreferences.h"

#include "engine/io/Prefs.h"

namespace adnetworks {
namespace {

// The store answers a read of another type with the default; two different
// defaults tell "absent or other type" from a real value.
template <typename T, typename Get>
T Read(std::string_view key, T defaultValue, T otherDefault, Get get, bool& wrongType) {
    // Cleared first, so a missing key or a good read also wipes out an earlier fault.
    wrongType = false;
    // An absent key has to leave here: both probes below would return their defaults and look like
    // a wrong type.
    if (!engine::Prefs::HasKey(key)) return defaultValue;
    const T first = get(key, defaultValue);
    // A value other than the default can only have come from the store, so one probe settles it.
    if (first != defaultValue) return first;
    // Either the stored value equals the default or it has another type. With default 0 and a
    // stored int 0, the second probe passes 1 and gets 0, so the type is right; a stored string
    // gives back 1 and sets the flag.
    if (get(key, otherDefault) == otherDefault) {
        wrongType = true;  // present, but not of this type
    }
    return defaultValue;
}

}  // namespace

int NativePreferences::GetInt(std::string_view key, int defaultValue) {
    return Read<int>(
        key, defaultValue, defaultValue + 1,
        [](std::string_view k, int d) { return engine::Prefs::GetInt(k, d); }, wrongType_);
}

float NativePreferences::GetFloat(std::string_view key, float defaultValue) {
    return Read<float>(
        key, defaultValue, defaultValue + 1,
        [](std::string_view k, float d) { return engine::Prefs::GetFloat(k, d); }, wrongType_);
}

std::string NativePreferences::GetString(std::string_view key, std::string_view defaultValue) {
    // The second default is the first with one character appended, so the two differ whatever the
    // text.
    return Read<std::string>(
        key, std::string(defaultValue), std::string(defaultValue) + "\x01",
        [](std::string_view k, const std::string& d) { return engine::Prefs::GetString(k, d); },
        wrongType_);
}

void NativePreferences::PutInt(std::string_view key, int value) {
    engine::Prefs::SetInt(key, value);
}
void NativePreferences::PutString(std::string_view key, std::string value) {
    engine::Prefs::SetString(key, std::move(value));
}
void NativePreferences::Remove(std::string_view key) {
    engine::Prefs::DeleteKey(key);
}

// Deletes by name from a fixed list, so a further IABTCF_ key must be added here to be cleared.
void NativePreferences::ClearTcf() {
    static constexpr const char* kKeys[] = {"IABTCF_CmpSdkID",
                                            "IABTCF_CmpSdkVersion",
                                            "IABTCF_PolicyVersion",
                                            "IABTCF_gdprApplies",
                                            "IABTCF_PublisherCC",
                                            "IABTCF_PurposeOneTreatment",
                                            "IABTCF_UseNonStandardTexts",
                                            "IABTCF_UseNonStandardStacks",
                                            "IABTCF_TCString",
                                            "IABTCF_VendorConsents",
                                            "IABTCF_VendorLegitimateInterests",
                                            "IABTCF_PurposeConsents",
                                            "IABTCF_PurposeLegitimateInterests",
                                            "IABTCF_SpecialFeaturesOptIns",
                                            "IABTCF_PublisherConsent",
                                            "IABTCF_PublisherLegitimateInterests",
                                            "IABTCF_PublisherCustomPurposesConsents",
                                            "IABTCF_PublisherCustomPurposesLegitimateInterests",
                                            "IABTCF_AddtlConsent"};
    for (const char* key : kKeys) engine::Prefs::DeleteKey(key);
    // One key per purpose, 0 to 24 inclusive: 25 keys, from IABTCF_PublisherRestrictions0 to
    // IABTCF_PublisherRestrictions24.
    for (int purpose = 0; purpose <= 24; ++purpose)
        engine::Prefs::DeleteKey("IABTCF_PublisherRestrictions" + std::to_string(purpose));
}

}  // namespace adnetworks
