/*
 * Checks both timer kinds against a clock the tests set by hand and a settings store they read
 * directly. The wall-clock tests register a timer, start it, move the clock and ask again,
 * comparing answers with the stored texts. The count-down tests advance the engine frame by frame
 * and look at the callbacks or the seconds left. The last test works without the fixture: it uses
 * a store file and two processes to show that a pause outlives the app.
 */
#include "timers/TimeManager.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Engine.h"
#include "engine/core/EngineTestSupport_test.h"
#include "engine/core/Log.h"
#include "engine/io/Prefs.h"
#include "engine/io/SettingsStore.h"
#include "testsupport/TempDir.h"
#include "timers/OnClosedTime.h"

namespace {

using namespace std::chrono;
using engine::Prefs;
using PlenkoGames::TimeManager::DateCulture;
using PlenkoGames::TimeManager::LocalTime;
using PlenkoGames::TimeManager::OnClosedTime;
using PlenkoGames::TimeManager::SetLocalClock;
using PlenkoGames::TimeManager::TimeManager;

// The date is fixed, so the tests differ in time of day alone and stamps in the invariant culture
// begin with "12/25/2026".
LocalTime At(int h, int mi, int s, int ms = 0) {
    return LocalTime{local_days{year{2026} / 12 / 25}.time_since_epoch()} + hours{h} + minutes{mi} +
           seconds{s} + milliseconds{ms};
}

// An engine with one TimeManager, a fresh in-memory store and a clock the
// test sets.
class Timers : public ::testing::Test {
protected:
    void SetUp() override {
        Prefs::DeleteAll();
        DateCulture::SetCurrent(DateCulture::Invariant());
        // The clock reads the member at each call, so a test moves time simply by assigning to it.
        SetLocalClock([this] { return now; });
        timers = &engine::Engine::CreateObject("Time Manager").AddComponent<TimeManager>();
    }
    void TearDown() override {
        // The clock function captures the fixture, so it has to go before the fixture does.
        SetLocalClock(nullptr);
        DateCulture::SetCurrent(DateCulture::Invariant());
    }

