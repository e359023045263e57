#pragma once

#include <cstdint>
#include <string>

namespace engine {

// One event from the window system or from a script, in window pixels with the
// origin at the top left. Real and scripted input share this type and path.
enum class InputEventType {
    Quit,        // window closed or quit requested
    Background,  // the app lost focus / was minimised: commit state now
    Foreground,
    Resize,  // width and height hold the new window size
    MouseDown,
    MouseUp,
    MouseMove,
    MouseWheel,  // wheel holds the vertical steps
    FingerDown,  // fingerId is stable for the life of the touch
    FingerMove,
    FingerUp,
    KeyDown,  // key holds the key name, lower case ("u", "escape", "left")
    KeyUp,
    TextInput,  // text holds UTF-8 typed text
};

struct InputEvent {
    InputEventType type = InputEventType::MouseMove;
    float x = 0, y = 0;
    int button = 0;  // 1 left, 2 middle, 3 right
    int64_t fingerId = 0;
    float wheel = 0;
    int width = 0, height = 0;
    std::string key;
    std::string text;
};

// A mouse or finger event at window pixel (x, y) (origin top left); mouse
// presses and releases are of the left button.
inline InputEvent PointerEvent(InputEventType type, float x, float y, int64_t fingerId = 0) {
    InputEvent e;
    e.type = type;
    e.x = x;
    e.y = y;
    if (type == InputEventType::MouseDown || type == InputEventType::MouseUp) e.button = 1;
    e.fingerId = fingerId;
    return e;
}

}  // namespace engine
