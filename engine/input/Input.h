#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/input/InputEvent.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger in this frame, in screen pixels with the origin at the bottom left.
struct Touch {
    int fingerId = 0;  // the smallest number not used by another finger, from 0
    Vector2 position;
    Vector2 deltaPosition;  // movement since the previous frame
    TouchPhase phase = TouchPhase::Began;
};

// The input state of one frame, built from the frame's events (real or
// scripted, the same path). Positions are screen pixels with the origin at the
// BOTTOM left (y up); events arrive top-left, so y becomes height − y.
//
// The first finger put down while no other finger is down also drives mouse
// button 0 and the mouse position; mouse events never create touches. A press
// and release that arrive in the same frame are seen over two frames (down in
// the first, up in the next), so a quick tap is never lost. An ended or
// canceled touch is reported for one frame. Going to the background cancels
// all touches and releases the mouse buttons.
class Input {
public:
    void SetScreenSize(int width, int height);
    int screenWidth() const { return width_; }
    int screenHeight() const { return height_; }

    void BeginFrame(const std::vector<InputEvent>& events);

    const std::vector<Touch>& touches() const { return touches_; }
    int touchCount() const { return int(touches_.size()); }
    const Touch& GetTouch(int index) const { return touches_.at(size_t(index)); }

    // Buttons: 0 left, 1 right, 2 middle.
    bool GetMouseButton(int button) const { return MouseButton(button).held; }
    bool GetMouseButtonDown(int button) const { return MouseButton(button).down; }
    bool GetMouseButtonUp(int button) const { return MouseButton(button).up; }
    Vector3 mousePosition() const { return {mouse_.x, mouse_.y, 0}; }
    Vector2 mouseScrollDelta() const { return scroll_; }

    // Keys by lower-case name ("u", "escape", "left").
    bool GetKey(std::string_view key) const { return KeyState(key).held; }
    bool GetKeyDown(std::string_view key) const { return KeyState(key).down; }
    bool GetKeyUp(std::string_view key) const { return KeyState(key).up; }
    // Text typed this frame (UTF-8).
    const std::string& inputString() const { return text_; }

    // Quit / Background / Foreground events of this frame, in order.
    const std::vector<InputEventType>& appEvents() const { return appEvents_; }

private:
    struct Button {
        bool held = false, down = false, up = false;
        bool releaseNextFrame = false;
    };
    struct Finger {
        int64_t rawId = 0;
        int id = 0;
        Vector2 position, previous;
        bool began = false;          // went down this frame
        bool liftNextFrame = false;  // lifted in the frame it went down
        bool ended = false, canceled = false;
    };
    static constexpr int kMouseButtons = 3;

    static void NewFrame(Button& b);
    static void Press(Button& b);
    static void Release(Button& b);
    const Button& MouseButton(int button) const;
    const Button& KeyState(std::string_view key) const;
    Vector2 ToScreen(float x, float y) const { return {x, float(height_) - y}; }
    void StartFrame();
    void Apply(const InputEvent& e);
    void FingerDown(int64_t rawId, Vector2 p);
    void FingerMove(int64_t rawId, Vector2 p);
    void FingerUp(int64_t rawId, Vector2 p);
    void CancelAll();
    Finger* FindActive(int64_t rawId);
    int FreeFingerId() const;
    void BuildTouches();

    int width_ = 0, height_ = 0;
    Button mouseButtons_[kMouseButtons];
    Vector2 mouse_, scroll_;
    std::map<std::string, Button, std::less<>> keys_;
    std::string text_;
    std::vector<Finger> fingers_;
    std::vector<Touch> touches_;
    bool hasPrimary_ = false;
    int64_t primaryRawId_ = 0;
    std::vector<InputEventType> appEvents_;
};

}  // namespace engine
