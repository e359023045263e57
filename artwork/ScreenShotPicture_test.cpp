/*
 * Drives the save button through whole frames against a fake gallery, host and gate, and checks
 * the messages, counts and pixels that come out. Permission and the saver's answer are set
 * beforehand, a tap and a frame run the routine, and Complete then plays the saver's later report.
 * The tests cover repeated refusals, the timing and memory of the capture, each answer, and
 * completions that come too late.
 */
#include "artwork/ScreenShotPicture.h"

#include <regex>

#include "artwork/ExportTestScene_test.h"

namespace {

using artwork::GalleryPermission;
using Strings = std::vector<std::string>;

// A scene with one save button, whose panel and effect start hidden, so a panel found active was
// shown by the component.
class ScreenShotPictureTest : public artwork_testing::ExportScene {
protected:
    ScreenShotPictureTest() {
        engine::SceneObject& object = engine::Engine::CreateObject("Save Button");
        panel = &engine::Engine::CreateObject("Denied Panel");
        panel->SetActive(false);
        effect = &engine::Engine::CreateObject("Shot Effect");
        effect->SetActive(false);
        picture = &object.AddComponent<ScreenShotPicture>();
        picture->deniedPanel = panel;
        picture->backgroundShot = effect;
        Frame();
    }
    // The frame lets the routine pass its end-of-frame wait, so an allowed save has reached the
    // gallery on return.
    void TapSave() {
        picture->takeScrenShot();
        Frame();
    }

