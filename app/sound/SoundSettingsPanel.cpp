#include "app/sound/SoundSettingsPanel.h"

#include <string>

#include "app/shared/ButtonAnimation.h"
#include "app/shared/ModalPanel.h"
#include "app/shared/UiKit.h"
#include "app/sound/AudioSettings.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/ControlId.h"
#include "engine/ui/Icons.h"
#include "engine/ui/Theme.h"
#include "engine/ui/UiFactory.h"

namespace app {
namespace {

using engine::SceneObject;
using engine::TopLeft;

constexpr float kCardW = 720, kCardH = 400;
constexpr float kFirstRow = 152, kRowStep = 136;  // from the card's top
// Above the colour picker (20), below the toasts and the loading cover.
constexpr int kSortingOrder = 25;

struct Row {
    engine::Slider* slider;
    engine::Toggle* toggle;
};

// An icon, a caption, a volume slider and the on/off box, in one row.
// The slider's id is `id`, the box's `id` + "-on".
Row VolumeRow(SceneObject& card, const std::string& name, const std::string& id, char32_t icon,
              float y) {
    const engine::Theme& theme = engine::Theme::Current();
    engine::UiIcon(engine::UiObject(name + " Icon", card, TopLeft(32, y, 64, 64)), icon,
                   theme.iconSize, theme.primary);
    Caption(card, name, TopLeft(112, y, 160, 64));
    engine::Slider& slider =
        engine::WithId(FieldSlider(name + " Volume", card, TopLeft(256, y, 328, 64), 0, 1, 1), id);
    engine::Toggle& toggle =
        engine::WithId(CheckBox(name + " On", card, TopLeft(616, y, 64, 64), true), id + "-on");
    AddPressFeedback(toggle.gameObject()).sound = ButtonAnimation::Sound::Tok;
    return {&slider, &toggle};
}

}  // namespace

SceneObject& AddSoundSettings(engine::Scene& scene) {
    const ModalPanel modal =
        AddModalPanel(scene, "Sound Settings", "Sound", kSortingOrder, {kCardW, kCardH},
                      // Finger-sized and whole in wide and upright windows alike.
                      FitInside({1280, 720}, {720, 1280}));
    SceneObject& panel = *modal.panel;
    SceneObject& card = *modal.card;

    const Row music = VolumeRow(card, "Music", "sound.music", engine::icon::Music, kFirstRow);
    const Row effects =
        VolumeRow(card, "Effects", "sound.effects", engine::icon::VolumeUp, kFirstRow + kRowStep);

    auto& settings = panel.AddComponent<PlenkoGames::AudioManager::AudioSettings>();
    settings.musicSlider = music.slider;
    settings.musicToggle = music.toggle;
    settings.sfxSlider = effects.slider;
    settings.sfxToggle = effects.toggle;
    return panel;
}

void OpensOnClick(engine::Button& button, SceneObject& panel) {
    engine::Ref<SceneObject> panelRef = &panel;
    button.onClick.Add([panelRef] {
        if (panelRef) panelRef->SetActive(true);
    });
}

}  // namespace app
