/*
 * Drives the sound panel through simulated taps and key presses, with an in-memory settings store
 * and a fake audio device. The fixture builds the panel and a button that opens it; the tests then
 * check the panel's active flag, the controls' values and the stored strings. Taps aim at fixed
 * pixels, so a change to the card's layout means recomputing them.
 */
#include "app/sound/SoundSettingsPanel.h"

#include <gtest/gtest.h>

#include <functional>

#include "app/shared/UiKit.h"
#include "app/sound/AppSounds.h"
#include "app/sound/AudioSettings.h"
#include "engine/audio/FakeAudioDevice_test.h"
#include "engine/io/Prefs.h"
#include "engine/io/SettingsStore.h"
#include "engine/ui/Icons.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiTestScene_test.h"

namespace app {
namespace {

using engine::Prefs;

// The panel in a scene with the app's audio manager, on the 1280 x 800
// reference screen (canvas units are window pixels).
class SoundSettingsPanelTest : public engine::testing::UiTestScene {
protected:
    SoundSettingsPanelTest() : store(engine::SettingsStore::OpenInMemory()) {
        // The store and the device are installed before the manager and the panel are built, so
        // these already find the test's own objects.
        Prefs::SetCurrent(store.get());
        engine::Audio::SetDevice(&device);
        engine::Scene& scene = engine.scenes().activeScene();
        AddAudioManager(scene);
        panel = &AddSoundSettings(scene);
        opener = &PressIconButton("Open", *canvasObject, engine::At({0, 0}, {0, 0}, {80, 80}),
                                  engine::icon::VolumeUp);
        OpensOnClick(*opener, *panel);
        Frame();
    }
    ~SoundSettingsPanelTest() override {
        // This body runs before the members are destroyed, so the global pointers are cleared
        // while the store and the device still exist.
        engine::Audio::SetDevice(nullptr);
        Prefs::SetCurrent(nullptr);
    }
    // Window pixels from the top left, as a screenshot reads them.
    void TapTop(float x, float y) { Tap(x, kHeight - y); }
    void Key(const char* name) {
        engine::InputEvent down, up;
        down.type = engine::InputEventType::KeyDown;
        up.type = engine::InputEventType::KeyUp;
        down.key = up.key = name;
        Frame({down});
        Frame({up});
    }
    void Open() {
        Tap(40, 40);
        Frame();  // its controls start
        ASSERT_TRUE(panel->activeSelf());
    }

    std::unique_ptr<engine::SettingsStore> store;
    engine::FakeAudioDevice device;
    engine::SceneObject* panel = nullptr;
    engine::Button* opener = nullptr;
};

TEST_F(SoundSettingsPanelTest, OpensHiddenAndEveryWayOutClosesIt) {
    EXPECT_FALSE(panel->activeSelf());
    struct Case {
        const char* name;
        std::function<void()> act;
        bool staysOpen;
    };
    const Case cases[] = {
        {"close button", [this] { TapTop(936, 240); }, false},
        {"backdrop", [this] { TapTop(100, 700); }, false},
        {"Escape", [this] { Key("escape"); }, false},
        {"phone's back key", [this] { Key("ac back"); }, false},
        {"a tap on the card's title", [this] { TapTop(400, 260); }, true},
        {"another key", [this] { Key("u"); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open();
        c.act();
        EXPECT_EQ(panel->activeSelf(), c.staysOpen);
        // Closes the panel after the cases that leave it open, so that each case starts hidden.
        panel->SetActive(false);
        Frame();
    }
}

TEST_F(SoundSettingsPanelTest, ItsControlsShowAndChangeTheStoredSettings) {
    Prefs::SetFloat("Music Volume", 0.01f);
    // This is the effects' mute flag, so their box must start off; the two settings left unset are
    // expected to read as volume 1 and not muted.
    Prefs::SetBool("Music Volumesfx", true);
    Open();
    auto* settings = panel->GetComponent<PlenkoGames::AudioManager::AudioSettings>();
    ASSERT_NE(settings, nullptr);
    EXPECT_FLOAT_EQ(settings->musicSlider->value(), 0.01f);
    EXPECT_FLOAT_EQ(settings->sfxSlider->value(), 1);
    EXPECT_TRUE(settings->musicToggle->isOn());
    EXPECT_FALSE(settings->sfxToggle->isOn());

    // The card's corner is at ((1280 - 720) / 2, (800 - 400) / 2) = (280, 200) and the box's
    // centre at (616 + 32, 152 + 32) inside it, which gives (928, 384); the effects row is 136
    // lower.
    TapTop(928, 384);  // the music box: off
    TapTop(928, 520);  // the effects box: on
    EXPECT_EQ(Prefs::GetString("Music Volumemusic"), "True");
    EXPECT_EQ(Prefs::GetString("Music Volumesfx"), "False");
}

}  // namespace
}  // namespace app
