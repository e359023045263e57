/*
 * Stamps the clock for running count-downs on two occasions, going to the background and being
 * disabled, both through SaveAll. The manager is looked up once, at creation; without one, saving
 * does nothing.
 */
#include "timers/OnClosedTime.h"

#include "engine/core/Engine.h"
#include "timers/TimeManager.h"

namespace PlenkoGames::TimeManager {

void OnClosedTime::VisitRefs(engine::RefVisitor& v) {
    v(timeManager);
}

void OnClosedTime::OnCreate() {
    timeManager = engine::Engine::FindObjectOfType<TimeManager>();
}

void OnClosedTime::OnEnable() {
    background_ = engine::Engine::Current().onBackground.Add([this] { SaveAll(); });
}

void OnClosedTime::OnDisable() {
    // Unsubscribing comes first because the handler captures this object.
    engine::Engine::Current().onBackground.Remove(background_);
    SaveAll();
}

void OnClosedTime::SaveAll() {
    if (!timeManager) return;
    for (const TimeData& timer : timeManager->TimeWait) timeManager->SaveTimeCoroutine(timer.name);
}

}  // namespace PlenkoGames::TimeManager
