/*
 * Drives a ButtonAnimation through simulated presses, drags and taps and checks its scale and the
 * order of its effects. The click handler and the fake audio player write to one shared journal,
 * so comparing that list proves both what ran and in which order. The tests press at 150, 150,
 * inside the button, and use 600, 600 as a point off it.
 */
#include "app/shared/ButtonAnimation.h"

#include "app/shared/SfxPlayer.h"
#include "engine/ui/UiTestScene_test.h"

namespace engine::testing {
namespace {

// Stands in for the audio manager: writes the effects it is asked to play.
class FakeAudio final : public ComponentOf<FakeAudio>, public SfxPlayer {
public:
    // The journal belongs to the fixture and is only pointed to here, so it has to outlive this
    // component.
    explicit FakeAudio(Journal* journal) : journal_(journal) {}
    void PlaySfx(const std::string& name) override { journal_->push_back("sfx " + name); }

private:
    Journal* journal_;
};

class ButtonAnimationTest : public UiTestScene {
protected:
    ButtonAnimationTest() {
        SceneObject& object = Panel("Button", 100, 100, 200, 200);
        button = &object.AddComponent<ButtonAnimation>();
        button->onClick.Add([this] { journal.push_back("click"); });
        Engine::CreateObject("Audio").AddComponent<FakeAudio>(&journal);
        Frame();
    }
    Vector3 scale() const { return button->transform().localScale; }

    Journal journal;
    ButtonAnimation* button = nullptr;
};

// Runs one press and release for each style, reusing the same button, so scale and journal are
// reset at the start of each case.
TEST_F(ButtonAnimationTest, PressStyleScalesWhilePressedAndBackOnRelease) {
    using Style = ButtonAnimation::Animation;
    struct Case {
        const char* name;
        Style style;
        float pressed;
    };
    const Case cases[] = {
        {"Down shrinks", Style::Down, 0.9f},
        {"Up grows", Style::Up, 1.1f},
        {"None stays", Style::None, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        button->anim = c.style;
        // A z of 3 makes the side effect on depth visible: a style that steps sets z to 1, while
        // None leaves the 3 alone.
        button->transform().localScale = {1, 1, 3};
        journal.clear();
        Press(150, 150);
        EXPECT_FLOAT_EQ(scale().x, c.pressed);
        EXPECT_FLOAT_EQ(scale().y, c.pressed);
        EXPECT_FLOAT_EQ(scale().z, c.style == Style::None ? 3.0f : 1.0f);
        EXPECT_TRUE(journal.empty());
        Release(150, 150);
        EXPECT_FLOAT_EQ(scale().x, 1);
        EXPECT_FLOAT_EQ(scale().y, 1);
        // The handlers first, then the click sound.
        EXPECT_EQ(journal, (Journal{"click", "sfx Pok"}));
    }
}

// The step is added, not multiplied: 2 - 0.25 = 1.75 and 0.5 - 0.25 = 0.25. A factor of 0.75 would
// give 1.5 and 0.375 instead.
TEST_F(ButtonAnimationTest, StepIsRelativeToTheScaleAtThatMoment) {
    button->value = 0.25f;
    button->transform().localScale = {2, 0.5f, 1};
    Press(150, 150);
    EXPECT_FLOAT_EQ(scale().x, 1.75f);
    EXPECT_FLOAT_EQ(scale().y, 0.25f);
    Release(150, 150);
    EXPECT_FLOAT_EQ(scale().x, 2);
    EXPECT_FLOAT_EQ(scale().y, 0.5f);
}

TEST_F(ButtonAnimationTest, EachSoundPlaysItsEffectAndNonePlaysNothing) {
    using Sound = ButtonAnimation::Sound;
    const std::pair<Sound, Journal> cases[] = {
        {Sound::None, {"click"}},
        {Sound::Tok, {"click", "sfx Tok"}},
        {Sound::Pok, {"click", "sfx Pok"}},
        {Sound::Pueet, {"click", "sfx Pueet"}},
        {Sound::Glenk, {"click", "sfx Glenk"}},
    };
    for (const auto& [sound, expected] : cases) {
        journal.clear();
        button->sound = sound;
        Tap(150, 150);
        EXPECT_EQ(journal, expected);
    }
}

// Leaving the button does not end the press: the scale stays at 0.9 until the release, which
// restores it but counts as no click, so neither handler nor sound runs.
TEST_F(ButtonAnimationTest, DragOffTheButtonRestoresTheScaleWithoutAClick) {
    Press(150, 150);
    MoveTo(600, 600);
    EXPECT_FLOAT_EQ(scale().x, 0.9f);
    Release(600, 600);
    EXPECT_FLOAT_EQ(scale().x, 1);
    EXPECT_TRUE(journal.empty());
}

TEST_F(ButtonAnimationTest, WithoutAnAudioManagerAClickIsSilent) {
    Engine::Destroy(Engine::Find("Audio"));
    // Lets a frame pass so that the audio object is gone before the tap.
    Frame();
    Tap(150, 150);
    EXPECT_EQ(journal, (Journal{"click"}));
}

}  // namespace
}  // namespace engine::testing
