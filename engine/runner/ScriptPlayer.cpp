/*
 * Turns parsed commands into input events, one call of EventsForFrame per frame. A call starts the
 * next command or goes on with the active one, takes that frame's events from EventsAt and, once
 * the command's last frame is out, runs the commands that need no frame. The position between
 * calls lives in next_, active_ and activeFrame_. FrameCount alone decides how long a command
 * lasts, and the other methods build on it. A quit and a control that isn't found both set quit_,
 * after which no more events come.
 */
#include "engine/runner/ScriptPlayer.h"

#include <utility>

namespace engine::runner {

namespace {

InputEvent Pointer(InputEventType type, float x, float y) {
    return PointerEvent(type, x, y);
}

InputEvent Finger(InputEventType type, int64_t id, float x, float y) {
    return PointerEvent(type, x, y, id);
}

// Step `step` of `steps` from a to b; the last step lands exactly on b.
float Along(float a, float b, int64_t step, int64_t steps) {
    // Float rounding in the formula below could miss b slightly, so the end is returned as it is.
    // From 0 to 30 in 3 steps, steps 1 and 2 give 10 and 20, and step 3 returns 30.
    if (step >= steps) return b;
    return a + (b - a) * static_cast<float>(static_cast<double>(step) / static_cast<double>(steps));
}

// Both fingers go out in the same frame, left one first. A centre of 100 with radius 10 puts them
// at 90 and 110.
void PinchFingers(InputEventType type, const ScriptCommand& c, float radius,
                  std::vector<InputEvent>& out) {
    out.push_back(Finger(type, ScriptPlayer::kPinchLeftFinger, c.x - radius, c.y));
    out.push_back(Finger(type, ScriptPlayer::kPinchRightFinger, c.x + radius, c.y));
}

}  // namespace

ScriptPlayer::ScriptPlayer(std::vector<ScriptCommand> commands, std::string fileName,
                           ControlFinder findControl)
    : commands_(std::move(commands)),
      fileName_(std::move(fileName)),
      findControl_(std::move(findControl)) {}

bool ScriptPlayer::Finished() const {
    // next_ already points past a command while it plays, so the end of the list counts only when
    // no command is active.
    return quit_ || (activeFrame_ < 0 && next_ >= commands_.size());
}

int64_t ScriptPlayer::FrameCount(const ScriptCommand& command) {
    switch (command.type) {
        case ScriptCommandType::Wait:
            return command.frames;
        case ScriptCommandType::Tap:
        case ScriptCommandType::Key:
            return 2;
        case ScriptCommandType::Drag:
        case ScriptCommandType::Pinch:
            // Widened before the addition, so the sum can't overflow an int. A drag with FRAMES 3
            // takes 5 frames.
            return int64_t{command.frames} + 2;  // down, the moves, up
        case ScriptCommandType::FingerDown:
        case ScriptCommandType::FingerMove:
        case ScriptCommandType::FingerUp:
        case ScriptCommandType::Text:
        case ScriptCommandType::Close:
        case ScriptCommandType::Background:
            return 1;
        case ScriptCommandType::Screenshot:
        case ScriptCommandType::Quit:
            return 0;
    }
    // The switch has no default, so compilers can warn when a new command type lacks a case.
    return 0;
}

void ScriptPlayer::EventsAt(const ScriptCommand& c, int64_t frame, std::vector<InputEvent>& out) {
    // For drag and pinch this is the frame of the release. With FRAMES 3 it is 4, so frames 1 to 3
    // are moves and Along reaches the end at frame 3.
    const int64_t last = FrameCount(c) - 1;
    switch (c.type) {
        case ScriptCommandType::Tap:
            if (frame == 0) {
                out.push_back(Pointer(InputEventType::MouseMove, c.x, c.y));
                out.push_back(Pointer(InputEventType::MouseDown, c.x, c.y));
            } else {
                out.push_back(Pointer(InputEventType::MouseUp, c.x, c.y));
            }
            break;
        case ScriptCommandType::Drag:
            if (frame == 0) {
                out.push_back(Pointer(InputEventType::MouseMove, c.x, c.y));
                out.push_back(Pointer(InputEventType::MouseDown, c.x, c.y));
            } else if (frame == last) {
                out.push_back(Pointer(InputEventType::MouseUp, c.toX, c.toY));
            } else {
                out.push_back(Pointer(InputEventType::MouseMove, Along(c.x, c.toX, frame, c.frames),
                                      Along(c.y, c.toY, frame, c.frames)));
            }
            break;
        case ScriptCommandType::Pinch:
            if (frame == 0)
                PinchFingers(InputEventType::FingerDown, c, c.fromRadius, out);
            else if (frame == last)
                PinchFingers(InputEventType::FingerUp, c, c.toRadius, out);
            else
                PinchFingers(InputEventType::FingerMove, c,
                             Along(c.fromRadius, c.toRadius, frame, c.frames), out);
            break;
        case ScriptCommandType::FingerDown:
            out.push_back(Finger(InputEventType::FingerDown, c.fingerId, c.x, c.y));
            break;
        case ScriptCommandType::FingerMove:
            out.push_back(Finger(InputEventType::FingerMove, c.fingerId, c.x, c.y));
            break;
        case ScriptCommandType::FingerUp:
            out.push_back(Finger(InputEventType::FingerUp, c.fingerId, c.x, c.y));
            break;
        case ScriptCommandType::Key: {
            InputEvent e;
            e.type = frame == 0 ? InputEventType::KeyDown : InputEventType::KeyUp;
            e.key = c.argument;
            out.push_back(std::move(e));
            break;
        }
        case ScriptCommandType::Text: {
            InputEvent e;
            e.type = InputEventType::TextInput;
            e.text = c.argument;
            out.push_back(std::move(e));
            break;
        }
        case ScriptCommandType::Close:
        case ScriptCommandType::Background: {
            InputEvent e;
            e.type = c.type == ScriptCommandType::Close ? InputEventType::Quit
                                                        : InputEventType::Background;
            out.push_back(std::move(e));
            break;
        }
        default:  // wait, and the commands without frames
            break;
    }
}

void ScriptPlayer::RunInstantCommands() {
    while (next_ < commands_.size() && !quit_) {
        const ScriptCommand& c = commands_[next_];
        // A command that takes frames stays at next_ for EventsForFrame to start. A wait of 0 gets
        // past this line and is simply stepped over.
        if (FrameCount(c) > 0) return;
        // Appends, because this method can run twice in one frame: before a command starts and
        // again after it ends.
        if (c.type == ScriptCommandType::Screenshot) screenshots_.push_back(c.argument);
        if (c.type == ScriptCommandType::Quit) quit_ = true;
        ++next_;
    }
}

// Writes the centres into the stored command, so its later frames keep the same points even if the
// control moves. When the first control is missing, the second is not looked up.
bool ScriptPlayer::FindControls(ScriptCommand& command) {
    const auto find = [&](const std::string& id, float& x, float& y) {
        if (id.empty()) return true;
        // Calling an empty std::function throws, so a player without a finder treats the control
        // as not on screen.
        const std::optional<Point> centre = findControl_ ? findControl_(id) : std::nullopt;
        if (!centre) {
            error_ = fileName_ + ":" + std::to_string(command.line) + ": no control \"" + id +
                     "\" on screen";
            quit_ = true;
            return false;
        }
        x = centre->x, y = centre->y;
        return true;
    };
    return find(command.control, command.x, command.y) &&
           find(command.toControl, command.toX, command.toY);
}

std::vector<InputEvent> ScriptPlayer::EventsForFrame() {
    // Cleared before the quit check, so a further call after the end doesn't report the same
    // screenshots again.
    screenshots_.clear();
    std::vector<InputEvent> events;
    if (quit_) return events;
    if (activeFrame_ < 0) {
        RunInstantCommands();
        if (quit_ || next_ >= commands_.size()) return events;
        active_ = next_++;
        activeFrame_ = 0;
        // The frame stays without events, and activeFrame_ stays at 0; Finished still returns true
        // because quit_ is set.
        if (!FindControls(commands_[active_])) return events;
    }
    const ScriptCommand& command = commands_[active_];
    EventsAt(command, activeFrame_, events);
    if (++activeFrame_ >= FrameCount(command)) {
        activeFrame_ = -1;
        RunInstantCommands();  // a screenshot right after a command sees its last frame
    }
    return events;
}

}  // namespace engine::runner
