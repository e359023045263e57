#pragma once

#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <thread>

namespace engine {

// Copies a settings file's write-ahead log back into the file on a thread of
// its own, over its own connection. A checkpoint after a few large commits
// (artwork images) writes and syncs megabytes and takes tens of milliseconds;
// the frame that commits must not wait for it. Readers and writers go on
// during a checkpoint; a kill at any moment loses nothing committed.
class WalCheckpointer {
public:
    // nullptr when no thread can be started (the store then checkpoints itself).
    static std::unique_ptr<WalCheckpointer> Start(const std::filesystem::path& file);
    ~WalCheckpointer();  // lets a running checkpoint finish, then stops
    WalCheckpointer(const WalCheckpointer&) = delete;
    WalCheckpointer& operator=(const WalCheckpointer&) = delete;

    // Asks for a checkpoint soon; requests made meanwhile fold into one.
    void Request();
    // Returns once no checkpoint is running or asked for.
    void WaitIdle();
    int CompletedCount() const;  // for tests

private:
    explicit WalCheckpointer(std::filesystem::path file) : file_(std::move(file)) {}
    void Run();

    std::filesystem::path file_;
    mutable std::mutex mutex_;
    std::condition_variable wake_, idle_;
    bool requested_ = false, running_ = false, stopping_ = false;
    int completed_ = 0;
    std::thread thread_;
};

}  // namespace engine
