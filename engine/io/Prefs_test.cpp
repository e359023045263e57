/*
 * Tests the static settings calls against a fresh in-memory store. The fixture installs the store
 * before each test and removes it afterwards, so the tests can look into the store directly to see
 * what was forwarded.
 */
#include "engine/io/Prefs.h"

#include <gtest/gtest.h>

#include "engine/io/SettingsStore.h"

namespace engine {
namespace {

class PrefsTest : public ::testing::Test {
protected:
    void SetUp() override { Prefs::SetCurrent(store.get()); }
    // Runs before the fixture's members are destroyed, so the static pointer does not outlive the
    // store.
    void TearDown() override { Prefs::SetCurrent(nullptr); }
    std::unique_ptr<SettingsStore> store = SettingsStore::OpenInMemory();
};

TEST_F(PrefsTest, ReadsBooleansCaseInsensitivelyAndMissingAsFalse) {
    struct Case {
        const char* stored;
        bool expected;
    };
    // The text must match in full: a leading space or an extra letter reads as false.
    const Case cases[] = {
        {"True", true}, {"true", true}, {"TRUE", true}, {"tRuE", true},   {"False", false},
        {"", false},    {"1", false},   {"yes", false}, {" True", false}, {"Truee", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        Prefs::SetString("flag", c.stored);
        EXPECT_EQ(Prefs::GetBool("flag"), c.expected);
    }
    EXPECT_FALSE(Prefs::GetBool("missing"));
    // An integer is not text, so GetBool sees the default and not 1.
    Prefs::SetInt("number", 1);
    EXPECT_FALSE(Prefs::GetBool("number"));
}

TEST_F(PrefsTest, WritesBooleansAsTrueAndFalseText) {
    Prefs::SetBool("on", true);
    Prefs::SetBool("off", false);
    EXPECT_EQ(store->GetString("on"), "True");
    EXPECT_EQ(store->GetString("off"), "False");
}

TEST_F(PrefsTest, ForwardsToTheCurrentStore) {
    Prefs::SetInt("n", 3);
    Prefs::SetFloat("f", 1.25f);
    EXPECT_EQ(store->GetInt("n"), 3);
    EXPECT_EQ(store->GetFloat("f"), 1.25f);
    Prefs::DeleteKey("n");
    EXPECT_FALSE(store->HasKey("n"));
    Prefs::DeleteAll();
    EXPECT_FALSE(store->HasKey("f"));

    Prefs::SetCurrent(nullptr);  // back to the in-memory stand-in
    Prefs::SetInt("n", 4);
    EXPECT_FALSE(store->HasKey("n"));
    EXPECT_EQ(Prefs::GetInt("n"), 4);
    Prefs::DeleteAll();
}

}  // namespace
}  // namespace engine
