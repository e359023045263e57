/*
 * Plays short scripts through the real parser and the player, and compares the result as text, one
 * string per frame. Timeline drives the player the way a runner would: it asks for a frame's
 * events, then reads the screenshots, the quit flag, the end and the error. Describe turns each
 * event into a few words, so an expected frame reads like a line of a log. Tests with controls
 * pass in a finder of their own, and the last test calls the player directly to see what happens
 * after the end.
 */
#include "engine/runner/ScriptPlayer.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace engine::runner {
namespace {

std::string Number(float v) {
    char buffer[32];
    // %g drops trailing zeros and keeps six significant digits, so 10 prints as "10" and a third
    // as "0.333333". The expected strings depend on that form.
    std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(v));
    return buffer;
}

std::string Describe(const InputEvent& e) {
    const std::string at = Number(e.x) + "," + Number(e.y);
    // The finger id is part of the text, so an event sent for the wrong finger fails the
    // comparison. Mouse events show their button for the same reason.
    const std::string finger = "#" + std::to_string(e.fingerId) + " " + at;
    const std::string button = " b" + std::to_string(e.button);
    switch (e.type) {
        case InputEventType::MouseMove:
            return "move " + at;
        case InputEventType::MouseDown:
            return "down " + at + button;
        case InputEventType::MouseUp:
            return "up " + at + button;
        case InputEventType::FingerDown:
            return "finger-down " + finger;
        case InputEventType::FingerMove:
            return "finger-move " + finger;
        case InputEventType::FingerUp:
            return "finger-up " + finger;
        case InputEventType::KeyDown:
            return "key-down " + e.key;
        case InputEventType::KeyUp:
            return "key-up " + e.key;
        case InputEventType::TextInput:
            return "text " + e.text;
        case InputEventType::Quit:
            return "window closed";
        case InputEventType::Background:
            return "background";
        default:
            // An event type that no script command should produce becomes a visible mismatch
            // instead of being dropped.
            return "unexpected";
    }
}

// One line per frame: its events, then what the runner does after drawing it.
std::vector<std::string> Timeline(std::string_view script,
                                  ScriptPlayer::ControlFinder findControl = {},
                                  int* frameNumber = nullptr) {
    std::vector<ScriptCommand> commands;
    std::string error;
    EXPECT_TRUE(ParseScript(script, "t.script", commands, error)) << error;
    ScriptPlayer player(std::move(commands), "t.script", std::move(findControl));
    std::vector<std::string> frames;
    // The cap ends the loop when a player never finishes, so the test fails on the comparison
    // instead of hanging. The longest script here takes ten frames.
    while (frames.size() < 50) {
        // Set before the events are asked for, because the finder runs inside that call and reads
        // the number. Frames count from 1.
        if (frameNumber) *frameNumber = int(frames.size()) + 1;
        std::string frame;
        // This call has to come first: it clears and refills the state that the checks below read.
        for (const InputEvent& e : player.EventsForFrame())
            frame += (frame.empty() ? "" : ", ") + Describe(e);
        if (frame.empty()) frame = "(none)";
        for (const std::string& file : player.ScreenshotsAfterFrame()) frame += " | shot " + file;
        if (player.QuitAfterFrame()) frame += " | quit";
        if (player.Finished()) frame += " | end";
        if (!player.Error().empty()) frame += " | " + player.Error();
        frames.push_back(frame);
        // Tested after the frame is stored, so an empty script still gives one line, "(none) |
        // end".
        if (player.Finished()) break;
    }
    return frames;
}

