#pragma once

#include <string>

namespace PlenkoGames::TimeManager {

// One registered timer. Its state lives in the settings store under keys that
// start with the name; only runCoroutine is kept in memory.
struct TimeData {
    std::string name;
    float timeWait = 0;         // minutes
    bool runCoroutine = false;  // its count-down routine is alive

    float timeCal() const { return timeWait * 60; }

    // Seconds left of a count-down (key `name`; missing reads as the full duration).
    float timeCoroutine() const;
    void SetTimeCoroutine(float seconds) const;
    // A count-down runs (key `name` + "runTime").
    bool startTimeCoroutine() const;
    void SetStartTimeCoroutine(bool running) const;
    // A wall-clock timer runs (key `name` + "startTime").
    bool startTimeDate() const;
    void SetStartTimeDate(bool running) const;
};

}  // namespace PlenkoGames::TimeManager
