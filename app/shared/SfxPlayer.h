#pragma once

#include <string>

// What buttons need of the audio manager: play a named effect. The
// AudioManager implements it; ButtonAnimation finds it by searching the loaded
// scenes and plays nothing when there is none (tests without sound).
class SfxPlayer {
public:
    virtual ~SfxPlayer() = default;
    virtual void PlaySfx(const std::string& name) = 0;
};

// Plays a named effect through the audio manager in the loaded scenes; nothing
// when there is none.
void PlaySfxIfLoaded(const std::string& name);
