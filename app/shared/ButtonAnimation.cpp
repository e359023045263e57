/*
 * Gives a button its press feedback as relative steps on the local scale: a press adds or
 * subtracts value and the release applies the opposite step. The size therefore returns to where
 * it was only if anim and value stay the same between the two. A click runs the onClick handlers
 * before it asks for the sound.
 */
#include "app/shared/ButtonAnimation.h"

#include "app/shared/SfxPlayer.h"

void ButtonAnimation::OnPointerDown(const engine::PointerEventData&) {
    if (anim == Animation::Up) Animation_Klik_Down();
    if (anim == Animation::Down) Animation_Klik_Up();
}

void ButtonAnimation::OnPointerUp(const engine::PointerEventData&) {
    if (anim == Animation::Up) Animation_Klik_Up();
    if (anim == Animation::Down) Animation_Klik_Down();
}

void ButtonAnimation::OnPointerClick(const engine::PointerEventData&) {
    onClick.Invoke();
    SoundButton(sound);
}

// Grows the object, so the Down style uses it on release: with value 0.1, a scale of 0.9 goes back
// to 1.0.
void ButtonAnimation::Animation_Klik_Down() {
    engine::Vector3& scale = transform().localScale;
    scale = {scale.x + value, scale.y + value, 1};
}

void ButtonAnimation::Animation_Klik_Up() {
    engine::Vector3& scale = transform().localScale;
    scale = {scale.x - value, scale.y - value, 1};
}

const char* ButtonAnimation::SoundName(Sound sound) {
    switch (sound) {
        case Sound::Tok:
            return "Tok";
        case Sound::Pok:
            return "Pok";
        case Sound::Pueet:
            return "Pueet";
        case Sound::Glenk:
            return "Glenk";
        case Sound::None:
            break;
    }
    return nullptr;
}

void ButtonAnimation::SoundButton(Sound sound) {
    const char* name = SoundName(sound);
    if (!name) return;
    PlaySfxIfLoaded(name);
}
