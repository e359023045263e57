/*
 * Ties sound effects to the painting screen: one component plays as the scene starts, and the rest
 * hang on the canvas's tool event and on the undo and redo clicks.
 */
#include "app/painting/ScreenSounds.h"

#include <memory>

#include "app/painting/PaintingScene.h"
#include "app/shared/SfxPlayer.h"
#include "app/sound/AppSounds.h"
#include "canvas/Tintwell.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"

namespace app {

void PlaySoundOnStart::OnStart() {
    PlaySfxIfLoaded(sound);
}

bool SoundThrottle::Allow(float now) {
    // A refused ask leaves last_ alone, so a steady drag cannot keep pushing the next sound back.
    // The very low starting last_ lets the first ask through.
    if (now - last_ < interval_) return false;
    last_ = now;
    return true;
}

void AttachScreenSounds(engine::Scene& scene, const PaintingScreen& screen) {
    scene.CreateObject("Page Sound").AddComponent<PlaySoundOnStart>().sound = kSoundPageOpen;
    if (screen.canvas) {
        // As long as the fill sound lasts.
        auto fills = std::make_shared<SoundThrottle>(0.3f);
        // The handler shares ownership of the throttle, which must outlive this function. Stamps
        // bypass it and use up none of the fills' interval.
        screen.canvas->onToolApplied.Add([fills](gravlin_Tintwell::DrawMode mode) {
            if (mode == gravlin_Tintwell::DrawMode::Stample)
                PlaySfxIfLoaded(kSoundStamp);
            else if (fills->Allow(engine::Time::unscaledTime()))
                PlaySfxIfLoaded(kSoundFill);
        });
    }
    for (engine::Button* button : {screen.undo, screen.redo})
        if (button) button->onClick.Add([] { PlaySfxIfLoaded(kSoundUndo); });
}

}  // namespace app
