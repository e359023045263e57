/*
 * Runs two kinds of named timer on state kept in the settings store. Adding a timer registers it
 * and loads its stored state at once. Starting a wall-clock timer stamps the clock and sets a
 * flag, and later loads compare the time since that stamp with the duration. A count-down instead
 * writes its seconds left on each step of a routine, and its stamp serves to take off time spent
 * away. Both kinds share the stamp key of their name.
 */
#include "timers/TimeManager.h"

#include <cfloat>
#include <cmath>
#include <cstdint>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/io/Prefs.h"
#include "timers/OnClosedTime.h"

namespace PlenkoGames::TimeManager {

using engine::Log;
using engine::Prefs;

namespace {

std::string LoopKey(const std::string& name) {
    return name + "Timeloop";
}

// A span that no timer outlasts: what an unreadable start time counts as.
constexpr float kUnreadableSpan = FLT_MAX;

}  // namespace

void TimeManager::OnCreate() {
    // A duplicate leaves before it can replace the instance, so the first manager keeps its
    // registered timers.
    if (instance && instance.get() != this) {
        engine::Engine::Destroy(&gameObject());
        return;
    }
    instance = this;
    if (!gameObject().parent()) engine::Engine::DontDestroyOnLoad(gameObject());
}

void TimeManager::OnDisable() {
    // The routines stop with the component; let a later load start them again.
    for (TimeData& timer : TimeWait) timer.runCoroutine = false;
}

TimeData* TimeManager::Find(std::string_view name) {
    for (TimeData& timer : TimeWait)
        if (timer.name == name) return &timer;
    return nullptr;
}

// --- wall-clock timers -----------------------------------------------------

void TimeManager::AddTimeWithDate(const std::string& name, float timeWait) {
    if (!Find(name)) TimeWait.push_back(TimeData{name, timeWait});
    // A pause begun in an earlier run is judged here, against the duration just registered.
    LoadTimeWithDate(name);
}

void TimeManager::LoadTimeWithDate(const std::string& name) {
    TimeData* timer = Find(name);
    if (!timer) {
        Log::Info("(LoadTime) This Name Not Found : " + name);
        return;
    }
    if (!timer->startTimeDate()) return;
    const float span = GeDateTime(name);
    // The comparison is strict: a one-minute timer still runs at 60 s and is over at 61 s.
    if (span > timer->timeCal()) {
        timer->SetStartTimeDate(false);
    } else if (span < 0) {
        // The clock went back past the start: count the pause from now, so it
        // lasts at most its duration instead of until the clock catches up.
        SetDateTime(name);
    }
}

bool TimeManager::CheckTimeWithDate(const std::string& name) {
    TimeData* timer = Find(name);
    LoadTimeWithDate(name);
    if (!timer) {
        Log::Info(name + " This Name Not Found!");
        return false;
    }
    return timer->startTimeDate();
}

void TimeManager::StartTimeWithDate(const std::string& name) {
    TimeData* timer = Find(name);
    if (!timer) {
        Log::Info("(LoadTime) This Name Not Found : " + name);
        return;
    }
    if (timer->startTimeDate()) {
        Log::Info("TimeDate is runnning, can't run again");
        return;
    }
    // The stamp is written before the flag, so a set flag goes with this start and not with an
    // older one.
    SetDateTime(name);
    timer->SetStartTimeDate(true);
}

void TimeManager::ChangeTime(const std::string& name, float timeWait) {
    TimeData* timer = Find(name);
    if (!timer) {
        Log::Info("(ChangeTime) Nama tidak ada : " + name);
        return;
    }
    // The new duration is held in memory alone; after a restart the one passed at registration
    // applies again.
    timer->timeWait = timeWait;
}

void TimeManager::SetDateTime(const std::string& name) {
    // The member keeps the fraction of a second, while the stored text drops it.
    centuryBegin = LocalNow();
    Prefs::SetString(LoopKey(name), FormatLocalTime(centuryBegin, DateCulture::Current()));
}

float TimeManager::GeDateTime(const std::string& name) {
    const std::string text = Prefs::GetString(LoopKey(name));
    if (text.empty()) return 0;
    const std::optional<LocalTime> start = ParseLocalTime(text, DateCulture::Current());
    if (!start) {
        Log::Warning("Timer \"" + name + "\": the stored start time \"" + text +
                     "\" cannot be read; the timer counts as over");
        // With the entry gone, a further call returns 0, so the huge span is reported once. The
        // caller has to end the timer on that result, as both load methods do.
        Prefs::DeleteKey(LoopKey(name));
        return kUnreadableSpan;
    }
    centuryBegin = *start;
    const double seconds = std::chrono::duration<double>(LocalNow() - *start).count();
    // Nearest whole second, halves to the even neighbour, as a 32-bit value.
    const double whole = std::nearbyint(seconds);
    // Clamping comes before the cast because converting a double outside the 32-bit range is
    // undefined behaviour; the limit lies at about 68 years.
    return float(int32_t(std::clamp(whole, double(INT32_MIN), double(INT32_MAX))));
}

// --- count-down timers -----------------------------------------------------

void TimeManager::AddTimeWithCoroutine(const std::string& name, float timeWait,
                                       engine::SceneObject& component) {
    const bool registered = Find(name) != nullptr;
    AddComponentTime(component);
    if (!registered) TimeWait.push_back(TimeData{name, timeWait});
    LoadTimeCoroutine(name);
}

void TimeManager::AddComponentTime(engine::SceneObject& component) {
    // One OnClosedTime saves the whole list of timers, so another is added only when the search
    // finds none.
    OnClosedTime* found = engine::Engine::FindObjectOfType<OnClosedTime>(true);
    onClosed = found;
    if (!found) component.AddComponent<OnClosedTime>();
}

void TimeManager::LoadTimeCoroutine(const std::string& name) {
    TimeData* timer = Find(name);
    if (!timer) {
        Log::Info("(LoadTimeCoroutine)Nama tidak ada : " + name);
        return;
    }
    if (timer->startTimeCoroutine()) {
        // A clock set back takes nothing off and adds nothing either.
        const float away = std::max(GeDateTime(name), 0.0f);
        const float left = timer->timeCoroutine();
        if (left > away) {
            // The cap matters after ChangeTime has shortened a timer: with 100 s left, 20 s away
            // and a new duration of 60 s, 60 s remain.
            timer->SetTimeCoroutine(std::min(left - away, timer->timeCal()));
            if (!timer->runCoroutine) StartCountDown(size_t(timer - TimeWait.data()));
            return;
        }
    }
    // A timer that was not running ends up here too, so loading it refills it and reports an end.
    EndTime(*timer);
}

void TimeManager::StartTimeWithCoroutine(const std::string& name) {
    TimeData* timer = Find(name);
    if (!timer) {
        Log::Info("Nama tidak ada : " + name);
        return;
    }
    if (timer->startTimeDate()) {
        Log::Info("Time Sedang berjalan, tidak bisa menjalankan Time Coroutine");
        return;
    }
    // After the component was disabled the stored flag is still set, so this call starts nothing;
    // LoadTimeCoroutine is what resumes such a count-down.
    if (!timer->startTimeCoroutine() && !timer->runCoroutine)
        StartCountDown(size_t(timer - TimeWait.data()));
}

void TimeManager::SaveTimeCoroutine(const std::string& name) {
    TimeData* timer = Find(name);
    if (!timer) {
        Log::Info("(SaveTimeCoroutine)Nama tidak ada : " + name);
        return;
    }
    if (timer->startTimeCoroutine()) SetDateTime(name);
}

bool TimeManager::CheckTimeCoroutine(const std::string& name) {
    TimeData* timer = Find(name);
    LoadTimeCoroutine(name);
    if (!timer) {
        Log::Info(name + " This Name Not Found!");
        return false;
    }
    return timer->startTimeCoroutine();
}

void TimeManager::StartCountDown(size_t index) {
    // A disabled component starts no routine, and the flags stay untouched because CountDown sets
    // them itself.
    if (isActiveAndEnabled()) StartRoutine(CountDown(index));
}

engine::Routine TimeManager::CountDown(size_t index) {
    // Indexes stay valid: timers are only ever appended.
    if (TimeWait[index].runCoroutine) co_return;
    TimeWait[index].runCoroutine = true;
    TimeWait[index].SetStartTimeCoroutine(true);
    for (;;) {
        // The reference is fetched anew on each pass, since timers added during the wait may have
        // moved the vector's elements.
        TimeData& timer = TimeWait[index];
        // The remainder is read from the store each time, so a value written there by
        // LoadTimeCoroutine takes effect on the next step.
        if (!(timer.timeCoroutine() > 0.1f)) {
            EndTime(timer);
            co_return;
        }
        const float left = timer.timeCoroutine() - engine::Time::deltaTime();
        timer.SetTimeCoroutine(left);
        if (instance && !OnCallbackCoroutine.Empty())
            OnCallbackCoroutine.Invoke(left, false, timer.name);
        co_await engine::WaitForFixedStep{};
    }
}

// Flags and seconds are reset before the callback, so a listener may start the same timer again
// from inside it. Nothing here touches the timer after the call.
void TimeManager::EndTime(TimeData& timer) {
    timer.SetStartTimeCoroutine(false);
    timer.runCoroutine = false;
    timer.SetTimeCoroutine(timer.timeCal());
    if (instance && !OnCallbackCoroutine.Empty())
        OnCallbackCoroutine.Invoke(timer.timeCal(), true, timer.name);
}

}  // namespace PlenkoGames::TimeManager
