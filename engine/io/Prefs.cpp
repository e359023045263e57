#include "engine/io/Prefs.h"

#include <memory>

#include "engine/io/SettingsStore.h"

namespace engine {
namespace {

// Returns a reference to the pointer itself, so SetCurrent can assign through it.
SettingsStore*& CurrentStore() {
    static SettingsStore* store = nullptr;
    return store;
}

// Created at first use and kept until the process ends, so values written to it are still there
// when a later SetCurrent(nullptr) returns to it.
SettingsStore& StandIn() {
    static std::unique_ptr<SettingsStore> store = SettingsStore::OpenInMemory();
    return *store;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        // Folds ASCII letters alone, so the result does not depend on the locale.
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

}  // namespace

void Prefs::SetCurrent(SettingsStore* store) {
    CurrentStore() = store;
}

SettingsStore& Prefs::Current() {
    return CurrentStore() ? *CurrentStore() : StandIn();
}

int Prefs::GetInt(std::string_view key, int defaultValue) {
    return Current().GetInt(key, defaultValue);
}
float Prefs::GetFloat(std::string_view key, float defaultValue) {
    return Current().GetFloat(key, defaultValue);
}
std::string Prefs::GetString(std::string_view key, std::string_view defaultValue) {
    return Current().GetString(key, defaultValue);
}
void Prefs::SetInt(std::string_view key, int value) {
    Current().SetInt(key, value);
}
void Prefs::SetFloat(std::string_view key, float value) {
    Current().SetFloat(key, value);
}
void Prefs::SetString(std::string_view key, std::string value) {
    Current().SetString(key, std::move(value));
}
bool Prefs::HasKey(std::string_view key) {
    return Current().HasKey(key);
}
void Prefs::DeleteKey(std::string_view key) {
    Current().DeleteKey(key);
}
void Prefs::DeleteAll() {
    Current().DeleteAll();
}
void Prefs::Save() {
    Current().Save();
}

bool Prefs::GetBool(std::string_view key) {
    // A missing key or a value of another type gives GetString's default, which does not match
    // "true".
    return EqualsIgnoringCase(Current().GetString(key), "true");
}
void Prefs::SetBool(std::string_view key, bool value) {
    Current().SetString(key, value ? "True" : "False");
}

}  // namespace engine