    ScreenShotPicture* picture = nullptr;
    engine::SceneObject* panel = nullptr;
    engine::SceneObject* effect = nullptr;
};

TEST_F(ScreenShotPictureTest, RefusalsCountToTheSettingsPanelAndStartAgain) {
    gallery.permission = GalleryPermission::Denied;
    // Two full rounds: the count climbs to 3, the fourth tap puts it back to 0, and taps 5 to 8
    // must repeat the pattern.
    const struct {
        const char* message;
        bool panelShown;
        int countAfter;
    } taps[] = {
        {"FILE ACCESS DENIED!", false, 1}, {"FILE ACCESS DENIED!", false, 2},
        {"FILE ACCESS DENIED!", false, 3}, {"ALLOW ACCESS ON SETTINGS!", true, 0},
        {"FILE ACCESS DENIED!", true, 1},  {"FILE ACCESS DENIED!", true, 2},
        {"FILE ACCESS DENIED!", true, 3},  {"ALLOW ACCESS ON SETTINGS!", true, 0},
    };
    int tap = 0;
    for (const auto& t : taps) {
        SCOPED_TRACE("tap " + std::to_string(++tap));
        // Closed here so that the check below can tell whether the first refusal of a new round
        // wrongly brings the panel back.
        if (tap == 5) panel->SetActive(false);  // the child closed it
        messages.clear();
        TapSave();
        EXPECT_EQ(messages, Strings{t.message});
        EXPECT_EQ(picture->valueDenied, t.countAfter);
        if (tap == 4 || tap == 8) {
            EXPECT_TRUE(panel->activeSelf());
        }
        if (tap == 5) {
            EXPECT_FALSE(panel->activeSelf());
        }
    }
    // A refused permission never starts the routine, so nothing was captured in any of the eight
    // frames.
    EXPECT_TRUE(gallery.saved.empty());
    // A later success does not reset the count.
    TapSave();
    gallery.permission = GalleryPermission::Granted;
    TapSave();
    // The refused tap raised the count from 0 to 1, and the granted path does not touch it.
    EXPECT_EQ(picture->valueDenied, 1);
    // The system settings are outside the app: only behind the gate.
    gateOpens = false;
    picture->OpenSettings();
    // The gate was asked, yet its callback did not run, so the settings stayed closed.
    EXPECT_EQ(gateAsked, 1);
    EXPECT_EQ(gallery.settingsOpened, 0);
    gateOpens = true;
    picture->OpenSettings();
    EXPECT_EQ(gateAsked, 2);
    EXPECT_EQ(gallery.settingsOpened, 1);
}

TEST_F(ScreenShotPictureTest, SavesTheScreenAtTheEndOfTheFrame) {
    picture->takeScrenShot();
    EXPECT_TRUE(gallery.saved.empty());  // not before the frame ends
    Frame();
    ASSERT_EQ(gallery.saved.size(), 1u);
    const auto& saved = gallery.saved[0];
    EXPECT_EQ(saved.album, "MyPictures");
    EXPECT_TRUE(std::regex_match(
        saved.fileName, std::regex(R"(Tintwell Paint \d{4}-\d\d-\d\d_\d\d-\d\d-\d\d\.png)")))
        << saved.fileName;
    EXPECT_EQ(saved.image.width, kW);
    EXPECT_EQ(saved.image.height, kH);
    EXPECT_EQ(saved.image.rgba, host.screen);  // the PNG leaves the alpha out
}

TEST_F(ScreenShotPictureTest, TheFrameIsReadBeforeItIsShownIntoTheSaversSpareMemory) {
    // Copied before the frame runs, to compare with what is saved; the zeros given to DrawnFrame
    // must not turn up there.
    const std::vector<uint8_t> drawn = host.screen;
    // Sized for the whole frame, so reading into it needs no reallocation, which could change the
    // address compared below.
    gallery.spare.assign(drawn.size(), 0xEE);
    const uint8_t* spare = gallery.spare.data();
    picture->takeScrenShot();
    DrawnFrame(std::vector<uint8_t>(drawn.size(), 0));
    ASSERT_EQ(gallery.saved.size(), 1u);
    EXPECT_EQ(gallery.saved[0].image.rgba, drawn);
    // The same address shows that the buffer was moved at each step, from the spare through the
    // request and the image to the saver.
    EXPECT_EQ(gallery.saved[0].image.rgba.data(), spare);
    // The fallback in CaptureScreen would draw the scene again and read it through the host.
    EXPECT_EQ(host.reads, 1) << "read once, not drawn again";
}

TEST_F(ScreenShotPictureTest, EveryAnswerOfTheSaverHasItsMessage) {
    const struct {
        const char* name;
        // Kept apart because permission can change between the check before the capture and the
        // save itself, as in the "refused at saving" case.
        GalleryPermission permission, saveAnswer;
        // Without a value the saver never reports back, and the message must come from its answer
        // alone.
        std::optional<bool> completion;
        Strings messages;
        Strings sounds;
        int effects;
    } cases[] = {
        {"saved",
         GalleryPermission::Granted,
         GalleryPermission::Granted,
         true,
         {"SAVED, Check your Gallery"},
         {"ScreenShot"},
         1},
        {"failed",
         GalleryPermission::Granted,
         GalleryPermission::Granted,
         false,
         {"SAVED FAILED"},
         {"ScreenShot"},
         1},
        {"refused at saving",
         GalleryPermission::Granted,
         GalleryPermission::Denied,
         std::nullopt,
         {"FILE ACCESS FAILED"},
         {},
         0},
        {"asks first",
         GalleryPermission::ShouldAsk,
         GalleryPermission::ShouldAsk,
         std::nullopt,
         {"PLEASE ALLOW ACCESS"},
         {},
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        messages.clear();
        sounds.clear();
        gallery.permission = c.permission;
        gallery.saveAnswer = c.saveAnswer;
        // Effects are created under the button and the cases share one scene, so only the
        // difference belongs to this case.
        const size_t effectsBefore = picture->owner().children().size();
        TapSave();
        // Has to follow the tap's frame, as the completion is handed over in SaveImage.
        if (c.completion) gallery.Complete(*c.completion);
        EXPECT_EQ(messages, c.messages);
        EXPECT_EQ(sounds, c.sounds);
        EXPECT_EQ(picture->owner().children().size() - effectsBefore, size_t(c.effects));
    }
}

TEST_F(ScreenShotPictureTest, ACompletionWhileDisabledIsNotShown) {
    TapSave();
    picture->owner().SetActive(false);
    gallery.Complete(true);
    // Also shows that a granted answer has no message of its own; the text waits for the
    // completion.
    EXPECT_TRUE(messages.empty());
    picture->owner().SetActive(true);
    TapSave();
    engine::Engine::Destroy(&picture->owner());
    Frame();
    gallery.Complete(true);  // the component is gone
    EXPECT_TRUE(messages.empty());
}

}  // namespace
