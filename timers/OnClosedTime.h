#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace PlenkoGames::TimeManager {

class TimeManager;

// Stamps the clock time of every running count-down when the app goes to the
// background and when this component is disabled, so that the time away is
// taken off when the timers are loaded again.
class OnClosedTime final : public engine::ComponentOf<OnClosedTime> {
public:
    engine::Ref<TimeManager> timeManager;

    void VisitRefs(engine::RefVisitor& v) override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void SaveAll();
    engine::Event<>::Handle background_ = 0;
};

}  // namespace PlenkoGames::TimeManager
