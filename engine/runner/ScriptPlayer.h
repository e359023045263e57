#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/InputEvent.h"
#include "engine/runner/ScriptParser.h"

namespace engine::runner {

// Plays a parsed script as input, one frame at a time, through the same
// InputEvent type as real input. Commands run one after another; each frame
// belongs to one command:
//
//   tap X Y        frame 1: mouse move to (X,Y), mouse down (button 1)
//                  frame 2: mouse up at (X,Y)
//   drag ... N     frame 1: mouse move to the start, mouse down
//                  frames 2..N+1: one mouse move each, a straight line from the
//                  start, the last one exactly on the end point
//                  frame N+2: mouse up at the end point
//   down/move/up   one finger event, one frame
//   pinch ... N    like drag with fingers 100 (left of the centre) and 101
//                  (right of it) on the horizontal line through the centre,
//                  from radius R1 to R2: down, N frames of moves, up
//   key NAME       frame 1: key down, frame 2: key up
//   text "..."     one frame with one text input event
//   close          one frame with the window's quit event (as when the user
//                  closes it); the app then ends after that frame
//   background     one frame with the event of going to the background
//   wait N         N frames without events (wait 0 takes none)
//   screenshot, quit   take no frame: they apply at the end of the frame they
//                  are reached in, i.e. after the frame that carried the last
//                  events of the command before them (or frame 1 if first)
//
// A command with @ID asks `findControl` for the control's centre when it
// starts, and then plays as with that point: the tap goes where a finger
// would, through the normal input path, so a control under a pop-up gets
// no tap. A control that is not on screen stops the script with
// `FILE:LINE: no control "ID" on screen` (Error()).
//
// Nothing after a quit is played. When no command is left the player reports
// Finished() and the runner ends after drawing that frame.
class ScriptPlayer {
public:
    struct Point {
        float x = 0, y = 0;  // window pixels from the top left
    };
    // The centre of the topmost control on screen with this id, or nothing.
    using ControlFinder = std::function<std::optional<Point>(const std::string& id)>;

    explicit ScriptPlayer(std::vector<ScriptCommand> commands, std::string fileName = {},
                          ControlFinder findControl = {});

    // Call once per frame, before the engine reads input.
    std::vector<InputEvent> EventsForFrame();

    // What the runner does once the frame just asked for has been drawn.
    const std::vector<std::string>& ScreenshotsAfterFrame() const { return screenshots_; }
    bool QuitAfterFrame() const { return quit_; }
    // No command is left to play (or a quit was reached, or the script failed).
    bool Finished() const;
    // Why the script stopped before its end, or empty.
    const std::string& Error() const { return error_; }

    // Fingers a pinch uses; scripts that also move fingers themselves should
    // pick other ids.
    static constexpr int64_t kPinchLeftFinger = 100;
    static constexpr int64_t kPinchRightFinger = 101;

private:
    static int64_t FrameCount(const ScriptCommand& command);
    static void EventsAt(const ScriptCommand& command, int64_t frame, std::vector<InputEvent>& out);
    // Applies screenshot/quit (and wait 0) until the next command that takes frames.
    void RunInstantCommands();
    // Puts the centres of the command's controls into its points; false
    // (with error_) when one is not on screen.
    bool FindControls(ScriptCommand& command);

    std::vector<ScriptCommand> commands_;
    size_t next_ = 0;           // next command not started yet
    size_t active_ = 0;         // the command owning frames, valid while activeFrame_ >= 0
    int64_t activeFrame_ = -1;  // frames of it already played, or -1
    std::vector<std::string> screenshots_;
    bool quit_ = false;
    std::string fileName_;
    ControlFinder findControl_;
    std::string error_;
};

}  // namespace engine::runner
