/*
 * Runs the banner against a real settings store on a temporary file, which the fixture makes the
 * current one for Prefs. One test makes a save fail through a second SQLite connection that holds
 * the write lock; the other opens a file of junk bytes. The banner looks at the store when it
 * starts and on its updates, so the expectations come after a Frame().
 */
#include "app/shared/StoreBanner.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>

#include "app/shared/SharedUi.h"
#include "engine/core/Log.h"
#include "engine/io/Prefs.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiTestScene_test.h"
#include "testsupport/TempDir.h"

namespace engine::testing {
namespace {

class StoreBannerTest : public UiTestScene {
protected:
    // The members are built before this body runs, so the store is open here; the destructor body
    // runs before they go, so Prefs lets go of the store while it still exists.
    StoreBannerTest() { Prefs::SetCurrent(store.get()); }
    ~StoreBannerTest() override { Prefs::SetCurrent(nullptr); }

    testsupport::TempDir dir;
    const std::filesystem::path file = dir / kSettingsFileName;
    std::unique_ptr<SettingsStore> store = SettingsStore::Open(file);
};

// The banner follows the store: it shows with the cause while a save fails,
// and goes once a later save gets through.
TEST_F(StoreBannerTest, ShowsTheCauseWhileSavesFailAndGoesWhenOneGetsThrough) {
    StoreBanner& banner = app::AddStoreBanner(
        engine.scenes().activeScene(), At({0.5f, 0}, {0, 16}, {820, 72}), "test.store-banner");
    Frame();
    EXPECT_FALSE(banner.banner->activeSelf());

    sqlite3* holder = nullptr;  // another program writing to the store
    sqlite3_open_v2(file.c_str(), &holder, SQLITE_OPEN_READWRITE, nullptr);
    // IMMEDIATE takes the write lock at once, before anything is written, so the save below is
    // refused.
    ASSERT_EQ(sqlite3_exec(holder, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    Log::SetQuiet(true);
    Prefs::SetString("page_cat", "picture");
    EXPECT_FALSE(store->Save());
    Log::SetQuiet(false);
    Frame();
    EXPECT_TRUE(banner.banner->activeSelf());
    EXPECT_EQ(banner.line->text, "Drawings can't be saved: another program is using the file");

    sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(holder);
    EXPECT_TRUE(store->Save());
    Frame();
    EXPECT_FALSE(banner.banner->activeSelf());
}

// A store found damaged is kept aside and the app starts empty: the first
// menu says so once, in the same banner; later screens do not.
TEST_F(StoreBannerTest, TellsOnceWhereADamagedStoreWasKept) {
    Prefs::SetCurrent(nullptr);
    store.reset();
    testsupport::TempDir damaged;
    const std::filesystem::path damagedFile = damaged / kSettingsFileName;
    // The unnamed stream closes at the end of the statement, so the 4096 bytes are written before
    // Open; they lack the header a SQLite file starts with.
    std::ofstream(damagedFile, std::ios::binary) << std::string(4096, '\x7f');
    Log::SetQuiet(true);
    store = SettingsStore::Open(damagedFile);
    Log::SetQuiet(false);
    Prefs::SetCurrent(store.get());
    ASSERT_FALSE(store->MovedAside().empty());

    StoreBanner& painting = app::AddStoreBanner(
        engine.scenes().activeScene(), At({0.5f, 0}, {0, 16}, {820, 72}), "test.store-banner");
    StoreBanner& menu = app::AddStoreBanner(engine.scenes().activeScene(),
                                            At({0.5f, 0}, {0, 96}, {820, 72}), "test.store-banner");
    // Set before the first frame, because OnStart reads it once.
    menu.tellsDamagedStore = true;
    Frame();
    EXPECT_FALSE(painting.banner->activeSelf());
    EXPECT_TRUE(menu.banner->activeSelf());
    EXPECT_EQ(menu.line->text, "Your drawings were in a damaged file; it was kept as " +
                                   store->MovedAside().filename().string());
    EXPECT_EQ(store->MovedAside().parent_path(), damaged.path());

    StoreBanner& again = app::AddStoreBanner(
        engine.scenes().activeScene(), At({0.5f, 0}, {0, 176}, {820, 72}), "test.store-banner");
    // The told flag is static, so this banner finds it already set, while the menu's keeps its own
    // copy of the notice.
    again.tellsDamagedStore = true;
    Frame();
    EXPECT_FALSE(again.banner->activeSelf()) << "said once";
    EXPECT_TRUE(menu.banner->activeSelf()) << "for as long as its screen is open";
    // The local directory goes before the fixture's members do, so the store on a file in it is
    // closed here.
    Prefs::SetCurrent(nullptr);
    store.reset();
}

}  // namespace
}  // namespace engine::testing
