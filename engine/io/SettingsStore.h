#pragma once

#include <filesystem>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class WalCheckpointer;

inline constexpr const char* kSettingsFileName = "settings.sqlite3";

// Why writes do not reach the store's file.
enum class StoreProblem { None, DiskFull, FileTooLarge, ReadOnly, Locked, Unusable };

// The cause in a few plain words ("the disk is full"), for messages to people.
const char* StoreProblemText(StoreProblem problem);

// The app's persistent key-value store: ints, floats and strings under arbitrary
// string keys, in one SQLite file (WAL journal).
//
// Writes are kept in memory until the end of the frame (EndFrame), then committed
// together in one transaction; reads see them at once. Save() commits at once and
// waits for the disk, for explicit saves, going to the background and quit.
// Committed data survives the process being killed at any moment; a power cut may
// lose the last frames committed since the last Save(), never corrupt the file.
// Copying the log back into the file (a checkpoint) runs on a thread of the
// store's own (WalCheckpointer), so no commit waits for it.
//
// A key holds one value of one type; reading it as another type gives the
// default. Main thread only.
class SettingsStore {
public:
    // Opens or creates the store. Never fails: a file that is not a readable
    // settings store is logged, kept beside under a time-stamped name and
    // replaced by an empty store. A file that cannot be opened for writing is
    // left alone: it is read as it stands (or, if it cannot be read either, the
    // store starts empty), writes stay in memory, Problem() says why, and each
    // Save() tries again to open it for writing (all logged).
    static std::unique_ptr<SettingsStore> Open(const std::filesystem::path& file);
    static std::unique_ptr<SettingsStore> OpenInMemory();
    ~SettingsStore();  // commits what is pending, like Save()
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = "") const;
    bool HasKey(std::string_view key) const;

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // A string that another thread is still making (a large image being
    // encoded). From this call on the key reads as that string: a read waits
    // until it is made. It joins the first frame's commit after it is ready;
    // Save() and the destructor wait for it. A later write to the key replaces
    // it; if the making fails (nullopt) the key keeps the value it had.
    // From RunInBackground, so that dropping one (DeleteAll, a newer value)
    // never waits for its work.
    using LaterString = std::shared_future<std::optional<std::string>>;
    void SetStringLater(std::string_view key, LaterString text);
    bool HasLaterWrites() const { return !later_.empty(); }

    // Commits the pending writes in one transaction. After a failed commit the
    // writes stay pending (and readable); they are tried again once more writes
    // arrive, or by Save(). Returns false if the commit failed.
    bool CommitPending();
    // The frame loop calls this once at the end of every frame.
    bool EndFrame() { return CommitPending(); }
    bool HasPendingWrites() const { return deleteAllPending_ || !pending_.empty(); }
    // Whether a write of this key has not reached the file yet.
    bool HasPendingWrite(std::string_view key) const {
        return pending_.find(key) != pending_.end() || later_.find(key) != later_.end();
    }
    // Commits now and makes everything committed so far durable on disk.
    bool Save();

    // Many reads that belong together (a whole layer of stickers): while one
    // lives, the reads share one snapshot of the file and take its lock once
    // instead of once per key. Reads only: nothing is committed while it
    // lives (a commit waits until it ends).
    class ReadTogether {
    public:
        explicit ReadTogether(const SettingsStore& store);
        ~ReadTogether();
        ReadTogether(const ReadTogether&) = delete;
        ReadTogether& operator=(const ReadTogether&) = delete;

    private:
        const SettingsStore* store_ = nullptr;  // set while this one holds the snapshot
    };

    // Drops the pending write of one key, so that it reads as stored again.
    void DiscardPending(std::string_view key);

    // Called after each commit that reached the file (a browser copies the
    // file out of its memory from there).
    std::function<void()> onCommitted;

    // False when the store fell back to memory because its file could not be used.
    bool IsPersistent() const { return persistent_; }
    // Why writes do not reach the file now: since opening, or since the last
    // commit or Save() failed. None after a successful commit.
    StoreProblem Problem() const { return problem_; }
    // Whether a commit or Save() has failed since the store was opened, even if
    // a later one succeeded, and the cause of the latest such failure.
    bool HadFailedSave() const { return lastFailure_ != StoreProblem::None; }
    StoreProblem LastFailure() const { return lastFailure_; }
    const std::filesystem::path& File() const { return file_; }
    // Where Open() kept a file it could not read before starting empty; empty
    // when it did not.
    const std::filesystem::path& MovedAside() const { return movedAside_; }

private:
    using Value = std::variant<int, float, std::string>;

    SettingsStore(sqlite3* db, std::filesystem::path file, bool persistent,
                  StoreProblem unwritable = StoreProblem::None);
    static std::unique_ptr<SettingsStore> OpenInMemoryFor(const std::filesystem::path& file,
                                                          StoreProblem problem);
    static std::unique_ptr<SettingsStore> OpenUnwritable(const std::filesystem::path& file,
                                                         StoreProblem problem,
                                                         const std::string& reason);
    void Attach(sqlite3* db);
    void Detach();
    // Opens the file for writing in place of an unwritable store's connection.
    bool Reopen();
    std::optional<Value> Lookup(std::string_view key) const;
    // Moves made later strings into the pending writes: the ready ones, or all
    // of them (waiting) with waitForAll.
    void TakeLaterWrites(bool waitForAll);
    void Write(std::string_view key, std::optional<Value> value);
    bool Commit();
    bool Exec(const char* sql);
    void ReportFailure(const std::string& what, StoreProblem problem);

    static int OnWalCommit(void* self, sqlite3* db, const char* name, int walPages);

    sqlite3* db_ = nullptr;
    mutable bool readingTogether_ = false;           // a ReadTogether holds a snapshot
    std::unique_ptr<WalCheckpointer> checkpointer_;  // persistent stores only
    sqlite3_stmt* select_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* remove_ = nullptr;
    std::filesystem::path file_;
    bool persistent_ = false;
    // The connection cannot write (a read-only file or a stand-in in memory):
    // writes stay pending until Reopen() succeeds.
    bool unwritable_ = false;
    StoreProblem problem_ = StoreProblem::None;
    StoreProblem lastFailure_ = StoreProblem::None;
    std::filesystem::path movedAside_;

    std::map<std::string, std::optional<Value>, std::less<>> pending_;  // nullopt: deleted
    std::map<std::string, LaterString, std::less<>> later_;
    bool deleteAllPending_ = false;
    bool writtenSinceFailure_ = false;
    bool lastCommitFailed_ = false;
    bool unsyncedCommits_ = false;
};

}  // namespace engine
