#pragma once

#include <string>
#include <string_view>

namespace engine {

class SettingsStore;

// The settings store as components see it: static calls on the store the app
// opened at start. Until the app sets one (and in unit tests that set none) a
// private in-memory store stands in, so calls always work and nothing persists.
class Prefs {
public:
    // The store stays owned by the caller; pass nullptr to go back to the
    // in-memory stand-in before destroying it.
    // hook: Prefs::SetCurrent
    static void SetCurrent(SettingsStore* store);
    static SettingsStore& Current();

    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    static void Save();

    // Booleans are the strings "True" and "False"; any casing of "true" reads as
    // true, anything else (a missing key included) as false.
    static bool GetBool(std::string_view key);
    static void SetBool(std::string_view key, bool value);
};

}  // namespace engine
