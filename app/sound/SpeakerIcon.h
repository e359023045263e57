#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

// The speaker on a sound button shows whether anything can be heard: its
// waves while music or effects play, none once both are muted (or turned
// all the way down), as stored by the audio manager.
class SpeakerIcon final : public engine::ComponentOf<SpeakerIcon> {
public:
    engine::Ref<engine::Text> icon;

    // True when the manager (if any) lets nothing be heard.
    static bool AllSilent();

    void VisitRefs(engine::RefVisitor& visit) override { visit(icon); }

protected:
    void OnUpdate() override;

private:
    int shown_ = -1;  // 1 silent, 0 not, -1 not shown yet
    const void* seenManager_ = nullptr;
    int seenChanges_ = -1;  // AudioManager::settingsChanges when last read
};

// The speaker of `button` (its font icon) follows the sound settings.
void ShowSoundState(engine::Button& button);
