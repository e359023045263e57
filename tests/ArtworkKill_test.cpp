// The artwork store against the process being killed: the headless app paints
// and saves on its own (debug scene 4) and is killed with SIGKILL at random
// moments; every reopening must show the artwork of the last save it
// completed, and the store must stay sound.
#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <thread>

#include "engine/io/SettingsStoreTesting_test.h"
#include "testsupport/Process.h"
#include "testsupport/TempDir.h"

namespace {

using testsupport::RunningProcess;
using Clock = std::chrono::steady_clock;

double MicrosSince(Clock::time_point start) {
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

// What the app has reported about its saves so far.
struct Saves {
    std::string completed;  // the last "saved" hash
    std::string asked;      // a "saving" hash not yet reported saved
    int completedCount = 0;

    void Note(const std::string& line) {
        if (line.rfind("saving ", 0) == 0) asked = line.substr(7);
        if (line.rfind("saved ", 0) == 0) {
            completed = line.substr(6);
            asked.clear();
            ++completedCount;
        }
    }
};

void ExpectNoWarnings(const RunningProcess& app) {
    const std::string errors = app.Errors();
    EXPECT_EQ(errors.find("[warning]"), std::string::npos) << errors;
    EXPECT_EQ(errors.find("[error]"), std::string::npos) << errors;
}

TEST(ArtworkKill, EveryReopeningShowsTheLastCompletedSave) {
    testsupport::TempDir dir;
    const std::string data = (dir / "data").string();
    const std::vector<std::string> args = {TINTWELL_APP_PATH, "--headless", "--scene",  "4",
                                           "--size",          "320x200",    "--frames", "200000",
                                           "--data-dir",      data};
    constexpr int kKills = 24;
    std::mt19937 random(8);
    Saves saves;
    int killsWithASaveUnderWay = 0, reopenedWithTheUnreportedSave = 0;
    double saveMicros = 5000;  // running mean from asking for a save to its commit

    for (int round = 0; round <= kKills; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        RunningProcess app(args);
        ASSERT_TRUE(app.Started());
        const std::optional<std::string> first = app.ReadLine();
        ASSERT_TRUE(first && first->rfind("loaded ", 0) == 0) << app.Errors();
        const std::string loaded = first->substr(7);
        // Loading logs before it reports, so a stored entry that would not
        // read back shows here.
        ExpectNoWarnings(app);
        if (round > 0) {
            // A save asked for just before the kill may have been committed
            // without the app living to report it.
            const bool unreported = !saves.asked.empty() && loaded == saves.asked;
            EXPECT_TRUE(loaded == saves.completed || unreported)
                << "reopened with " << loaded << ", last completed save " << saves.completed;
            if (unreported) ++reopenedWithTheUnreportedSave;
        }
        saves = {loaded, "", 0};
        if (round == kKills) break;

        // Let one to three saves complete. Then every other round kills after
        // any pause (painting, encoding or committing); the others kill while
        // the next save is under way, sweeping across its measured length.
        const int completeFirst = 1 + int(random() % 3);
        Clock::time_point askedAt;
        while (saves.completedCount < completeFirst) {
            const std::optional<std::string> line = app.ReadLine();
            ASSERT_TRUE(line) << "the app stopped on its own: " << app.Errors();
            saves.Note(*line);
            if (!saves.asked.empty()) askedAt = Clock::now();
            if (line->rfind("saved ", 0) == 0)
                saveMicros = 0.8 * saveMicros + 0.2 * MicrosSince(askedAt);
        }
        if (round % 2 == 0) {
            std::this_thread::sleep_for(std::chrono::microseconds(random() % 20000));
        } else {
            while (saves.asked.empty()) {
                const std::optional<std::string> line = app.ReadLine();
                ASSERT_TRUE(line) << "the app stopped on its own: " << app.Errors();
                saves.Note(*line);
            }
            const double fraction = double(random() % 64) / 64.0;
            std::this_thread::sleep_for(std::chrono::microseconds(int(fraction * saveMicros)));
        }
        app.Kill();
        while (const std::optional<std::string> line = app.ReadLine()) saves.Note(*line);
        if (!saves.asked.empty()) ++killsWithASaveUnderWay;

        ExpectNoWarnings(app);
        ASSERT_EQ(engine::testing::IntegrityCheck(dir / "data" / "settings.sqlite3"), "ok");
        if (HasFailure()) break;
    }
    EXPECT_GE(killsWithASaveUnderWay, kKills / 4);
    RecordProperty("kills", kKills);
    std::printf(
        "%d kills, %d with a save under way, %d reopened with a save it had not reported, "
        "mean save %.0f us\n",
        kKills, killsWithASaveUnderWay, reopenedWithTheUnreportedSave, saveMicros);
}

}  // namespace
