// The app's sounds as a child hears them: every tap answers with its effect,
// the sound settings change what plays, and the choices hold after a restart.
// The app writes what it asked to play (--audio-log); the device is the dummy one.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "engine/io/SettingsStore.h"
#include "tests/Screenshots.h"
#include "testsupport/Process.h"
#include "testsupport/TempDir.h"

namespace {

using Lines = std::vector<std::string>;

// Runs the headless app on the script with the data folder given, and returns
// the sounds it asked for. Channel numbers are left out: which one is free
// depends on how fast the dummy device plays, not on the app. At -80 dB an
// effect is inaudible and takes no channel.
Lines PlayedSounds(const std::filesystem::path& dir, const std::string& name,
                   const std::string& script) {
    std::ofstream(dir / (name + ".script")) << script;
    const std::filesystem::path log = dir / (name + ".log");
    auto run = testsupport::RunProcess(
        {TINTWELL_APP_PATH, "--headless", "--data-dir", (dir / "data").string(), "--script",
         (dir / (name + ".script")).string(), "--audio-log", log.string()});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    Lines lines;
    std::ifstream in(log);
    const std::regex channel(" channel [0-9]+");
    for (std::string line; std::getline(in, line);)
        lines.push_back(std::regex_replace(line, channel, ""));
    return lines;
}

std::string Shot(const char* name) {
    return "screenshot " + (scenario::ScreenshotDir() / name).string() + "\n";
}

TEST(Sound, TapsPlayTheirEffectsAndTheSettingsHoldAfterARestart) {
    testsupport::TempDir dir;
    const std::string first =
        "wait 3\n"
        "tap @menu.medium\n"
        "tap @menu.sound\n"
        "wait 2\n" +
        Shot("sound_menu_settings.png") +
        "tap @sound.music-on\n"             // music off
        "drag @sound.effects 400 520 10\n"  // past the slider's left end
        "wait 2\n" +
        Shot("sound_menu_settings_changed.png") +
        "key escape\n"
        "wait 2\n"
        "tap @menu.drawing\n"
        "wait 3\n"
        "tap @menu.slot.0\n"
        "wait 90\n"
        "tap @paint.fill\n"
        "tap 640 400\n"  // a fill
        "tap @paint.undo\n"
        "tap @paint.drawer\nwait 30\n"
        "tap @drawer.stickers\nwait 30\n"
        "tap @stickers.picture.0\nwait 2\n" +  // the apple: the panel makes way
        Shot("sound_sticker_placed.png") +
        "tap @paint.sound\n"
        "wait 2\n" +
        Shot("sound_painting_settings.png") +
        "tap 100 700\n"  // the backdrop closes it
        "wait 2\n"
        "tap @paint.back\n"  // saves
        "wait 5\n"
        "quit\n";
    EXPECT_EQ(PlayedSounds(dir.path(), "first", first),
              (Lines{
                  R"(music "Calm" loop -4.4 dB)",  // its entry's volume 0.6
                  R"(sfx "Pok" 0.0 dB)",
                  R"(sfx "Pok" 0.0 dB)",
                  R"(sfx "Tok" 0.0 dB)",  // the music box: effects still at full volume
                  R"(sfx "Pok" no channel -80.0 dB)",
                  R"(sfx "Pok" no channel -80.0 dB)",
                  R"(sfx "PageOpen" no channel -80.0 dB)",
                  R"(sfx "Tok" no channel -80.0 dB)",
                  R"(sfx "Fill" no channel -80.0 dB)",
                  R"(sfx "Undo" no channel -80.0 dB)",
                  R"(sfx "Pueet" no channel -80.0 dB)",    // the drawer
                  R"(sfx "Pok" no channel -80.0 dB)",      // the sticker panel
                  R"(sfx "Sticker" no channel -80.0 dB)",  // the apple placed,
                  R"(sfx "Tok" no channel -80.0 dB)",      // its button pressed
                  R"(sfx "Pok" no channel -80.0 dB)",
                  R"(sfx "Save" no channel -80.0 dB)",
                  R"(sfx "Pok" no channel -80.0 dB)",
                  R"(stop music "Calm")",
              }));
    {
        auto store = engine::SettingsStore::Open(dir / "data" / engine::kSettingsFileName);
        EXPECT_EQ(store->GetString("Music Volumemusic"), "True");
        EXPECT_EQ(store->GetString("Music Volumesfx"), "False");
        EXPECT_FLOAT_EQ(store->GetFloat("Sfx Volume", 5), 0.0001f);
        EXPECT_FLOAT_EQ(store->GetFloat("Music Volume", 5), 1);
    }

    // Muted music and quiet effects are in force before the first note; the
    // background pauses everything.
    const std::string second =
        "wait 3\n"
        "tap @menu.sound\n"
        "wait 2\n" +
        Shot("sound_menu_settings_restored.png") +
        "key escape\n"
        "wait 2\n"
        "background\n"  // everything holds its place
        "wait 2\n"
        "quit\n";
    EXPECT_EQ(PlayedSounds(dir.path(), "second", second), (Lines{
                                                              R"(music "Calm" loop -4.4 dB muted)",
                                                              R"(sfx "Pok" no channel -80.0 dB)",
                                                              R"(pause)",
                                                              R"(stop music "Calm")",
                                                          }));
}

}  // namespace
