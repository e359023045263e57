#pragma once

#include <string>
#include <string_view>

namespace adnetworks {

// The phone's default shared preferences, where a consent platform writes the
// IAB TCF values. Each key keeps the type it was written with; reading it as
// another type is the platform's class-cast fault: the default comes back and
// wrongType() says so. Kept in the settings store under the keys as they are.
class NativePreferences {
public:
    static int GetInt(std::string_view key, int defaultValue);
    static float GetFloat(std::string_view key, float defaultValue);
    static std::string GetString(std::string_view key, std::string_view defaultValue);
    static void PutInt(std::string_view key, int value);
    static void PutString(std::string_view key, std::string value);
    static void Remove(std::string_view key);
    // Removing the consent platform: every IABTCF_ key goes.
    static void ClearTcf();

    // True when the last read found the key holding another type.
    static bool wrongType() { return wrongType_; }

private:
    static inline bool wrongType_ = false;
};

}  // namespace adnetworks
