#pragma once

#include "app/sound/AudioManager.h"
#include "engine/core/Component.h"
#include "engine/ui/Toggle.h"

namespace PlenkoGames::AudioManager {

// One toggle that mutes music and effects together; it shows on exactly when
// both are muted, each time it is shown.
class MuteSound final : public engine::ComponentOf<MuteSound> {
public:
    engine::Ref<engine::Toggle> toggle;
    engine::Ref<AudioManager> audioManager;  // found at creation

    void VisitRefs(engine::RefVisitor& visit) override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;

private:
    void ShowState();
    bool listening_ = false;
};

}  // namespace PlenkoGames::AudioManager
