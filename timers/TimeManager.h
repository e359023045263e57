#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "timers/LocalClock.h"
#include "timers/TimeData.h"

namespace PlenkoGames::TimeManager {

class OnClosedTime;

// Seconds left, whether this call reports the end, and the timer's name.
using CallBackTime = engine::Event<float, bool, std::string>;

// Named timers whose state lives in the settings store, so that a pause keeps
// running while the app is closed. Wall-clock timers (…WithDate) compare the
// stored start time with the local clock at every question; count-downs
// (…Coroutine) tick on the physics step and catch up on the time the app was
// away. One per app: a second copy removes its scene object.
class TimeManager final : public engine::ComponentOf<TimeManager> {
public:
    static inline engine::Ref<TimeManager> instance;

    std::vector<TimeData> TimeWait;  // in registration order
    engine::Ref<OnClosedTime> onClosed;
    CallBackTime OnCallbackCoroutine;
    LocalTime centuryBegin{};  // the clock time last stored or read back

    void AddTimeWithDate(const std::string& name, float timeWait);
    void StartTimeWithDate(const std::string& name);
    bool CheckTimeWithDate(const std::string& name);
    void LoadTimeWithDate(const std::string& name);
    void ChangeTime(const std::string& name, float timeWait);
    void SetDateTime(const std::string& name);
    // Whole seconds from the stored time to now (negative after the clock went
    // back); 0 when nothing is stored. A stored text that cannot be read as a
    // date counts as a span longer than any timer: one warning, and the entry
    // is removed.
    float GeDateTime(const std::string& name);

    void AddTimeWithCoroutine(const std::string& name, float timeWait,
                              engine::SceneObject& component);
    void AddComponentTime(engine::SceneObject& component);
    void StartTimeWithCoroutine(const std::string& name);
    void LoadTimeCoroutine(const std::string& name);
    void SaveTimeCoroutine(const std::string& name);
    bool CheckTimeCoroutine(const std::string& name);

    // The first registered timer with exactly this name, or nullptr.
    TimeData* Find(std::string_view name);

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    engine::Routine CountDown(size_t index);
    void StartCountDown(size_t index);
    void EndTime(TimeData& timer);
};

}  // namespace PlenkoGames::TimeManager