    engine::Engine engine;
    LocalTime now = At(10, 0, 0);
    TimeManager* timers = nullptr;
};

TEST_F(Timers, AWallClockTimerRunsUntilMoreThanItsDurationHasPassed) {
    // The start is stored to the whole second, so elapsed time counts from the
    // start of that second, rounded to the nearest second (halves to even).
    struct Case {
        // Start and check are clock times; the last field is the text the start flag must hold
        // after the check.
        const char* name;
        LocalTime start, check;
        bool running;
        const char* stored;
    };
    // Take the 60.6 s row: the start at 10:00:00.9 is stored as 10:00:00, the check at 10:01:00.6
    // gives 60.6 s, which rounds to 61 and exceeds 60. The fraction lost from the start therefore
    // counts as elapsed time.
    const Case cases[] = {
        {"just started", At(10, 0, 0), At(10, 0, 0), true, "True"},
        {"exactly 60 s", At(10, 0, 0), At(10, 1, 0), true, "True"},
        {"61 s", At(10, 0, 0), At(10, 1, 1), false, "False"},
        {"start late in its second", At(10, 0, 0, 900), At(10, 1, 0, 400), true, "True"},
        {"60.6 s rounds to 61", At(10, 0, 0, 900), At(10, 1, 0, 600), false, "False"},
        {"60.5 s rounds to even 60", At(10, 0, 0), At(10, 1, 0, 500), true, "True"},
        {"61.5 s rounds to even 62", At(10, 0, 0), At(10, 1, 1, 500), false, "False"},
        {"an hour later", At(10, 0, 0), At(11, 0, 0), false, "False"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clearing the store is enough to reset a case, although the manager and its registration
        // carry over: whether a wall-clock timer runs is read from the store alone.
        Prefs::DeleteAll();
        timers->AddTimeWithDate("Insterstitial Ads Manager", 1);
        now = c.start;
        timers->StartTimeWithDate("Insterstitial Ads Manager");
        EXPECT_EQ(Prefs::GetString("Insterstitial Ads ManagerTimeloop"), "12/25/2026 10:00:00");
        now = c.check;
        EXPECT_EQ(timers->CheckTimeWithDate("Insterstitial Ads Manager"), c.running);
        EXPECT_EQ(Prefs::GetString("Insterstitial Ads ManagerstartTime"), c.stored);
    }
}

// The second registration asks for 5 minutes but the first 2 stay, so the timer runs at 120 s and
// is over at 121 s. With the later duration the last check would still say running.
TEST_F(Timers, RegistrationKeepsTheFirstDurationAndANeverStartedTimerIsNotRunning) {
    timers->AddTimeWithDate("Banner Ads Manager", 2);
    timers->AddTimeWithDate("Banner Ads Manager", 5);
    ASSERT_EQ(timers->TimeWait.size(), 1u);
    EXPECT_EQ(timers->TimeWait[0].timeWait, 2);
    EXPECT_FALSE(timers->CheckTimeWithDate("Banner Ads Manager"));

    timers->StartTimeWithDate("Banner Ads Manager");
    now = At(10, 2, 0);
    EXPECT_TRUE(timers->CheckTimeWithDate("Banner Ads Manager"));
    now = At(10, 2, 1);
    EXPECT_FALSE(timers->CheckTimeWithDate("Banner Ads Manager"));
}

TEST_F(Timers, AStartIsRefusedWhileTheStoredStateSaysRunningEvenIfTheTimeIsOver) {
    timers->AddTimeWithDate("CrossPromoteTime", 1);
    timers->StartTimeWithDate("CrossPromoteTime");
    now = At(10, 5, 0);
    engine::LogCapture log;
    // Five minutes have passed on a one-minute timer, but starting looks at the stored flag
    // without comparing times, so the old stamp stays.
    timers->StartTimeWithDate("CrossPromoteTime");
    EXPECT_EQ(log.Messages(), std::vector<std::string>{"TimeDate is runnning, can't run again"});
    EXPECT_EQ(Prefs::GetString("CrossPromoteTimeTimeloop"), "12/25/2026 10:00:00");

    // The check finds 300 s against 60 and clears the flag, which is what allows the next start.
    EXPECT_FALSE(timers->CheckTimeWithDate("CrossPromoteTime"));
    timers->StartTimeWithDate("CrossPromoteTime");
    EXPECT_EQ(Prefs::GetString("CrossPromoteTimeTimeloop"), "12/25/2026 10:05:00");
    EXPECT_TRUE(timers->CheckTimeWithDate("CrossPromoteTime"));
}

// At 180 s the timer is inside its 10 minutes; once the duration is 2 minutes the same 180 s
// exceed 120.
TEST_F(Timers, ChangeTimeJudgesARunningTimerByTheNewDurationFromTheNextCheck) {
    timers->AddTimeWithDate("Time Ads Promote", 10);
    timers->StartTimeWithDate("Time Ads Promote");
    now = At(10, 3, 0);
    EXPECT_TRUE(timers->CheckTimeWithDate("Time Ads Promote"));
    timers->ChangeTime("Time Ads Promote", 2);
    // Changing the duration judges nothing by itself, so the flag is still set until the check
    // below.
    EXPECT_EQ(Prefs::GetString("Time Ads PromotestartTime"), "True");
    EXPECT_FALSE(timers->CheckTimeWithDate("Time Ads Promote"));
}

TEST_F(Timers, AClockSetBackCountsThePauseFromWhenItWasNoticed) {
    timers->AddTimeWithDate("Banner Ads Manager", 1);
    timers->StartTimeWithDate("Banner Ads Manager");
    now = At(9, 0, 0);  // an hour back
    // Asking for the span directly reads the stamp without moving it; the check that follows is
    // what stamps 09:00:00.
    EXPECT_FLOAT_EQ(timers->GeDateTime("Banner Ads Manager"), -3600);
    EXPECT_TRUE(timers->CheckTimeWithDate("Banner Ads Manager"));
    EXPECT_EQ(Prefs::GetString("Banner Ads ManagerTimeloop"), "12/25/2026 09:00:00");
    // The full minute now counts from 09:00:00: 60 s still runs, 61 s is over.
    now = At(9, 1, 0);
    EXPECT_TRUE(timers->CheckTimeWithDate("Banner Ads Manager"));
    now = At(9, 1, 1);
    EXPECT_FALSE(timers->CheckTimeWithDate("Banner Ads Manager"));
}

TEST_F(Timers, AStartTimeWrittenInAnotherCultureCountsAsOverWithOneWarning) {
    timers->AddTimeWithDate("Banner Ads Manager", 30);
    timers->StartTimeWithDate("Banner Ads Manager");
    DateCulture::SetCurrent({"de-DE", "dd.MM.yyyy HH:mm:ss"});
    // One minute of thirty has passed, so the timer can be over only because its stamp is
    // unreadable.
    now = At(10, 1, 0);
    engine::LogCapture log;
    EXPECT_FALSE(timers->CheckTimeWithDate("Banner Ads Manager"));
    // The first check cleared the flag, so this one returns before reading the stamp and no second
    // warning appears.
    EXPECT_FALSE(timers->CheckTimeWithDate("Banner Ads Manager"));
    EXPECT_EQ(log.Messages(engine::LogLevel::Warning),
              std::vector<std::string>{"Timer \"Banner Ads Manager\": the stored start time "
                                       "\"12/25/2026 10:00:00\" cannot be read; the timer counts "
                                       "as over"});
    EXPECT_EQ(Prefs::GetString("Banner Ads ManagerstartTime"), "False");
    EXPECT_FALSE(Prefs::HasKey("Banner Ads ManagerTimeloop"));

    // A new start writes the stamp in the current culture's pattern, and the timer works again.
    timers->StartTimeWithDate("Banner Ads Manager");
    EXPECT_EQ(Prefs::GetString("Banner Ads ManagerTimeloop"), "25.12.2026 10:01:00");
    EXPECT_TRUE(timers->CheckTimeWithDate("Banner Ads Manager"));
}

TEST_F(Timers, UnregisteredNamesLogTheirLineAndChangeNothing) {
    struct Case {
        const char* name;
        std::function<void(TimeManager&)> call;
        std::vector<std::string> lines;
    };
    // The calls below capture this string by reference, so it must outlive the table.
    const std::string n = "Nope";
    const Case cases[] = {
        {"LoadTimeWithDate",
         [&](TimeManager& t) { t.LoadTimeWithDate(n); },
         {"(LoadTime) This Name Not Found : Nope"}},
        {"StartTimeWithDate",
         [&](TimeManager& t) { t.StartTimeWithDate(n); },
         {"(LoadTime) This Name Not Found : Nope"}},
        {"CheckTimeWithDate",
         [&](TimeManager& t) { EXPECT_FALSE(t.CheckTimeWithDate(n)); },
         {"(LoadTime) This Name Not Found : Nope", "Nope This Name Not Found!"}},
        {"ChangeTime",
         [&](TimeManager& t) { t.ChangeTime(n, 3); },
         {"(ChangeTime) Nama tidak ada : Nope"}},
        {"LoadTimeCoroutine",
         [&](TimeManager& t) { t.LoadTimeCoroutine(n); },
         {"(LoadTimeCoroutine)Nama tidak ada : Nope"}},
        {"StartTimeWithCoroutine",
         [&](TimeManager& t) { t.StartTimeWithCoroutine(n); },
         {"Nama tidak ada : Nope"}},
        {"SaveTimeCoroutine",
         [&](TimeManager& t) { t.SaveTimeCoroutine(n); },
         {"(SaveTimeCoroutine)Nama tidak ada : Nope"}},
        {"CheckTimeCoroutine",
         [&](TimeManager& t) { EXPECT_FALSE(t.CheckTimeCoroutine(n)); },
         {"(LoadTimeCoroutine)Nama tidak ada : Nope", "Nope This Name Not Found!"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::LogCapture log;
        c.call(*timers);
        // The lines are compared as a whole list, in order. The two check methods log twice
        // because they load first, and the load reports the unknown name before they do.
        EXPECT_EQ(log.Messages(engine::LogLevel::Info), c.lines);
        EXPECT_TRUE(timers->TimeWait.empty());
        // These are the four keys a timer of this name could use: seconds left, start flag, stamp
        // and run flag.
        EXPECT_FALSE(Prefs::HasKey("Nope") || Prefs::HasKey("NopestartTime") ||
                     Prefs::HasKey("NopeTimeloop") || Prefs::HasKey("NoperunTime"));
    }
}

TEST_F(Timers, ACountDownCannotStartWhileTheSameNameRunsOnTheClock) {
    timers->AddTimeWithDate("Reward", 1);
    timers->StartTimeWithDate("Reward");
    engine::LogCapture log;
    timers->StartTimeWithCoroutine("Reward");
    EXPECT_EQ(log.Messages(), std::vector<std::string>{
                                  "Time Sedang berjalan, tidak bisa menjalankan Time Coroutine"});
    // The run flag is written when a count-down begins, so its absence shows that no routine got
    // going.
    EXPECT_FALSE(Prefs::HasKey("RewardrunTime"));
}

// One callback call. The defaulted comparison lets a whole list of reports be checked at once.
struct Report {
    float time;
    bool end;
    std::string name;
    bool operator==(const Report&) const = default;
};

TEST_F(Timers, ACountDownTicksOnEachPhysicsStepAndEndsFullAgain) {
    std::vector<Report> reports;
    // The listener is added before the timer is registered, because registration already reports
    // an end.
    timers->OnCallbackCoroutine.Add([&](float t, bool end, std::string name) {
        reports.push_back({t, end, name});
    });
    engine::SceneObject& holder = engine::Engine::CreateObject("Panel");
    timers->AddTimeWithCoroutine("Panel Reward", 1, holder);
    // The engine had no OnClosedTime yet, so registering the count-down put one on the object
    // passed in.
    EXPECT_NE(holder.GetComponent<OnClosedTime>(), nullptr);
    // Never started: loading ends it at once, full.
    EXPECT_EQ(reports, (std::vector<Report>{{60, true, "Panel Reward"}}));
    reports.clear();

    // Writing the remainder into the store shortens the minute to a few steps; the routine reads
    // it from there on each pass.
    Prefs::SetFloat("Panel Reward", 0.15f);
    timers->StartTimeWithCoroutine("Panel Reward");  // first step at once, no time yet
    EXPECT_EQ(Prefs::GetString("Panel RewardrunTime"), "True");
    EXPECT_TRUE(timers->TimeWait[0].runCoroutine);
    // The start itself made the first report and four frames make the others, so the fifth frame
    // finds the routine finished.
    for (int i = 0; i < 5; ++i) engine::testing::RunFrame(engine, 0.02);  // one step each
    // 0.15, then 0.02 off per step while above 0.1; 0.09 is not, so the next
    // step ends it and reports the full minute.
    const float expected[] = {0.15f, 0.13f, 0.11f, 0.09f, 60};
    ASSERT_EQ(reports.size(), 5u);
    for (size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        // Repeated float subtraction is not exact, hence the tolerance.
        EXPECT_NEAR(reports[i].time, expected[i], 1e-5);
        EXPECT_EQ(reports[i].end, i == 4);
        EXPECT_EQ(reports[i].name, "Panel Reward");
    }
    EXPECT_EQ(Prefs::GetString("Panel RewardrunTime"), "False");
    // The end refills the stored seconds, so the next start begins from a full minute and not from
    // the 0.09 s left over.
    EXPECT_FLOAT_EQ(Prefs::GetFloat("Panel Reward"), 60);
    EXPECT_FALSE(timers->TimeWait[0].runCoroutine);
    // One more frame must add no report, which shows that the routine really stopped.
    engine::testing::RunFrame(engine, 0.02);
    EXPECT_EQ(reports.size(), 5u);
}

TEST_F(Timers, ACountDownLosesTheTimeTheAppWasAwayAtEachLoad) {
    engine::SceneObject& holder = engine::Engine::CreateObject("Panel");
    timers->AddTimeWithCoroutine("Pause", 1, holder);  // 60 s
    timers->StartTimeWithCoroutine("Pause");
    for (int i = 0; i < 5; ++i) engine::testing::RunFrame(engine, 0.02);
    const float afterTicks = Prefs::GetFloat("Pause");
    EXPECT_NEAR(afterTicks, 60 - 5 * 0.02f, 1e-4);

    // The stamp comes from the component that registration added to the holder, so this also
    // covers the link from the background event to SaveTimeCoroutine.
    engine.onBackground.Invoke();  // OnClosedTime stamps the clock
    EXPECT_EQ(Prefs::GetString("PauseTimeloop"), "12/25/2026 10:00:00");
    now = At(10, 0, 20);
    // With 59.9 s left and 20 s away, 39.9 s remain. No frame runs in between, so ticking takes
    // nothing off.
    timers->LoadTimeCoroutine("Pause");
    EXPECT_NEAR(Prefs::GetFloat("Pause"), afterTicks - 20, 1e-4);
    // The whole span since the stamp is taken off again by the next load.
    EXPECT_TRUE(timers->CheckTimeCoroutine("Pause"));
    EXPECT_NEAR(Prefs::GetFloat("Pause"), afterTicks - 40, 1e-4);
    EXPECT_EQ(Prefs::GetString("PauseTimeloop"), "12/25/2026 10:00:00");
    // 19.9 s left is not more than the 20 s away: ends and is full again.
    EXPECT_FALSE(timers->CheckTimeCoroutine("Pause"));
    EXPECT_FLOAT_EQ(Prefs::GetFloat("Pause"), 60);
    EXPECT_EQ(Prefs::GetString("PauserunTime"), "False");
}

// The hour back gives a span of -3600 s, which counts as 0 away: 60 s are left, the cap is 60 s,
// and the count-down goes on.
TEST_F(Timers, AClockSetBackNeverLengthensACountDown) {
    engine::SceneObject& holder = engine::Engine::CreateObject("Panel");
    timers->AddTimeWithCoroutine("Pause", 1, holder);
    timers->StartTimeWithCoroutine("Pause");
    timers->SaveTimeCoroutine("Pause");
    now = At(9, 0, 0);
    timers->LoadTimeCoroutine("Pause");
    EXPECT_FLOAT_EQ(Prefs::GetFloat("Pause"), 60);
    EXPECT_EQ(Prefs::GetString("PauserunTime"), "True");
}

TEST_F(Timers, ASecondTimeManagerRemovesItself) {
    engine::SceneObject& second = engine::Engine::CreateObject("Another");
    // The second manager finds the instance taken and returns before assigning itself, so the
    // reference still names the first.
    second.AddComponent<TimeManager>();
    engine::testing::RunFrame(engine);
    EXPECT_EQ(TimeManager::instance.get(), timers);
    EXPECT_EQ(engine::Engine::FindObjectsOfType<TimeManager>().size(), 1u);
}

// The process is killed right after the start was committed; a new process
// with the same store still sees the pause running until it is over.
TEST(TimersAcrossARestart, AWallClockTimerKeepsRunningAfterTheAppWasKilled) {
    testsupport::TempDir dir;
    const auto file = dir / "settings.sqlite3";
    // The clock is set before the fork, so parent and child both start from it.
    SetLocalClock([] { return At(10, 0, 0); });
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        // The child opens its own store; the parent opens the file only after the child has ended,
        // so the two never hold it at once.
        auto store = engine::SettingsStore::Open(file);
        Prefs::SetCurrent(store.get());
        {
            engine::Engine engine;
            auto& timers = engine::Engine::CreateObject("T").AddComponent<TimeManager>();
            timers.AddTimeWithDate("Insterstitial Ads Manager", 2);
            timers.StartTimeWithDate("Insterstitial Ads Manager");
            engine::testing::RunFrame(engine);
            store->EndFrame();
        }
        // SIGKILL cannot be caught, so the store's destructor does not run and what the parent
        // reads had to be written before this point.
        raise(SIGKILL);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // A child that exited in the normal way fails here, since the case is meant to cover a sudden
    // death.
    ASSERT_TRUE(WIFSIGNALED(status));

    auto store = engine::SettingsStore::Open(file);
    Prefs::SetCurrent(store.get());
    {
        // The inner block destroys the engine while the store is still open and current.
        engine::Engine engine;
        auto& timers = engine::Engine::CreateObject("T").AddComponent<TimeManager>();
        struct Case {
            LocalTime at;
            bool running;
        };
        // Against the stamp of 10:00:00 these are 119, 120 and 121 s on a two-minute timer. The
        // case that is over comes last because it clears the stored flag.
        for (Case c :
             {Case{At(10, 1, 59), true}, Case{At(10, 2, 0), true}, Case{At(10, 2, 1), false}}) {
            SetLocalClock([c] { return c.at; });
            // The first pass registers the timer in this new manager, as an app does at launch;
            // the later passes keep that entry and load it again.
            timers.AddTimeWithDate("Insterstitial Ads Manager", 2);
            EXPECT_EQ(timers.CheckTimeWithDate("Insterstitial Ads Manager"), c.running);
        }
    }
    // The settings were given a plain pointer to the local store, so it is taken back before the
    // store is destroyed.
    Prefs::SetCurrent(nullptr);
    SetLocalClock(nullptr);
}

}  // namespace
