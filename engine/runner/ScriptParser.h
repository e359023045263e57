#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine::runner {

// A scenario script drives the app like a user would, one command a line:
//
//   wait FRAMES                   FRAMES >= 0
//   tap X Y | tap @ID
//   drag X1 Y1 X2 Y2 FRAMES       FRAMES >= 1
//   drag @ID X Y FRAMES | drag @ID @ID FRAMES
//   down ID X Y | move ID X Y | up ID X Y    (one finger, ID >= 0)
//   pinch CX CY R1 R2 FRAMES      R1, R2 >= 0, FRAMES >= 1
//   key NAME                      NAME may hold spaces ("left shift"), read in lower case
//   text "..."                    UTF-8, with \" and \\ as the only escapes
//   screenshot FILE
//   close                         the window is closed (the app quits itself)
//   background                    the app goes to the background
//   quit
//
// @ID names a control (letters, digits, '.', '-', '_'): the command starts
// from, or goes to, the centre of that control as the screen shows it when
// the command starts (ScriptPlayer).
// Coordinates are window pixels from the top left and may have decimals;
// frames and ids are whole numbers. '#' starts a comment (outside a text
// string); blank lines are skipped. ScriptPlayer gives the commands their timing.
enum class ScriptCommandType {
    Wait,
    Tap,
    Drag,
    FingerDown,
    FingerMove,
    FingerUp,
    Pinch,
    Key,
    Text,
    Screenshot,
    Close,
    Background,
    Quit
};

struct ScriptCommand {
    ScriptCommandType type = ScriptCommandType::Wait;
    int line = 0;                        // 1-based line in the script file
    int frames = 0;                      // wait, drag, pinch
    int64_t fingerId = 0;                // down, move, up
    float x = 0, y = 0;                  // tap, finger, drag start, pinch centre
    float toX = 0, toY = 0;              // drag end
    float fromRadius = 0, toRadius = 0;  // pinch
    std::string argument;                // key name, text, screenshot file
    std::string control;                 // tap @ID, drag @ID ...: instead of x, y
    std::string toControl;               // drag @ID @ID: instead of toX, toY
};

// Parses a whole script. On a bad line returns false with `error` as
// "FILE:LINE: problem", e.g. `paint.script:7: unknown command "tapp"`.
bool ParseScript(std::string_view text, std::string_view fileName,
                 std::vector<ScriptCommand>& commands, std::string& error);

// Reads and parses a script file; an unreadable file gives "FILE: cannot read the script".
bool LoadScript(const std::filesystem::path& path, std::vector<ScriptCommand>& commands,
                std::string& error);

}  // namespace engine::runner
