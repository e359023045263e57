#include "engine/io/WalCheckpointer.h"

#include <sqlite3.h>

#include <system_error>

#include "engine/io/Background.h"

namespace engine {

std::unique_ptr<WalCheckpointer> WalCheckpointer::Start(const std::filesystem::path& file) {
    std::unique_ptr<WalCheckpointer> checkpointer(new WalCheckpointer(file));
    try {
        checkpointer->thread_ = StartThread([c = checkpointer.get()] { c->Run(); });
    } catch (const std::system_error&) {
        return nullptr;
    }
    return checkpointer;
}

WalCheckpointer::~WalCheckpointer() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
}

void WalCheckpointer::Request() {
    {
        std::lock_guard lock(mutex_);
        requested_ = true;
    }
    wake_.notify_all();
}

void WalCheckpointer::WaitIdle() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return !requested_ && !running_; });
}

int WalCheckpointer::CompletedCount() const {
    std::lock_guard lock(mutex_);
    return completed_;
}

void WalCheckpointer::Run() {
    sqlite3* db = nullptr;
    for (;;) {
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return requested_ || stopping_; });
            if (stopping_) break;
            requested_ = false;
            running_ = true;
        }
        if (!db) {
            // Opened at the first request: by then the store has made the file
            // a WAL database. The connection never writes rows itself.
            if (sqlite3_open_v2(file_.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
                sqlite3_close_v2(db);
                db = nullptr;
            } else {
                sqlite3_busy_timeout(db, 1000);
                // A connection knows the file is in WAL mode once it has read it.
                sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
            }
        }
        // A failed checkpoint (busy, full disk) is tried again at the next request;
        // the log keeps everything until then.
        if (db) sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        {
            std::lock_guard lock(mutex_);
            running_ = false;
            ++completed_;
        }
        idle_.notify_all();
    }
    if (db) {
        sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        sqlite3_close_v2(db);
    }
    {
        std::lock_guard lock(mutex_);
        running_ = false;
        requested_ = false;
    }
    idle_.notify_all();
}

}  // namespace engine