TEST(ScriptPlayer, PlaysEachCommandOnItsFrames) {
    struct Case {
        const char* name;
        const char* script;
        std::vector<std::string> frames;
    };
    // A script that runs out shows "end" alone, while one that reaches a quit shows "quit" as
    // well. The drag from 0,0 to 30,60 in 3 frames moves by 10,20 each time, and its release
    // repeats the last point. In the row of screenshots, a.png is taken before the wait starts and
    // the other two after it ends, yet the three share the single frame of that wait.
    const Case cases[] = {
        {"tap: down with a move first, up on the next frame",
         "tap 10 20",
         {"move 10,20, down 10,20 b1", "up 10,20 b1 | end"}},
        {"drag: down, FRAMES moves ending on the end point, up",
         "drag 0 0 30 60 3",
         {"move 0,0, down 0,0 b1", "move 10,20", "move 20,40", "move 30,60", "up 30,60 b1 | end"}},
        {"drag: the last move is exactly the end point",
         "drag 0 0 1 1 3",
         {"move 0,0, down 0,0 b1", "move 0.333333,0.333333", "move 0.666667,0.666667", "move 1,1",
          "up 1,1 b1 | end"}},
        {"drag of one frame",
         "drag 5 5 9 9 1",
         {"move 5,5, down 5,5 b1", "move 9,9", "up 9,9 b1 | end"}},
        {"fingers: one event a frame",
         "down 7 1 2\nmove 7 3 4\nup 7 5 6",
         {"finger-down #7 1,2", "finger-move #7 3,4", "finger-up #7 5,6 | end"}},
        {"pinch: two fingers on a horizontal line from R1 to R2",
         "pinch 100 50 10 40 3",
         {"finger-down #100 90,50, finger-down #101 110,50",
          "finger-move #100 80,50, finger-move #101 120,50",
          "finger-move #100 70,50, finger-move #101 130,50",
          "finger-move #100 60,50, finger-move #101 140,50",
          "finger-up #100 60,50, finger-up #101 140,50 | end"}},
        {"key: down, then up on the next frame",
         "key escape",
         {"key-down escape", "key-up escape | end"}},
        {"text: one event", "text \"h\xC3\xA9\"", {"text h\xC3\xA9 | end"}},
        {"close and background: one event, one frame",
         "background\nclose",
         {"background", "window closed | end"}},
        {"wait: frames without events", "wait 3", {"(none)", "(none)", "(none) | end"}},
        {"wait 0 takes no frame", "wait 0\ntap 1 1", {"move 1,1, down 1,1 b1", "up 1,1 b1 | end"}},
        {"screenshot after a command: at the end of its last frame",
         "tap 1 1\nscreenshot a.png\ntap 2 2",
         {"move 1,1, down 1,1 b1", "up 1,1 b1 | shot a.png", "move 2,2, down 2,2 b1",
          "up 2,2 b1 | end"}},
        {"screenshot after a wait: the wait's frames have passed",
         "wait 2\nscreenshot x.png",
         {"(none)", "(none) | shot x.png | end"}},
        {"screenshots at the start and in a row share the frame",
         "screenshot a.png\nwait 1\nscreenshot b.png\nscreenshot c.png",
         {"(none) | shot a.png | shot b.png | shot c.png | end"}},
        {"quit ends the script",
         "tap 1 1\nquit\ntap 5 5\nscreenshot never.png",
         {"move 1,1, down 1,1 b1", "up 1,1 b1 | quit | end"}},
        {"quit at once", "screenshot s.png\nquit", {"(none) | shot s.png | quit | end"}},
        {"an empty script ends after one frame", "# nothing", {"(none) | end"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Timeline(c.script), c.frames);
    }
}

TEST(ScriptPlayer, FindsControlsWhereTheScreenShowsThemWhenTheCommandStarts) {
    // "undo" sits at (10, 20) on frames 1 and 2 and moves to (50, 60) from
    // frame 3 on; "swatch" is at (90, 80) throughout.
    int frame = 0;
    std::vector<std::string> asked;
    const auto screen = [&](const std::string& id) -> std::optional<ScriptPlayer::Point> {
        // Notes which control was asked for and on which frame, so the test can also tell when the
        // player looks and how often.
        asked.push_back(id + "@" + std::to_string(frame));
        if (id == "undo")
            return frame <= 2 ? ScriptPlayer::Point{10, 20} : ScriptPlayer::Point{50, 60};
        if (id == "swatch") return ScriptPlayer::Point{90, 80};
        return std::nullopt;
    };
    // The tap starts on frame 2, so its release on frame 3 stays at 10,20 although the control has
    // moved by then. The first drag starts on frame 4 and sees the new place: from 50,60 to 90,80
    // in 2 moves passes 70,70. It takes frames 4 to 7, so the last drag looks up its control on
    // frame 8.
    EXPECT_EQ(
        Timeline("wait 1\ntap @undo\ndrag @undo @swatch 2\ndrag @swatch 0 0 1\n", screen, &frame),
        (std::vector<std::string>{"(none)", "move 10,20, down 10,20 b1", "up 10,20 b1",
                                  "move 50,60, down 50,60 b1", "move 70,70", "move 90,80",
                                  "up 90,80 b1", "move 90,80, down 90,80 b1", "move 0,0",
                                  "up 0,0 b1 | end"}));
    // Asked once, as each command starts.
    EXPECT_EQ(asked, (std::vector<std::string>{"undo@2", "undo@4", "swatch@4", "swatch@8"}));
}

TEST(ScriptPlayer, AControlNotOnScreenStopsTheScriptWithItsLine) {
    // Knows a single control, so that a drag can find its start and still miss its end.
    const auto screen = [](const std::string& id) -> std::optional<ScriptPlayer::Point> {
        if (id == "menu.sound") return ScriptPlayer::Point{1224, 56};
        return std::nullopt;
    };
    EXPECT_EQ(Timeline("tap @menu.sound\n# the next one is missing\ndrag @menu.sound "
                       "@paint.back 3\ntap 5 5\n",
                       screen),
              (std::vector<std::string>{
                  "move 1224,56, down 1224,56 b1", "up 1224,56 b1",
                  "(none) | quit | end | t.script:3: no control \"paint.back\" on screen"}));
    // Without a way to find controls, none is on screen.
    EXPECT_EQ(Timeline("tap @menu.sound"),
              (std::vector<std::string>{
                  "(none) | quit | end | t.script:1: no control \"menu.sound\" on screen"}));
}

TEST(ScriptPlayer, StaysQuietOnceFinished) {
    std::vector<ScriptCommand> commands;
    std::string error;
    ASSERT_TRUE(ParseScript("text \"a\"\nscreenshot s.png", "t.script", commands, error));
    // The file name and the finder keep their defaults, which is enough for a script that names no
    // control.
    ScriptPlayer player(std::move(commands));
    EXPECT_FALSE(player.Finished());
    // One call plays the text and also reaches the screenshot, which takes no frame, so the player
    // is finished right after it.
    EXPECT_EQ(player.EventsForFrame().size(), 1u);
    EXPECT_EQ(player.ScreenshotsAfterFrame(), (std::vector<std::string>{"s.png"}));
    EXPECT_TRUE(player.Finished());
    // Asking for more frames after the end is allowed and gives nothing.
    EXPECT_TRUE(player.EventsForFrame().empty());
    EXPECT_TRUE(player.ScreenshotsAfterFrame().empty());  // taken once, not every frame
    // The script ran out without a quit command, so this stays false although Finished is true.
    EXPECT_FALSE(player.QuitAfterFrame());
    EXPECT_TRUE(player.Finished());
}

}  // namespace
}  // namespace engine::runner
