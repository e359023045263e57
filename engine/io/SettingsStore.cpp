/*
 * Keeps typed settings in one SQLite table, with every write first held in memory and later
 * committed as a single transaction. Reads go from newest to oldest: strings still being produced,
 * then pending writes, then the table. Opening checks the file before changing it and ends in one
 * of three states: a writable file, a file shown read-only, or an empty in-memory table. In the
 * last two, writes stay pending until Save() manages to reopen the file. CommitPending() is the
 * cheap commit without a full sync, while Save() waits for late strings and syncs. The connection,
 * its statements and the checkpointer are set up and torn down together by Attach() and Detach().
 */
#include "engine/io/SettingsStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <ctime>
#include <limits>
#include <system_error>
#include <vector>

#if defined(__unix__)
#include <sys/resource.h>
#include <sys/statvfs.h>
#include <unistd.h>
#endif

#include "engine/core/Log.h"
#include "engine/io/WalCheckpointer.h"

namespace engine {
namespace {

// These numbers are stored in the type column and must equal the index of the same alternative in
// Value, because Commit() writes value->index() and Lookup() casts it back. Reordering either one
// would misread existing files.
enum class ValueType { Int = 0, Float = 1, String = 2 };

// A call that meets another connection's lock retries for up to this long before it fails as busy,
// which Classify() reports as Locked.
constexpr int kBusyTimeoutMs = 250;

// The value column has no declared type, so SQLite stores integers, reals and text just as they
// are bound. Verify() compares the column names and their order, so a change here must be matched
// there.
const char* const kCreateTable =
    "CREATE TABLE IF NOT EXISTS settings ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " type INTEGER NOT NULL CHECK (type IN (0, 1, 2)),"
    " value NOT NULL)";

// How opening a file went.
enum class OpenOutcome { Ok, Unreadable, Unavailable };

// Carries the connection out of OpenFile() on failure too, so whoever receives an attempt must
// close db or hand it to a store.
struct OpenAttempt {
    OpenOutcome outcome = OpenOutcome::Ok;
    std::string reason;
    sqlite3* db = nullptr;
    StoreProblem problem = StoreProblem::None;
};

// The cause of a failed call, from SQLite's code and the system's error number.
StoreProblem Classify(int rc, int systemError) {
    // The system's number is tried first because it is more exact: a general I/O error that came
    // with ENOSPC is a full disk, not an unusable file.
    switch (systemError) {
        case ENOSPC:
        case EDQUOT:
            return StoreProblem::DiskFull;
        case EFBIG:
            return StoreProblem::FileTooLarge;
        case EROFS:
            return StoreProblem::ReadOnly;
        default:
            break;
    }
    // Extended codes keep the primary code in their low byte. SQLITE_BUSY_SNAPSHOT is 517, and 517
    // & 0xFF is 5, which is SQLITE_BUSY.
    switch (rc & 0xFF) {
        case SQLITE_FULL:
            return StoreProblem::DiskFull;
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return StoreProblem::Locked;
        case SQLITE_READONLY:
            return StoreProblem::ReadOnly;
        default:
            return StoreProblem::Unusable;
    }
}

// With a connection, rc is ignored and the connection's latest error counts, so this has to run
// before another call on db replaces that error.
StoreProblem ProblemOf(sqlite3* db, int rc) {
    return Classify(db ? sqlite3_extended_errcode(db) : rc, db ? sqlite3_system_errno(db) : 0);
}

// SQLite does not always keep the system's error number of a failed write (a
// short write reads as a full disk, a failed one as a bare I/O error): the
// process's file-size limit and the free space say which it was.
StoreProblem WriteProblem(const std::filesystem::path& file, StoreProblem classified) {
#if defined(__unix__)
    rlimit limit{};
    // This test overrides whatever was classified, since hitting the limit can look like a full
    // disk or a plain I/O error.
    if (getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY) {
        std::error_code ec;
        uintmax_t largest = 0;
        // Either the main file or its log can be the one that reaches the limit, so the larger
        // counts. A file that does not exist sets ec and is passed over.
        for (const char* suffix : {"", "-wal"}) {
            const uintmax_t size = std::filesystem::file_size(file.string() + suffix, ec);
            if (!ec) largest = std::max(largest, size);
        }
        constexpr uintmax_t kSlack = 64 * 1024;  // a commit's worth of pages
        // With a limit of 1048576 bytes and a largest file of 1000000, the sum is 1065536, so the
        // limit is blamed although the file has not quite reached it.
        if (largest + kSlack >= uintmax_t(limit.rlim_cur)) return StoreProblem::FileTooLarge;
    }
    // From here on only an unexplained failure is looked into; a cause already known is kept.
    struct statvfs disk {};
    if (classified == StoreProblem::Unusable && statvfs(file.parent_path().c_str(), &disk) == 0 &&
        disk.f_bavail == 0)
        return StoreProblem::DiskFull;
    // A folder that cannot be written holds a file that cannot be either,
    // whatever its own mode says: its log cannot be made beside it.
    if (classified == StoreProblem::Unusable && access(file.parent_path().c_str(), W_OK) != 0 &&
        (errno == EROFS || errno == EACCES))
        return StoreProblem::ReadOnly;
#endif
    return classified;
}

// Decides whether Open() moves the file aside. Other errors, such as a lock, say nothing about the
// content, so they must not count here.
bool IsCorruption(int rc) {
    const int primary = rc & 0xFF;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// The message is copied because SQLite's own text lasts only until the next call on the connection
// or its close.
std::string ErrorText(sqlite3* db, int rc) {
    return db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
}

// Runs a statement that returns one text column per row; collects the rows.
int QueryTexts(sqlite3* db, const char* sql, std::vector<std::string>* rows) {
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    // rc is set back to SQLITE_OK after each row to keep the loop going. It ends on SQLITE_DONE,
    // turned into SQLITE_OK below, or on the first error, with the rows read so far left in place.
    while (rc == SQLITE_OK && (rc = sqlite3_step(statement)) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        rows->emplace_back(text ? text : "");
        rc = SQLITE_OK;
    }
    // Finalizing a null statement does nothing, so a failed prepare can take this path too.
    sqlite3_finalize(statement);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// Reads the whole file once before anything is written to it, so a damaged or
// foreign file is never modified.
OpenAttempt Verify(sqlite3* db) {
    // Rows are appended by QueryTexts(), so the vector is cleared before each further query.
    std::vector<std::string> rows;
    int rc = QueryTexts(db, "PRAGMA quick_check", &rows);
    if (rc != SQLITE_OK) {
        // Only damage makes the file Unreadable and so liable to be renamed; a lock or an I/O
        // error leaves it where it is.
        return {IsCorruption(rc) ? OpenOutcome::Unreadable : OpenOutcome::Unavailable,
                ErrorText(db, rc)};
    }
    // quick_check gives the single row "ok" for a sound file and otherwise one row per problem,
    // the first of which becomes the reason.
    if (rows.empty() || rows.front() != "ok") {
        return {OpenOutcome::Unreadable, rows.empty() ? "check failed" : rows.front()};
    }
    rows.clear();
    rc = QueryTexts(db, "SELECT name FROM sqlite_schema WHERE type = 'table'", &rows);
    if (rc != SQLITE_OK) return {OpenOutcome::Unavailable, ErrorText(db, rc)};
    // A file just created has no tables yet. It passes, and OpenFile() adds the table.
    if (rows.empty()) return {};
    // The list must match exactly: a database with settings and one more table belongs to
    // something else and is refused.
    if (rows != std::vector<std::string>{"settings"}) {
        return {OpenOutcome::Unreadable, "not a settings store"};
    }
    rows.clear();
    rc = QueryTexts(db, "SELECT name FROM pragma_table_info('settings') ORDER BY cid", &rows);
    if (rc != SQLITE_OK) return {OpenOutcome::Unavailable, ErrorText(db, rc)};
    if (rows != std::vector<std::string>{"key", "type", "value"}) {
        return {OpenOutcome::Unreadable, "unexpected table layout"};
    }
    return {};
}

int ExecSql(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
}

// Opens for writing in a fixed order: connect, verify, and only then switch the journal mode and
// create the table. A failure at any step returns the connection with the attempt.
OpenAttempt OpenFile(const std::filesystem::path& file) {
    OpenAttempt attempt;
    int rc = sqlite3_open_v2(file.c_str(), &attempt.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                             nullptr);
    if (rc != SQLITE_OK) {
        attempt.outcome = OpenOutcome::Unavailable;
        attempt.reason = ErrorText(attempt.db, rc);
        attempt.problem = ProblemOf(attempt.db, rc);
        return attempt;
    }
    sqlite3_extended_result_codes(attempt.db, 1);
    sqlite3_busy_timeout(attempt.db, kBusyTimeoutMs);
    // Closing the last connection normally copies the log into the main file. That is turned off
    // until the file has passed every step, so closing a refused file leaves it unchanged.
    sqlite3_db_config(attempt.db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

    OpenAttempt verified = Verify(attempt.db);
    if (verified.outcome != OpenOutcome::Ok) {
        // Verify() returns an attempt without a connection, so it is added here for the caller to
        // close.
        verified.db = attempt.db;
        verified.problem = ProblemOf(attempt.db, SQLITE_ERROR);
        return verified;
    }
    // SQLite falls back to reading a file it may not write; so do we, openly.
    if (sqlite3_db_readonly(attempt.db, "main") == 1) {
        attempt.outcome = OpenOutcome::Unavailable;
        attempt.reason = "the file is read-only";
        attempt.problem = StoreProblem::ReadOnly;
        return attempt;
    }
    std::vector<std::string> mode;
    rc = QueryTexts(attempt.db, "PRAGMA journal_mode=WAL", &mode);
    if (rc == SQLITE_OK && (mode.empty() || mode.front() != "wal")) rc = SQLITE_CANTOPEN;
    // NORMAL in WAL mode: a commit is safe against the process dying at any
    // point; only a power cut can drop the newest commits. Save() syncs fully.
    if (rc == SQLITE_OK) rc = ExecSql(attempt.db, "PRAGMA synchronous=NORMAL");
    // Limits the log file left on disk after it is reset to 8 MiB (8 * 1024 * 1024 bytes), so one
    // large burst of writes does not hold the space for good.
    if (rc == SQLITE_OK) rc = ExecSql(attempt.db, "PRAGMA journal_size_limit=8388608");
    if (rc == SQLITE_OK) rc = ExecSql(attempt.db, kCreateTable);
    if (rc != SQLITE_OK) {
        // quick_check does not find every kind of damage, so corruption can still turn up in these
        // steps.
        attempt.outcome = IsCorruption(rc) ? OpenOutcome::Unreadable : OpenOutcome::Unavailable;
        attempt.reason = ErrorText(attempt.db, rc);
        attempt.problem = ProblemOf(attempt.db, rc);
        return attempt;
    }
    // From here the store is accepted, and closing it may fold the log into the main file again.
    sqlite3_db_config(attempt.db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return attempt;
}

// Local time as 15 characters, 8 for the day, a dash and 6 for the time. Two calls within one
// second give the same text, which is why MoveAside() also counts.
std::string TimeStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// Renames the file and its journal files to <name>.unreadable-<time stamp>[-n].
// Returns the new name of the main file, or an empty path with the reason.
std::filesystem::path MoveAside(const std::filesystem::path& file, std::string* error) {
    const std::string base = file.string() + ".unreadable-" + TimeStamp();
    std::filesystem::path target = base;
    std::error_code ec;
    // Tries the plain name, then -2, -3 and so on. The log's name is tested as well, because a
    // rename would replace a log left there by an earlier move.
    for (int n = 2; std::filesystem::exists(target, ec) ||
                    std::filesystem::exists(target.string() + "-wal", ec);
         ++n) {
        target = base + "-" + std::to_string(n);
    }
    // The main file goes first, so if this fails nothing has been moved and the set is still
    // together.
    std::filesystem::rename(file, target, ec);
    if (ec) {
        *error = ec.message();
        return {};
    }
    // SQLite finds a log by the main file's name. The log therefore has to follow under the new
    // name, and must not stay behind beside the fresh file created next.
    for (const char* suffix : {"-wal", "-shm"}) {
        const std::filesystem::path journal = file.string() + suffix;
        if (std::filesystem::exists(journal, ec)) {
            std::filesystem::rename(journal, target.string() + suffix, ec);
        }
    }
    return target;
}

// Opens the file only to read it; nullptr when it is not a settings store that
// can be read (one without the table counts as none).
// The file's name as an SQLite URI that reads it as it stands: no locks, no
// shared-memory index, no log.
std::string ImmutableUri(const std::filesystem::path& file) {
    std::string uri = "file:";
    for (const char c : file.string()) {
        // These characters have a meaning in a URI: ? starts the parameters, # a fragment and % an
        // escape. The name a#b%.db becomes a%23b%25.db.
        if (c == '?' || c == '#' || c == '%') {
            static const char kHex[] = "0123456789ABCDEF";
            uri += '%';
            uri += kHex[(unsigned char)c >> 4];
            uri += kHex[(unsigned char)c & 15];
        } else {
            uri += c;
        }
    }
    // The parameter takes effect only when the connection is opened with SQLITE_OPEN_URI, as
    // OpenToRead() does.
    return uri + "?immutable=1";
}

// The caller owns the connection returned. The extra query is needed because Verify() also accepts
// a database without tables, which has nothing to show and on which the statements could not be
// prepared.
sqlite3* OpenToReadAs(const char* name, int flags) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(name, &db, flags, nullptr) == SQLITE_OK) {
        sqlite3_extended_result_codes(db, 1);
        sqlite3_busy_timeout(db, kBusyTimeoutMs);
        std::vector<std::string> tables;
        if (Verify(db).outcome == OpenOutcome::Ok &&
            QueryTexts(db, "SELECT name FROM sqlite_schema WHERE type = 'table'", &tables) ==
                SQLITE_OK &&
            !tables.empty())
            return db;
    }
    // SQLite usually hands out a connection even when opening fails, so it is closed on both
    // failing paths; closing null does nothing.
    sqlite3_close_v2(db);
    return nullptr;
}

sqlite3* OpenToRead(const std::filesystem::path& file) {
    if (sqlite3* db = OpenToReadAs(file.c_str(), SQLITE_OPEN_READONLY)) return db;
    // A full disk leaves no room even for the shared-memory index a reader
    // needs: the drawings are still shown, from the file as it stands.
    return OpenToReadAs(ImmutableUri(file).c_str(), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
}

// The prepared statements of an open store.
struct Statements {
    sqlite3_stmt* select = nullptr;
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* remove = nullptr;
};

// Stops at the first statement that fails, leaving the ones after it null. Those already prepared
// stay in out, and the caller has to finalize them.
bool Prepare(sqlite3* db, Statements* out) {
    return sqlite3_prepare_v3(db, "SELECT type, value FROM settings WHERE key = ?1", -1,
                              SQLITE_PREPARE_PERSISTENT, &out->select, nullptr) == SQLITE_OK &&
           sqlite3_prepare_v3(db,
                              "INSERT INTO settings (key, type, value) VALUES (?1, ?2, ?3) "
                              "ON CONFLICT (key) DO UPDATE SET type = excluded.type, "
                              "value = excluded.value",
                              -1, SQLITE_PREPARE_PERSISTENT, &out->upsert, nullptr) == SQLITE_OK &&
           sqlite3_prepare_v3(db, "DELETE FROM settings WHERE key = ?1", -1,
                              SQLITE_PREPARE_PERSISTENT, &out->remove, nullptr) == SQLITE_OK;
}

// SQLITE_STATIC means the key is not copied, so its characters must stay alive until the bindings
// are cleared. The length is passed because a string_view need not end in a zero.
int BindKey(sqlite3_stmt* statement, std::string_view key) {
    return sqlite3_bind_text64(statement, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
}

}  // namespace

const char* StoreProblemText(StoreProblem problem) {
    switch (problem) {
        case StoreProblem::None:
            return "nothing is wrong";
        case StoreProblem::DiskFull:
            return "the disk is full";
        case StoreProblem::FileTooLarge:
            return "the file is at its size limit";
        case StoreProblem::ReadOnly:
            return "the file is read-only";
        case StoreProblem::Locked:
            return "another program is using the file";
        case StoreProblem::Unusable:
            return "the file can't be opened";
    }
    // Reached only by a number outside the enum. Leaving default out of the switch lets the
    // compiler warn when a new problem has no text.
    return "the file can't be opened";
}

// Takes over db. A problem other than None makes the store unwritable, while persistent says
// whether db is connected to the file or to memory. Attach() reads these fields, so they are set
// before it runs.
SettingsStore::SettingsStore(sqlite3* db, std::filesystem::path file, bool persistent,
                             StoreProblem unwritable)
    : file_(std::move(file)),
      persistent_(persistent),
      unwritable_(unwritable != StoreProblem::None),
      problem_(unwritable) {
    Attach(db);
}

void SettingsStore::Attach(sqlite3* db) {
    db_ = db;
    Statements statements;
    // A failure here is logged and the store lives on: Lookup() and Commit() test for null
    // statements, so keys not pending read as missing and commits fail.
    if (!Prepare(db_, &statements)) {
        Log::Error("Settings store: " + std::string(sqlite3_errmsg(db_)));
    }
    select_ = statements.select;
    upsert_ = statements.upsert;
    remove_ = statements.remove;
    // Checkpoints move to their own thread; the hook replaces SQLite's
    // automatic checkpoint inside the commit (which would stall the frame).
    if (persistent_ && !unwritable_) checkpointer_ = WalCheckpointer::Start(file_);
    // The hook keeps a plain pointer to this store, so the store must stay at the same address for
    // as long as the connection is open.
    if (checkpointer_) sqlite3_wal_hook(db_, &SettingsStore::OnWalCommit, this);
}

// Statements are finalized before the close, because sqlite3_close_v2() keeps a connection open
// while it still has any. No commit runs after the checkpointer is dropped, so the hook cannot
// meet a null pointer. Pending writes are not touched.
void SettingsStore::Detach() {
    checkpointer_.reset();
    sqlite3_finalize(select_);
    sqlite3_finalize(upsert_);
    sqlite3_finalize(remove_);
    select_ = upsert_ = remove_ = nullptr;
    sqlite3_close_v2(db_);
    db_ = nullptr;
}

int SettingsStore::OnWalCommit(void* self, sqlite3*, const char*, int walPages) {
    constexpr int kCheckpointPages = 1000;  // SQLite's own default
    // Runs on the committing thread right after the commit, so it only asks for a checkpoint. At
    // SQLite's default page size of 4096 bytes, 1000 pages are about 4 MB of log.
    if (walPages >= kCheckpointPages) static_cast<SettingsStore*>(self)->checkpointer_->Request();
    return SQLITE_OK;
}

std::unique_ptr<SettingsStore> SettingsStore::OpenInMemory() {
    return OpenInMemoryFor({}, StoreProblem::None);
}

// The path is kept although the data is in memory, because a Save() on an unwritable store uses it
// to try the file again. With None the store counts as writable and commits go to memory.
std::unique_ptr<SettingsStore> SettingsStore::OpenInMemoryFor(const std::filesystem::path& file,
                                                              StoreProblem problem) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    ExecSql(db, kCreateTable);
    return std::unique_ptr<SettingsStore>(new SettingsStore(db, file, false, problem));
}

// A file that cannot be written is still shown as it stands, so no drawing
// seems lost; the writes wait in memory for a Save() that can open it.
std::unique_ptr<SettingsStore> SettingsStore::OpenUnwritable(const std::filesystem::path& file,
                                                             StoreProblem problem,
                                                             const std::string& reason) {
    const std::string name = file.string();
    problem = WriteProblem(file, problem);
    if (sqlite3* db = OpenToRead(file)) {
        // The file could be read, so an unexplained failure to open it for writing is reported as
        // read-only.
        if (problem == StoreProblem::Unusable) problem = StoreProblem::ReadOnly;
        Log::Error("Cannot open settings store " + name + " for writing: " + reason +
                   "; showing what it holds and trying again at each save");
        // Passing true records that the connection reads the real file; Reopen() relies on this to
        // choose what to fall back to.
        return std::unique_ptr<SettingsStore>(new SettingsStore(db, file, true, problem));
    }
    Log::Error("Cannot open settings store " + name + ": " + reason +
               "; settings will not be kept after this session");
    return OpenInMemoryFor(file, problem);
}

bool SettingsStore::Reopen() {
    // The reading connection goes first: SQLite shares one file's locks and
    // log between the connections of a process, and would keep the new one
    // read-only too.
    const bool reading = persistent_;
    // The writes waiting in pending_ are not part of the connection, so they survive the exchange
    // and can be committed to the new one.
    Detach();
    OpenAttempt attempt = OpenFile(file_);
    if (attempt.outcome != OpenOutcome::Ok) {
        sqlite3_close_v2(attempt.db);
        // Only a store that was already showing the file goes back to reading it. One that began
        // in memory gets a new empty table instead.
        sqlite3* db = reading ? OpenToRead(file_) : nullptr;
        if (!db) {
            persistent_ = false;
            sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
            ExecSql(db, kCreateTable);
        }
        Attach(db);
        ReportFailure(attempt.reason, attempt.problem == StoreProblem::None ? StoreProblem::Unusable
                                                                            : attempt.problem);
        return false;
    }
    // Both flags must be set before Attach(), which starts the checkpointer only for a persistent,
    // writable store.
    persistent_ = true;
    unwritable_ = false;
    Attach(attempt.db);
    Log::Info("Settings store " + file_.string() + " can be written again");
    return true;
}

std::unique_ptr<SettingsStore> SettingsStore::Open(const std::filesystem::path& file) {
    OpenAttempt attempt = OpenFile(file);
    if (attempt.outcome == OpenOutcome::Ok) {
        return std::unique_ptr<SettingsStore>(new SettingsStore(attempt.db, file, true));
    }
    sqlite3_close_v2(attempt.db);  // nothing was written: no checkpoint on close
    const std::string name = file.string();
    if (attempt.outcome == OpenOutcome::Unreadable) {
        std::string moveError;
        const std::filesystem::path aside = MoveAside(file, &moveError);
        if (!aside.empty()) {
            Log::Error("Settings store " + name + " is unreadable (" + attempt.reason +
                       "); kept it as " + aside.string() + " and started with empty settings");
            // The old name is free after the move, so this call creates a new, empty file under
            // it.
            OpenAttempt fresh = OpenFile(file);
            std::unique_ptr<SettingsStore> store;
            if (fresh.outcome == OpenOutcome::Ok) {
                store.reset(new SettingsStore(fresh.db, file, true));
            } else {
                sqlite3_close_v2(fresh.db);
                Log::Error("Cannot create settings store " + name + ": " + fresh.reason +
                           "; settings will not be kept after this session");
                // None would make the store count as writable and commit to memory as if all were
                // well, so an unknown cause becomes Unusable.
                store = OpenInMemoryFor(file, fresh.problem == StoreProblem::None
                                                  ? StoreProblem::Unusable
                                                  : fresh.problem);
            }
            store->movedAside_ = aside;
            return store;
        }
        Log::Error("Settings store " + name + " is unreadable (" + attempt.reason +
                   ") and could not be moved aside (" + moveError +
                   "); settings will not be kept after this session");
        // The unreadable file is still in its place. A later Save() with pending writes tries it
        // again, but OpenFile() verifies it first and so does not write to it while it fails the
        // check.
        return OpenInMemoryFor(file, StoreProblem::Unusable);
    }
    return OpenUnwritable(
        file, attempt.problem == StoreProblem::None ? StoreProblem::Unusable : attempt.problem,
        attempt.reason);
}

SettingsStore::~SettingsStore() {
    // This waits for late strings and can call onCommitted, so whatever that callback uses must
    // still exist when the store is destroyed.
    Save();
    Detach();
}

std::optional<SettingsStore::Value> SettingsStore::Lookup(std::string_view key) const {
    if (auto it = later_.find(key); it != later_.end()) {
        // get() blocks until the text has been produced. A result without text falls through to
        // the older value below.
        if (const std::optional<std::string>& text = it->second.get()) return Value(*text);
    }
    // An entry holding nullopt is a deletion not yet committed. It is returned as it is, hiding
    // the row still in the table.
    if (auto it = pending_.find(key); it != pending_.end()) return it->second;
    if (deleteAllPending_ || !select_) return std::nullopt;

    std::optional<Value> found;
    BindKey(select_, key);
    if (sqlite3_step(select_) == SQLITE_ROW) {
        switch (ValueType(sqlite3_column_int(select_, 0))) {
            case ValueType::Int: {
                const sqlite3_int64 n = sqlite3_column_int64(select_, 1);
                // A number that does not fit an int counts as missing: a stored 3000000000 is
                // above 2147483647, so GetInt() gives its default.
                if (n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max()) {
                    found = int(n);
                }
                break;
            }
            case ValueType::Float:
                found = float(sqlite3_column_double(select_, 1));
                break;
            case ValueType::String: {
                const auto* text = static_cast<const char*>(sqlite3_column_blob(select_, 1));
                const int size = sqlite3_column_bytes(select_, 1);
                // The size is taken from SQLite, so text with zero bytes inside comes back whole.
                // A zero-length value gives a null pointer, hence the "".
                found = std::string(text ? text : "", size_t(size));
                break;
            }
        }
    }
    // Without the reset the read would stay open and hold back checkpoints. Clearing the bindings
    // drops the pointer to the caller's key.
    sqlite3_reset(select_);
    sqlite3_clear_bindings(select_);
    return found;
}

// The stored type must match, with no conversion: after SetString("n", "7"), GetInt("n", 5)
// returns 5. GetFloat() and GetString() follow the same rule.
int SettingsStore::GetInt(std::string_view key, int defaultValue) const {
    auto value = Lookup(key);
    const int* n = value ? std::get_if<int>(&*value) : nullptr;
    return n ? *n : defaultValue;
}

float SettingsStore::GetFloat(std::string_view key, float defaultValue) const {
    auto value = Lookup(key);
    const float* f = value ? std::get_if<float>(&*value) : nullptr;
    return f ? *f : defaultValue;
}

std::string SettingsStore::GetString(std::string_view key, std::string_view defaultValue) const {
    auto value = Lookup(key);
    std::string* s = value ? std::get_if<std::string>(&*value) : nullptr;
    // Lookup() returned a copy, so moving the text out of it leaves the store's own value alone.
    return s ? std::move(*s) : std::string(defaultValue);
}

// True for a value of any type, so a typed getter can still return its default for the same key.
bool SettingsStore::HasKey(std::string_view key) const {
    return Lookup(key).has_value();
}

// The latest call wins: a string still being produced for the key is dropped, so it cannot
// overwrite this value when it arrives. Each key has one pending entry, so setting it to 1 and
// then 2 commits only 2; nullopt stands for a deletion.
void SettingsStore::Write(std::string_view key, std::optional<Value> value) {
    if (auto later = later_.find(key); later != later_.end()) later_.erase(later);
    auto it = pending_.find(key);
    if (it == pending_.end()) {
        pending_.emplace(std::string(key), std::move(value));
    } else {
        it->second = std::move(value);
    }
    // Lets CommitPending() try again after a failed commit.
    writtenSinceFailure_ = true;
}

void SettingsStore::SetInt(std::string_view key, int value) {
    Write(key, Value(value));
}
void SettingsStore::SetFloat(std::string_view key, float value) {
    Write(key, Value(value));
}
void SettingsStore::SetString(std::string_view key, std::string value) {
    Write(key, Value(std::move(value)));
}
void SettingsStore::DeleteKey(std::string_view key) {
    Write(key, std::nullopt);
}

// Leaves any pending value for the key in place, so that value still counts if the text turns out
// to be absent. A second call for the same key replaces the first.
void SettingsStore::SetStringLater(std::string_view key, LaterString text) {
    auto it = later_.find(key);
    if (it == later_.end()) {
        later_.emplace(std::string(key), std::move(text));
    } else {
        it->second = std::move(text);
    }
}

void SettingsStore::TakeLaterWrites(bool waitForAll) {
    for (auto it = later_.begin(); it != later_.end();) {
        // Waiting zero seconds only asks whether the text is ready, so a frame is not held up by
        // one that is not.
        if (!waitForAll &&
            it->second.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            ++it;
            continue;
        }
        std::optional<std::string> text = it->second.get();
        // The key is copied and the entry erased before Write() is called, because Write() erases
        // the key's entry in later_ itself and would invalidate the iterator in use.
        const std::string key = it->first;
        it = later_.erase(it);
        if (text) Write(key, Value(std::move(*text)));
    }
}

// Forgets only what is not yet committed, so the value in the table shows again, unless a pending
// DeleteAll() hides it.
void SettingsStore::DiscardPending(std::string_view key) {
    if (auto it = later_.find(key); it != later_.end()) later_.erase(it);
    if (auto it = pending_.find(key); it != pending_.end()) pending_.erase(it);
}

void SettingsStore::DeleteAll() {
    later_.clear();
    pending_.clear();
    // The table is emptied at the next commit, before the pending writes are applied. SetInt("a",
    // 1), DeleteAll(), SetInt("b", 2) therefore leaves only b.
    deleteAllPending_ = true;
    writtenSinceFailure_ = true;
}

SettingsStore::ReadTogether::ReadTogether(const SettingsStore& store) {
    // Stores that are not open, and snapshots inside snapshots, read as usual.
    if (!store.db_ || store.readingTogether_ || !sqlite3_get_autocommit(store.db_)) return;
    // A plain BEGIN takes no lock yet; the first read fixes the state that the later reads see.
    // store_ is set only once this has worked, so the destructor ends only a transaction begun
    // here.
    if (ExecSql(store.db_, "BEGIN") != SQLITE_OK) return;
    store_ = &store;
    store.readingTogether_ = true;
}

SettingsStore::ReadTogether::~ReadTogether() {
    if (!store_) return;
    ExecSql(store_->db_, "COMMIT");
    store_->readingTogether_ = false;
}

bool SettingsStore::Exec(const char* sql) {
    return ExecSql(db_, sql) == SQLITE_OK;
}

// Does not wait for strings still in work. After a failure it returns false without touching the
// file until something new is written, so a full disk is not tried again on every call.
bool SettingsStore::CommitPending() {
    TakeLaterWrites(false);
    if (!HasPendingWrites()) return true;
    if (unwritable_) return false;  // kept for a Save() that can open the file
    if (lastCommitFailed_ && !writtenSinceFailure_) return false;  // wait for news or Save()
    return Commit();
}

bool SettingsStore::Commit() {
    if (!HasPendingWrites()) return true;
    // Inside a snapshot of reads: the writes stay pending for the next commit.
    if (readingTogether_) return true;
    // IMMEDIATE takes the write lock at the start, so another writer is met before any row has
    // changed.
    bool ok = upsert_ && remove_ && Exec("BEGIN IMMEDIATE");
    if (ok && deleteAllPending_) ok = Exec("DELETE FROM settings");
    // Stops at the first write that fails. The whole set is one transaction, so the table gets all
    // of it or none.
    for (auto it = pending_.begin(); ok && it != pending_.end(); ++it) {
        const auto& [key, value] = *it;
        // Deleting a key that has no row also ends in SQLITE_DONE, so it is not a failure.
        sqlite3_stmt* statement = value ? upsert_ : remove_;
        BindKey(statement, key);
        if (value) {
            sqlite3_bind_int(statement, 2, int(value->index()));
            if (const int* n = std::get_if<int>(&*value)) {
                sqlite3_bind_int(statement, 3, *n);
            } else if (const float* f = std::get_if<float>(&*value)) {
                sqlite3_bind_double(statement, 3, *f);
            } else {
                const std::string& s = std::get<std::string>(*value);
                // The text is bound without a copy. It stays valid because pending_ is not changed
                // until the statement has been reset and its bindings cleared.
                sqlite3_bind_text64(statement, 3, s.data(), s.size(), SQLITE_STATIC, SQLITE_UTF8);
            }
        }
        ok = sqlite3_step(statement) == SQLITE_DONE;
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    }
    if (ok) ok = Exec("COMMIT");
    if (!ok) {
        // The message and codes are read before ROLLBACK, which would replace them.
        const std::string reason = sqlite3_errmsg(db_);
        StoreProblem problem = ProblemOf(db_, SQLITE_ERROR);
        const int primary = sqlite3_extended_errcode(db_) & 0xFF;
        if (primary == SQLITE_IOERR || primary == SQLITE_FULL)
            problem = WriteProblem(file_, problem);
        // SQLite rolls back by itself after some errors, a full disk among them. Autocommit is
        // then on again and a second ROLLBACK would only fail.
        if (!sqlite3_get_autocommit(db_)) Exec("ROLLBACK");
        ReportFailure(reason, problem);
        return false;
    }
    // Reached only on success; after a failure the writes stay pending and are still what Lookup()
    // returns.
    pending_.clear();
    deleteAllPending_ = false;
    lastCommitFailed_ = false;
    problem_ = StoreProblem::None;
    // A normal commit to a file is not yet synced, and Save() uses this flag to know there is
    // something to sync. In memory there is nothing to sync.
    unsyncedCommits_ = persistent_;
    // Called last, when the pending writes are cleared and the flags are up to date, so the
    // callback sees the finished state.
    if (onCommitted) onCommitted();
    return true;
}

void SettingsStore::ReportFailure(const std::string& reason, StoreProblem problem) {
    // One line per run of failures, not one per frame.
    if (!lastCommitFailed_)
        Log::Error("Could not save settings to " + file_.string() + ": " + reason);
    lastCommitFailed_ = true;
    // Cleared so that CommitPending() waits for a new write; the flag above keeps the following
    // failures out of the log until a commit succeeds.
    writtenSinceFailure_ = false;
    problem = WriteProblem(file_, problem);
    lastFailure_ = problem;
    problem_ = problem;
}

bool SettingsStore::Save() {
    TakeLaterWrites(true);
    // An unwritable store with nothing pending returns true without trying the file. With writes
    // pending it reopens: a failure returns false and keeps them, a success goes on to the commit
    // below.
    if (unwritable_ && (!HasPendingWrites() || !Reopen())) return !HasPendingWrites();
    if (!persistent_) return Commit();
    Exec("PRAGMA synchronous=FULL");
    bool ok = true;
    if (HasPendingWrites()) {
        ok = Commit();  // a full-sync commit also syncs the commits before it
    } else if (unsyncedCommits_) {
        // Lets the checkpointer's own work end first, so the two checkpoints do not compete for
        // the same lock.
        if (checkpointer_) checkpointer_->WaitIdle();
        // With no new writes there is no commit to carry the sync. A checkpoint syncs the log
        // before copying its pages into the main file, which covers the earlier commits.
        ok = Exec("PRAGMA wal_checkpoint(PASSIVE)");
    }
    // After a failure the flag stays set, so the next Save() tries the sync again.
    if (ok) unsyncedCommits_ = false;
    // Restored after a failure too, so that the commits made by CommitPending() do not pay for a
    // full sync.
    Exec("PRAGMA synchronous=NORMAL");
    return ok;
}

}  // namespace engine
