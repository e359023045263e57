#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {
class Scene;
}

namespace app {

struct PaintingScreen;

// Plays one effect when its scene starts (a page opening).
class PlaySoundOnStart final : public engine::ComponentOf<PlaySoundOnStart> {
public:
    std::string sound;

protected:
    void OnStart() override;
};

// Plays an effect at most once per `interval` seconds of real time: a fill
// held and dragged fills again each frame, but is heard once.
class SoundThrottle {
public:
    explicit SoundThrottle(float interval) : interval_(interval) {}
    // True when a sound may play now (and counts it as played).
    bool Allow(float now);

private:
    float interval_;
    float last_ = -1e9f;
};

// The painting screen's own sounds: the page opening, a fill, a stamp, undo and redo.
void AttachScreenSounds(engine::Scene& scene, const PaintingScreen& screen);

}  // namespace app
