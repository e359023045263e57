#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/PointerHandlers.h"

// Press feedback for a UI control: the object shrinks (or grows) by `value`
// while pressed and springs back on release; a click calls onClick and then
// plays the click sound through the audio manager, when one is loaded.
class ButtonAnimation final : public engine::ComponentOf<ButtonAnimation>,
                              public engine::IPointerDownHandler,
                              public engine::IPointerUpHandler,
                              public engine::IPointerClickHandler {
public:
    enum class Animation { Down = 0, Up = 1, None = 2 };
    enum class Sound { None = 0, Tok = 1, Pok = 2, Pueet = 3, Glenk = 4 };

    Animation anim = Animation::Down;
    Sound sound = Sound::Pok;
    float value = 0.1f;
    engine::Event<> onClick;

    void OnPointerDown(const engine::PointerEventData& data) override;
    void OnPointerUp(const engine::PointerEventData& data) override;
    void OnPointerClick(const engine::PointerEventData& data) override;

    // Grow / shrink by value in x and y from the current scale; z becomes 1.
    void Animation_Klik_Down();
    void Animation_Klik_Up();
    void SoundButton(Sound sound);

    // The effect's name in the audio manager's list, or nullptr for None.
    static const char* SoundName(Sound sound);
};
