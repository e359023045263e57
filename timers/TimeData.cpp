/*
 * Maps a timer's state to three settings keys built from its name: for "Pause" these are "Pause",
 * "PauserunTime" and "PausestartTime". The setters are const because they change the store and no
 * member.
 */
#include "timers/TimeData.h"

#include "engine/io/Prefs.h"

namespace PlenkoGames::TimeManager {

using engine::Prefs;

float TimeData::timeCoroutine() const {
    return Prefs::GetFloat(name, timeCal());
}
void TimeData::SetTimeCoroutine(float seconds) const {
    Prefs::SetFloat(name, seconds);
}
bool TimeData::startTimeCoroutine() const {
    return Prefs::GetBool(name + "runTime");
}
void TimeData::SetStartTimeCoroutine(bool running) const {
    Prefs::SetBool(name + "runTime", running);
}
bool TimeData::startTimeDate() const {
    return Prefs::GetBool(name + "startTime");
}
void TimeData::SetStartTimeDate(bool running) const {
    Prefs::SetBool(name + "startTime", running);
}

}  // namespace PlenkoGames::TimeManager
