/*
 * Exercises the settings store against real SQLite files in a temporary folder, checking what the
 * writer reads, what another connection sees and what is there after reopening. The fixture holds
 * one path that Open() uses; tests with a table of cases repoint it at a fresh folder for each
 * case. Two stores on one file tell pending from committed, because the writer sees its own writes
 * at once and the observer only once they are committed. Block scopes and reset() carry meaning
 * here: closing a store commits what is pending, so it has to happen before a reopening or a raw
 * look at the file. Trouble is made from outside the store, with damaged bytes, file modes, a held
 * lock or a file-size limit.
 */
#include "engine/io/SettingsStore.h"

#include <linux/capability.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <functional>
#include <future>
#include <iterator>
#include <thread>

#include "engine/core/Log.h"
#include "engine/io/Background.h"
#include "engine/io/SettingsStoreTesting_test.h"
#include "testsupport/RefusingThreads.h"
#include "testsupport/TempDir.h"

namespace engine {
namespace {

using testing::IntegrityCheck;

namespace fs = std::filesystem;

// Binary and byte for byte, so that two results can be compared exactly. A file that cannot be
// opened reads as an empty string.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces any earlier content. The temporary stream is destroyed at the end of the statement,
// which flushes and closes the file before a store opens it.
void WriteFile(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// The files next to the store whose names start with the store's own name.
std::vector<fs::path> MovedAside(const fs::path& file) {
    std::vector<fs::path> found;
    // The added suffix keeps the store itself and its "-wal" and "-shm" companions out of the
    // result.
    const std::string prefix = file.filename().string() + ".unreadable-";
    for (const auto& entry : fs::directory_iterator(file.parent_path())) {
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test.
        if (entry.path().filename().string().rfind(prefix, 0) == 0) found.push_back(entry.path());
    }
    return found;
}

// Makes printable text that repeats after 60 characters, since 7 and 60 share no factor. Seeds
// that differ modulo 60 give different text: 'a' is 97, so its text starts at offset 37 ('f') and
// goes on at 44 ('m').
std::string BigText(size_t bytes, char seed) {
    std::string text(bytes, ' ');
    for (size_t i = 0; i < bytes; ++i) text[i] = char('A' + (i * 7 + size_t(seed)) % 60);
    return text;
}

class SettingsStoreTest : public ::testing::Test {
protected:
    std::unique_ptr<SettingsStore> Open() { return SettingsStore::Open(file); }
    testsupport::TempDir temp;
    // Must stay below temp, which its initializer uses; members are built in declaration order.
    fs::path file = temp / kSettingsFileName;
};

TEST_F(SettingsStoreTest, KeepsEveryTypeUnderAnyKeyAcrossReopening) {
    // The explicit length keeps the zero byte inside the fifth key. A store that cut keys at that
    // byte would drop the suffixes added below and put the int, the float and the string under one
    // key, "nul".
    const std::string keys[] = {
        "",
        "with spaces and dots.in.it",
        "ünïcødé ключ 鍵",
        "quote'; DROP TABLE settings; --",
        std::string("nul\0inside", 10),
        "nul",
    };
    {
        auto store = Open();
        ASSERT_TRUE(store->IsPersistent());
        int i = 0;
        for (const std::string& key : keys) {
            // For the third key, i is 2, which gives -200000 here and about -2.8 for the float.
            // The first key stores 0, a value easily confused with a missing one.
            store->SetInt(key + "#int", -100000 * i);
            store->SetFloat(key + "#float", 0.1f * float(i) - 3.0f);
            store->SetString(key + "#string", "value " + key);
            ++i;
        }
        store->EndFrame();
    }
    auto store = Open();
    int i = 0;
    for (const std::string& key : keys) {
        SCOPED_TRACE(key);
        // The defaults differ from what was stored, so a lost key cannot pass. The float is
        // compared exactly because the same expression is evaluated again and must come back
        // without rounding.
        EXPECT_EQ(store->GetInt(key + "#int", 1), -100000 * i);
        EXPECT_EQ(store->GetFloat(key + "#float", 1), 0.1f * float(i) - 3.0f);
        EXPECT_EQ(store->GetString(key + "#string", "none"), "value " + key);
        ++i;
    }
    EXPECT_EQ(IntegrityCheck(file), "ok");
}

TEST_F(SettingsStoreTest, ReadingAnotherTypeGivesTheDefault) {
    auto store = Open();
    store->SetString("s", "5");
    store->SetInt("i", 5);
    store->SetFloat("f", 5.0f);
    // The first pass reads from the pending writes. The EndFrame() at the end of the body commits
    // them, so the second pass puts the same questions to the file.
    for (bool committed : {false, true}) {
        SCOPED_TRACE(committed ? "committed" : "pending");
        // The text "5" is not parsed into a number; nor is the int 5 widened to a float below.
        EXPECT_EQ(store->GetInt("s", -1), -1);
        EXPECT_EQ(store->GetFloat("i", -1.0f), -1.0f);
        EXPECT_EQ(store->GetString("f", "d"), "d");
        EXPECT_EQ(store->GetInt("missing", -1), -1);
        EXPECT_TRUE(store->HasKey("s"));
        EXPECT_FALSE(store->HasKey("missing"));
        store->EndFrame();
    }
    store->SetInt("s", 9);  // a key changes type when written with another
    store->EndFrame();
    EXPECT_EQ(store->GetInt("s", -1), 9);
    EXPECT_EQ(store->GetString("s", "d"), "d");
}

TEST_F(SettingsStoreTest, WritesOfAFrameAreReadableAtOnceAndCommittedTogether) {
    auto store = Open();
    auto observer = Open();  // a second connection sees only what is committed
    store->SetInt("a", 1);
    store->SetString("b", "two");
    EXPECT_EQ(store->GetInt("a"), 1);
    EXPECT_EQ(store->GetString("b"), "two");
    EXPECT_FALSE(observer->HasKey("a"));
    EXPECT_FALSE(observer->HasKey("b"));

    EXPECT_TRUE(store->EndFrame());
    EXPECT_FALSE(store->HasPendingWrites());
    EXPECT_EQ(observer->GetInt("a"), 1);
    EXPECT_EQ(observer->GetString("b"), "two");
}

// A run of reads shares one snapshot of the file; a commit asked for in the
// meantime waits for the end of the run, and nothing written is lost.
TEST_F(SettingsStoreTest, ReadsTogetherShareOneSnapshotAndHoldCommitsBack) {
    auto store = Open();
    auto observer = Open();
    store->SetInt("a", 1);
    ASSERT_TRUE(store->EndFrame());
    {
        const SettingsStore::ReadTogether together(*store);
        EXPECT_EQ(store->GetInt("a"), 1);
        // Nesting has to be harmless: this one ends first, and the outer one must still hold its
        // snapshot afterwards.
        const SettingsStore::ReadTogether inner(*store);  // inside one: reads as usual
        observer->SetInt("a", 5);
        // In WAL mode a reader does not block a writer, so the other connection can commit 5 while
        // this store keeps reading 1 from its snapshot.
        ASSERT_TRUE(observer->EndFrame());
        EXPECT_EQ(store->GetInt("a"), 1) << "the snapshot of the first read";
        store->SetString("b", "two");
        // Putting a commit off is not a failure, hence true, while the write is still pending on
        // the next line.
        EXPECT_TRUE(store->EndFrame());
        EXPECT_TRUE(store->HasPendingWrites());
        // Pending writes are looked at even during a snapshot, so the store still reads its own
        // newest value.
        EXPECT_EQ(store->GetString("b"), "two");
        EXPECT_FALSE(observer->HasKey("b"));
    }
    // The snapshot ended with the scope, so the observer's 5 shows now. The held-back "b" needs
    // another EndFrame() to reach the file.
    EXPECT_EQ(store->GetInt("a"), 5);
    EXPECT_TRUE(store->EndFrame());
    EXPECT_FALSE(store->HasPendingWrites());
    EXPECT_EQ(observer->GetString("b"), "two");

    auto memory = SettingsStore::OpenInMemory();
    memory->SetInt("m", 7);
    ASSERT_TRUE(memory->EndFrame());
    // Declared after the in-memory store, so it is destroyed first and never outlives the store it
    // refers to.
    const SettingsStore::ReadTogether together(*memory);
    EXPECT_EQ(memory->GetInt("m"), 7);
}

TEST_F(SettingsStoreTest, DeletesApplyInOrderWithinAFrame) {
    auto store = Open();
    store->SetInt("kept", 1);
    store->SetInt("gone", 2);
    store->SetInt("old", 3);
    store->EndFrame();

    store->DeleteKey("gone");
    EXPECT_FALSE(store->HasKey("gone"));
    store->SetInt("old", 4);
    // Has to remove both the stored 3 and the pending 4 of "old", yet leave "new", which is
    // written afterwards. A commit that deleted after writing would lose "new" as well.
    store->DeleteAll();
    EXPECT_FALSE(store->HasKey("kept"));
    EXPECT_FALSE(store->HasKey("old"));
    store->SetInt("new", 5);
    store->EndFrame();
    // Closed explicitly, because the assignment below alone would open the new store before
    // destroying the old one.
    store.reset();

    store = Open();
    EXPECT_FALSE(store->HasKey("kept"));
    EXPECT_FALSE(store->HasKey("gone"));
    EXPECT_FALSE(store->HasKey("old"));
    EXPECT_EQ(store->GetInt("new"), 5);
}

TEST_F(SettingsStoreTest, KeepsMultiMegabyteStrings) {
    // The product is 12,582,912 bytes; times 4 and divided by 3 that is 16,777,216, and 4 more
    // make 16,777,220.
    const std::string canvasText = BigText(size_t(2048) * 1536 * 4 * 4 / 3 + 4, 'x');  // 16.8 MB
    {
        auto store = Open();
        store->SetString("artwork", canvasText);
        EXPECT_TRUE(store->Save());
    }
    auto store = Open();
    // Compared inside EXPECT_TRUE so that a mismatch does not print megabytes of text.
    EXPECT_TRUE(store->GetString("artwork") == canvasText);
    EXPECT_EQ(IntegrityCheck(file), "ok");
}

TEST_F(SettingsStoreTest, SaveAndClosingCommitWithoutWaitingForTheFrame) {
    {
        auto store = Open();
        store->SetInt("saved", 1);
        EXPECT_TRUE(store->Save());
        EXPECT_FALSE(store->HasPendingWrites());
        // Neither EndFrame() nor Save() follows, so only the destructor can bring this value to
        // the file.
        store->SetInt("on quit", 2);
    }
    auto store = Open();
    EXPECT_EQ(store->GetInt("saved"), 1);
    EXPECT_EQ(store->GetInt("on quit"), 2);
}

// A string made on another thread: readable (waiting) at once, committed with
// the first frame after it is ready, waited for by Save.
TEST_F(SettingsStoreTest, LaterStringsReadAtOnceAndCommitWhenMade) {
    using Later = std::promise<std::optional<std::string>>;
    auto store = Open();
    auto observer = Open();
    store->SetString("art", "old");
    store->EndFrame();

    Later art;
    // The promise stays unfulfilled for now, which lets the next lines look at the store while the
    // string is still being made.
    store->SetStringLater("art", art.get_future().share());
    store->SetInt("n", 1);
    EXPECT_TRUE(store->EndFrame());  // "n" goes; "art" is not made yet
    EXPECT_EQ(observer->GetInt("n"), 1);
    EXPECT_EQ(observer->GetString("art"), "old");
    EXPECT_TRUE(store->HasLaterWrites());

    // The pause makes it likely that the read below arrives first and really has to wait. Should
    // the maker win the race, the checks hold all the same.
    std::thread maker([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        art.set_value("new");
    });
    EXPECT_EQ(store->GetString("art"), "new");  // waits for the maker
    maker.join();
    // Reading the finished string does not commit it; that is left to the next EndFrame().
    EXPECT_EQ(observer->GetString("art"), "old");
    EXPECT_TRUE(store->EndFrame());
    EXPECT_FALSE(store->HasLaterWrites());
    EXPECT_EQ(observer->GetString("art"), "new");

    struct Case {
        const char* name;
        std::function<void(SettingsStore&)> after;  // what follows the later write
        std::optional<std::string> made;
        std::string expected;
    };
    // Each case starts with "new" stored. The promise is fulfilled only after the step in between,
    // so a replaced string becomes ready late and must still not win.
    const Case cases[] = {
        {"a failed making keeps the old value", {}, std::nullopt, "new"},
        {"a plain write replaces it", [](SettingsStore& s) { s.SetString("art", "plain"); }, "made",
         "plain"},
        {"a delete replaces it", [](SettingsStore& s) { s.DeleteKey("art"); }, "made", "gone"},
        {"a second later write replaces it",
         [](SettingsStore& s) {
             std::promise<std::optional<std::string>> second;
             // Fulfilled before the promise leaves scope; otherwise its future would hold a
             // broken-promise exception instead of a string.
             second.set_value("second");
             s.SetStringLater("art", second.get_future().share());
         },
         "made", "second"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Later later;
        store->SetStringLater("art", later.get_future().share());
        if (c.after) c.after(*store);
        later.set_value(c.made);
        // The default "gone" stands for a missing key, which is how the delete case gets its
        // expected text.
        EXPECT_EQ(store->GetString("art", "gone"), c.expected);
        // Commits whatever the case left behind, so the observer's answer shows what reached the
        // file and not just what is readable in memory.
        EXPECT_TRUE(store->Save());
        EXPECT_EQ(observer->GetString("art", "gone"), c.expected);
        // Puts back the value that the next case starts from.
        store->SetString("art", "new");
        store->EndFrame();
    }

    Later onQuit;
    store->SetStringLater("art", onQuit.get_future().share());
    std::thread late([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        onQuit.set_value("on quit");
    });
    // The promise is fulfilled by the other thread, so the destructor has to block until then and
    // commit the string. The thread is joined only afterwards, to keep that wait real.
    store.reset();  // closing waits for it
    late.join();
    EXPECT_EQ(Open()->GetString("art"), "on quit");
}

TEST_F(SettingsStoreTest, DeleteAllDropsALaterWriteWithoutWaitingForIt) {
    auto store = Open();
    std::promise<void> gate;
    auto opened = gate.get_future().share();
    // Shared and captured by value, since the dropped work may still be running after this test
    // has returned and must not touch its locals.
    auto made = std::make_shared<std::atomic<bool>>(false);
    store->SetStringLater("art", RunInBackground([opened, made]() -> std::optional<std::string> {
                                     // The wait is limited so that a DeleteAll() that did wait
                                     // would end in a failed check after five seconds and not in a
                                     // deadlock: the gate opens only after DeleteAll() returns.
                                     opened.wait_for(std::chrono::seconds(5));
                                     made->store(true);
                                     return "late";
                                 }).share());
    store->DeleteAll();
    EXPECT_FALSE(made->load()) << "DeleteAll waited for the work";
    EXPECT_FALSE(store->HasLaterWrites());
    gate.set_value();
    // The work may finish around now; its "late" must not find its way back into the store.
    EXPECT_TRUE(store->Save());
    EXPECT_FALSE(Open()->HasKey("art"));
}

TEST_F(SettingsStoreTest, WithoutAThreadToSpareItKeepsWritingAndCheckpointsInTheCommit) {
    {
        // Declared before the store, so threads are still refused while the store closes.
        testsupport::RefusingThreads refusing;
        auto store = Open();
        ASSERT_NE(store, nullptr);
        store->SetString("art", BigText(size_t(6) << 20, 'a'));  // past SQLite's checkpoint size
        EXPECT_TRUE(store->EndFrame());
        // Measured while the store is open. Closing the last connection also copies the log back,
        // which would hide a commit that had left it undone.
        EXPECT_GE(fs::file_size(file), size_t(6) << 20) << "checkpointed within the commit";
        EXPECT_EQ(refusing.Starts(), 0);
    }
    EXPECT_EQ(IntegrityCheck(file), "ok");
    EXPECT_TRUE(Open()->GetString("art") == BigText(size_t(6) << 20, 'a'));
}

// Large commits are copied back into the file by the store's own thread: the
// file grows while the frames only append to the log.
TEST_F(SettingsStoreTest, LargeCommitsAreCheckpointedOffTheCommittingThread) {
    auto store = Open();
    // Four entries of 2 MB make 8 MB in all, so the 6 MB awaited below are reached once about
    // three of them have been copied into the file.
    for (char seed = 'a'; seed < 'e'; ++seed) {
        store->SetString(std::string("art ") + seed, BigText(size_t(2) << 20, seed));
        ASSERT_TRUE(store->EndFrame());
    }
    // The copying runs on its own schedule, so the size is polled, with a deadline that turns a
    // stalled checkpoint into a failure. The store stays open meanwhile, because closing it would
    // copy the log too.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (fs::file_size(file) < (size_t(6) << 20) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_GE(fs::file_size(file), size_t(6) << 20);
    store.reset();
    EXPECT_EQ(IntegrityCheck(file), "ok");
    store = Open();
    for (char seed = 'a'; seed < 'e'; ++seed)
        EXPECT_TRUE(store->GetString(std::string("art ") + seed) == BigText(size_t(2) << 20, seed));
}

TEST_F(SettingsStoreTest, MovesAnUnreadableFileAsideAndStartsEmpty) {
    // Returns the bytes of a healthy store and removes its file, so it can be called again. The
    // store is closed before the journal mode changes, because SQLite leaves WAL mode only when no
    // other connection has the file open.
    auto validStore = [&] {
        {
            auto store = Open();
            for (int i = 0; i < 40; ++i)
                store->SetString("key " + std::to_string(i), BigText(3000, char(i)));
            store->Save();
        }
        // Leave a single file: fold the journal into it.
        sqlite3* db = nullptr;
        sqlite3_open(file.c_str(), &db);
        sqlite3_exec(db, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr);
        sqlite3_close(db);
        std::string bytes = ReadFile(file);
        fs::remove(file);
        return bytes;
    };
    std::string damaged = validStore();
    // Guards the loop below, which writes up to index 12,999. The 40 values of 3000 characters
    // alone come to 120,000 bytes.
    ASSERT_GT(damaged.size(), 20000u);
    // The SQLite header at the very start stays intact, so the file still passes for a database
    // and the damage lies further in.
    for (size_t i = 9000; i < 13000; ++i) damaged[i] = char(i * 31);

    std::string foreign;
    {
        sqlite3* db = nullptr;
        sqlite3_open(file.c_str(), &db);
        // A valid database throughout; only its tables show that it is not a settings store.
        sqlite3_exec(db, "CREATE TABLE photos (id INTEGER)", nullptr, nullptr, nullptr);
        sqlite3_close(db);
        foreign = ReadFile(file);
        fs::remove(file);
    }

    struct Case {
        const char* name;
        std::string bytes;
        std::string reason;  // empty: the database's own report
    };
    // The "cut short" case calls validStore() while this list is built, so it still works on the
    // fixture's first path, before the loop repoints it.
    const Case cases[] = {
        {"not a database", "these are not the settings you are looking for" + std::string(600, '!'),
         "file is not a database"},
        {"damaged pages", damaged, ""},
        {"cut short", validStore().substr(0, 9000), ""},
        {"another app's database", foreign, "not a settings store"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::TempDir folder;
        file = folder / kSettingsFileName;
        WriteFile(file, c.bytes);
        LogCapture capture;
        auto store = Open();

        const std::vector<fs::path> aside = MovedAside(file);
        // Fatal on mismatch, since aside[0] is used from here on.
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(ReadFile(aside[0]), c.bytes);  // kept exactly as it was
        const std::vector<std::string> errors = capture.Messages(LogLevel::Error);
        ASSERT_EQ(errors.size(), 1u);
        const std::string start = "Settings store " + file.string() + " is unreadable (";
        const std::string end =
            "); kept it as " + aside[0].string() + " and started with empty settings";
        EXPECT_EQ(errors[0].rfind(start, 0), 0u) << errors[0];
        EXPECT_TRUE(errors[0].ends_with(end)) << errors[0];
        // Where the reason is SQLite's own wording, only the text around it is checked.
        if (!c.reason.empty()) {
            EXPECT_EQ(errors[0], start + c.reason + end);
        }

        EXPECT_TRUE(store->IsPersistent());
        EXPECT_FALSE(store->HasKey("key 1"));
        store->SetInt("fresh", 1);
        store.reset();
        EXPECT_EQ(Open()->GetInt("fresh"), 1);
        EXPECT_EQ(IntegrityCheck(file), "ok");
    }
}

TEST_F(SettingsStoreTest, LeavesAFileItCannotOpenAloneAndKeepsRunningInMemory) {
    // The file inside serves as a witness that the folder is neither emptied nor moved.
    fs::create_directory(file);  // a folder where the file should be
    WriteFile(file / "inside", "keep me");
    LogCapture capture;
    auto store = Open();
    const std::vector<std::string> errors = capture.Messages(LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    const std::string start = "Cannot open settings store " + file.string() + ": ";
    // What lies between this start and the ending below is the cause of the failed opening, which
    // is not pinned down here.
    EXPECT_EQ(errors[0].rfind(start, 0), 0u) << errors[0];
    EXPECT_TRUE(errors[0].ends_with("; settings will not be kept after this session")) << errors[0];
    EXPECT_FALSE(store->IsPersistent());
    EXPECT_EQ(store->Problem(), StoreProblem::Unusable);
    EXPECT_TRUE(MovedAside(file).empty());
    EXPECT_EQ(ReadFile(file / "inside"), "keep me");

    // Nothing reaches a disk, and a save says so.
    store->SetInt("n", 3);
    EXPECT_FALSE(store->Save());
    EXPECT_TRUE(store->HadFailedSave());
    EXPECT_EQ(store->GetInt("n"), 3);
    EXPECT_EQ(ReadFile(file / "inside"), "keep me");
}

// Root writes read-only files anyway; this thread gives up that right for a while.
class WithoutOverridingFileModes {
public:
    WithoutOverridingFileModes() {
        syscall(SYS_capget, &header_, saved_);
        __user_cap_data_struct reduced[2] = {saved_[0], saved_[1]};
        // Only the effective set loses the right. It stays in the permitted set, which is what
        // allows the destructor to take it back.
        reduced[0].effective &= ~(1u << CAP_DAC_OVERRIDE);
        syscall(SYS_capset, &header_, reduced);
    }
    ~WithoutOverridingFileModes() { syscall(SYS_capset, &header_, saved_); }

private:
    // Process id 0 means the calling thread. Version 3 of this interface passes capabilities as
    // two 32-bit halves, hence the arrays of two.
    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct saved_[2]{};
};

// A store that cannot take writes shows what the file holds, keeps new writes
// readable in memory, fails each save with the cause, and writes them once the
// file can be opened for writing again.
TEST_F(SettingsStoreTest, AFileThatTakesNoWritesIsReadAndEachSaveTriesAgain) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> breakIt;
        StoreProblem problem;  // at once when opening, or after the first save
        bool storedShows;      // what the file held is read
        std::function<void(const fs::path&)> mend;
    };
    // Shared by the two lambdas of the last case: one opens it and takes the lock, the other rolls
    // back and closes it.
    sqlite3* holder = nullptr;  // a second connection that holds the write lock
    const Case cases[] = {
        {"a folder in its place",
         [](const fs::path& f) {
             fs::rename(f, f.string() + ".real");
             fs::create_directory(f);
         },
         StoreProblem::Unusable, false,
         [](const fs::path& f) {
             fs::remove(f);
             fs::rename(f.string() + ".real", f);
         }},
        {"a symlink to nowhere",
         [](const fs::path& f) {
             fs::rename(f, f.string() + ".real");
             // The folder the link points into does not exist either, so SQLite cannot create a
             // file through the link.
             fs::create_symlink(f.parent_path() / "missing" / "settings", f);
         },
         StoreProblem::Unusable, false,
         [](const fs::path& f) {
             fs::remove(f);
             fs::rename(f.string() + ".real", f);
         }},
        {"a read-only file", [](const fs::path& f) { fs::permissions(f, fs::perms::owner_read); },
         StoreProblem::ReadOnly, true,
         [](const fs::path& f) {  // the journal files took the file's mode
             for (const char* suffix : {"", "-wal", "-shm"})
                 if (fs::exists(f.string() + suffix))
                     fs::permissions(f.string() + suffix,
                                     fs::perms::owner_read | fs::perms::owner_write);
         }},
        {"a lock held by another connection",
         [&](const fs::path& f) {
             sqlite3_open_v2(f.c_str(), &holder, SQLITE_OPEN_READWRITE, nullptr);
             // Takes the write lock without changing anything. Readers are not blocked in WAL
             // mode, so opening and reading go on working and only a commit fails.
             sqlite3_exec(holder, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
         },
         StoreProblem::Locked, true,
         [&](const fs::path&) {
             sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
             sqlite3_close(holder);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::TempDir folder;
        file = folder / kSettingsFileName;
        {
            auto store = Open();
            store->SetString("earlier", "kept");
        }
        const std::string before = ReadFile(file);
        Log::SetQuiet(true);
        LogCapture capture;
        {
            // Outlives the store declared below it, so the store meets the file's modes from
            // opening to closing.
            WithoutOverridingFileModes asAnyUser;
            c.breakIt(file);
            auto store = Open();
            // A held lock goes unnoticed until something is written; the other causes are known as
            // soon as the store opens.
            const bool failsAtOnce = c.problem != StoreProblem::Locked;
            EXPECT_EQ(store->Problem(), failsAtOnce ? c.problem : StoreProblem::None);
            EXPECT_EQ(store->GetString("earlier"), c.storedShows ? "kept" : "");
            store->SetString("new", "drawing");
            EXPECT_FALSE(store->EndFrame());
            EXPECT_FALSE(store->Save());
            EXPECT_EQ(store->Problem(), c.problem);
            EXPECT_TRUE(store->HadFailedSave());
            EXPECT_EQ(store->GetString("new"), "drawing") << "kept for the next save";
            EXPECT_FALSE(store->Save()) << "tried again";

            c.mend(file);
            // No new write came in between: Save() by itself has to open the mended file for
            // writing and commit what was kept.
            EXPECT_TRUE(store->Save());
            EXPECT_EQ(store->Problem(), StoreProblem::None);
            EXPECT_TRUE(store->HadFailedSave()) << "the session still had a failure";
        }
        Log::SetQuiet(false);
        auto reopened = Open();
        EXPECT_EQ(reopened->GetString("new"), "drawing");
        EXPECT_EQ(reopened->Problem(), StoreProblem::None);
        if (c.storedShows) {
            EXPECT_EQ(reopened->GetString("earlier"), "kept");
        }
        EXPECT_EQ(IntegrityCheck(file), "ok");
    }
}

TEST_F(SettingsStoreTest, DiscardingAPendingWriteShowsTheStoredValueAgain) {
    auto store = Open();
    store->SetString("page", "stored");
    ASSERT_TRUE(store->Save());
    store->SetString("page", "unsaved");
    store->SetString("other", "stays");
    // Only this key goes back to its stored value; the pending "other" must survive and be
    // committed by the Save() below.
    store->DiscardPending("page");
    EXPECT_EQ(store->GetString("page"), "stored");
    EXPECT_EQ(store->GetString("other"), "stays");
    ASSERT_TRUE(store->Save());
    EXPECT_EQ(Open()->GetString("page"), "stored");
}

// A failing disk is simulated with a file-size limit in a child process, so
// writes past the limit fail the way a full disk does.
TEST_F(SettingsStoreTest, AFailedWriteIsLoggedAndEarlierDataStays) {
    {
        auto store = Open();
        store->SetString("earlier", "kept");
        store->Save();
    }
    const std::string big = BigText(4 << 20, 'b');
    // The store above is closed by now, as an SQLite connection must not be carried across a fork.
    // The signal setting and the size limit then stay within the child.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        int failures = 0;
        auto check = [&](bool ok) { failures = failures * 2 + (ok ? 0 : 1); };
        {
            auto store = Open();
            Log::SetQuiet(true);
            LogCapture capture;
            // By default this signal ends the process when a write passes the limit. Ignored, it
            // leaves the write to fail with an error that the store can report.
            std::signal(SIGXFSZ, SIG_IGN);
            std::error_code ignored;
            // If there is no log file this gives uintmax_t(-1), which the limit below counts as 0.
            const auto walSize = fs::file_size(file.string() + "-wal", ignored);
            rlimit limit{};
            getrlimit(RLIMIT_FSIZE, &limit);
            // Leaves 64 KB above the larger of the two files, far too little for 4 MB. With a file
            // of 12,288 bytes and no log, the limit would be 77,824. It is set after opening, so
            // that only the commit runs into it.
            limit.rlim_cur =
                std::max<rlim_t>(fs::file_size(file), walSize == uintmax_t(-1) ? 0 : walSize) +
                65536;
            setrlimit(RLIMIT_FSIZE, &limit);

            store->SetString("big", big);
            // Small enough to fit by itself, but it shares the transaction with "big", so both
            // fail together and are both written by the later Save().
            store->SetInt("with it", 1);
            check(!store->EndFrame());
            check(store->GetString("big") == big);  // still readable this session
            check(store->GetString("earlier") == "kept");
            check(!store->EndFrame());  // nothing new: not tried again, not logged again
            const auto errors = capture.Messages(LogLevel::Error);
            // Exactly one message after two calls to EndFrame() shows that the second did not
            // repeat the attempt.
            check(errors.size() == 1 &&
                  errors[0].rfind("Could not save settings to " + file.string() + ": ", 0) == 0);
            check(store->HasPendingWrites());
            check(store->Problem() == StoreProblem::FileTooLarge);
            capture.Clear();
            // Only the soft limit was lowered, which a process may raise again as far as its hard
            // limit.
            limit.rlim_cur = RLIM_INFINITY;  // space again
            setrlimit(RLIMIT_FSIZE, &limit);
            // Unlike EndFrame(), this tries again although nothing new was written.
            check(store->Save());
            check(capture.Messages().empty());
            check(store->Problem() == StoreProblem::None && store->HadFailedSave());
        }
        // Leaves without running the fixture's destructors or the test runner's exit code, which
        // belong to the parent. The block above has already closed the store, since _exit() would
        // not.
        _exit(failures & 0xFF);  // one bit per failed check, the last check lowest
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // False if a signal ended the child, in which case there would be no exit code to look at.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "checks failed in the writing process";
    auto store = Open();
    EXPECT_EQ(store->GetString("earlier"), "kept");
    // Read by the parent from the file, so it confirms that the retried commit arrived whole.
    EXPECT_TRUE(store->GetString("big") == big);
    EXPECT_EQ(store->GetInt("with it"), 1);
    EXPECT_EQ(IntegrityCheck(file), "ok");
}

}  // namespace
}  // namespace engine
