#pragma once

#include "app/sound/AudioManager.h"
#include "engine/core/Component.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace PlenkoGames::AudioManager {

// The sound settings: a volume slider and an on/off toggle each for music and
// effects (a toggle that is on means the sound is on). They show the stored
// values first and only then start changing them, so opening writes nothing.
class AudioSettings final : public engine::ComponentOf<AudioSettings> {
public:
    engine::Ref<engine::Slider> musicSlider;
    engine::Ref<engine::Toggle> musicToggle;
    engine::Ref<engine::Slider> sfxSlider;
    engine::Ref<engine::Toggle> sfxToggle;
    engine::Ref<AudioManager> audioManager;  // found at creation

    void VisitRefs(engine::RefVisitor& visit) override;

protected:
    void OnCreate() override;
    void OnStart() override;
};

}  // namespace PlenkoGames::AudioManager
