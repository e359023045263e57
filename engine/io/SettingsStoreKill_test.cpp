#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <thread>

#include "engine/core/Log.h"
#include "engine/io/SettingsStore.h"
#include "engine/io/SettingsStoreTesting_test.h"
#include "testsupport/TempDir.h"

namespace engine {
namespace {

using testing::IntegrityCheck;

// A writer process commits entry after entry, one frame each, and is killed with
// SIGKILL at a different moment of a commit every round; the store must then
// hold exactly what was committed. The writer tells the test over a pipe when it
// starts and when it finishes each commit.
constexpr int kSlots = 6;
constexpr int kRounds = 64;

std::string SlotKey(int entry) {
    return "slot " + std::to_string(entry % kSlots);
}

// Every third entry is a 2 MB text; the others are short. Each text differs
// from every other one in its first bytes and its length.
std::string ValueOf(int entry) {
    if (entry % 3 != 0) return "entry " + std::to_string(entry);
    std::string text = "entry " + std::to_string(entry) + ":";
    const size_t size = size_t(2) << 20 | size_t(entry);
    for (int i = 0; i < 64; ++i) text += char('0' + (i + entry) % 64);
    while (text.size() < size) text.append(text, 0, std::min(text.size(), size - text.size()));
    return text;
}

struct Message {
    char kind;  // 'B': commit of entry begins, 'C': entry committed
    int32_t entry;
};

[[noreturn]] void RunWriter(const std::filesystem::path& file, int firstEntry, int reportFd) {
    Log::SetQuiet(true);
    auto store = SettingsStore::Open(file);
    for (int entry = firstEntry;; ++entry) {
        store->SetString(SlotKey(entry), ValueOf(entry));
        store->SetInt("last entry", entry);
        Message begin{'B', entry};
        if (write(reportFd, &begin, sizeof begin) != sizeof begin) _exit(2);
        if (!store->EndFrame()) _exit(3);
        Message done{'C', entry};
        if (write(reportFd, &done, sizeof done) != sizeof done) _exit(2);
    }
}

bool ReadMessage(int fd, Message* message) {
    return read(fd, message, sizeof *message) == ssize_t(sizeof *message);
}

TEST(SettingsStoreKill, EveryCommittedEntrySurvivesAKillAtAnyMoment) {
    testsupport::TempDir temp;
    const auto file = temp / kSettingsFileName;
    using Clock = std::chrono::steady_clock;
    double commitMicros = 3000;  // running mean of a large commit, measured below
    int nextEntry = 0, killsInsideCommits = 0, entriesLost = 0;

    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            RunWriter(file, nextEntry, fds[1]);
        }
        close(fds[1]);

        // Let one to three entries through, then kill during the next large
        // commit after a delay that sweeps across the commit's length.
        int lastBegun = nextEntry - 1, lastCommitted = nextEntry - 1;
        const int commitsFirst = 1 + round % 3;
        Message message{};
        Clock::time_point begunAt;
        bool readFailed = false;
        while (true) {
            if (!ReadMessage(fds[0], &message)) {
                readFailed = true;
                break;
            }
            if (message.kind == 'C') {
                lastCommitted = message.entry;
                if (message.entry % 3 == 0) {
                    const double took =
                        std::chrono::duration<double, std::micro>(Clock::now() - begunAt).count();
                    commitMicros = 0.8 * commitMicros + 0.2 * took;
                }
                continue;
            }
            lastBegun = message.entry;
            begunAt = Clock::now();
            if (message.entry - nextEntry >= commitsFirst && message.entry % 3 == 0) break;
        }
        ASSERT_FALSE(readFailed) << "the writer stopped on its own";
        const double fraction = double((round * 37) % 64) / 64.0;  // 0 .. 63/64 of a commit
        std::this_thread::sleep_for(std::chrono::microseconds(int(fraction * commitMicros)));
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status));
        while (ReadMessage(fds[0], &message)) {  // what it reported before dying
            if (message.kind == 'C') lastCommitted = message.entry;
            if (message.kind == 'B') lastBegun = message.entry;
        }
        close(fds[0]);
        if (lastBegun > lastCommitted) ++killsInsideCommits;

        {
            LogCapture capture;
            auto store = SettingsStore::Open(file);
            ASSERT_TRUE(store->IsPersistent());
            EXPECT_TRUE(capture.Messages().empty());
            const int last = store->GetInt("last entry", -1);
            // The entry being committed at the kill may or may not be there.
            EXPECT_GE(last, lastCommitted);
            EXPECT_LE(last, lastBegun);
            if (last < lastCommitted) entriesLost += lastCommitted - last;
            for (int slot = 0; slot < kSlots; ++slot) {
                int newest = last - ((last - slot) % kSlots + kSlots) % kSlots;
                SCOPED_TRACE("slot " + std::to_string(slot));
                if (newest < 0) {
                    EXPECT_FALSE(store->HasKey(SlotKey(slot)));
                } else {
                    EXPECT_TRUE(store->GetString(SlotKey(newest)) == ValueOf(newest))
                        << "entry " << newest << " does not read back exactly";
                }
            }
            nextEntry = last + 1;
        }
        ASSERT_EQ(IntegrityCheck(file), "ok");
        if (HasFatalFailure() || HasNonfatalFailure()) break;
    }
    EXPECT_EQ(entriesLost, 0);
    EXPECT_GE(killsInsideCommits, 50);
    RecordProperty("kills", kRounds);
    RecordProperty("killsInsideCommits", killsInsideCommits);
    RecordProperty("entriesWritten", nextEntry);
    std::printf(
        "%d kills, %d inside commits, %d entries committed, %d lost, mean large commit %.0f us\n",
        kRounds, killsInsideCommits, nextEntry, entriesLost, commitMicros);
}

}  // namespace
}  // namespace engine
