/*
 * Turns one frame's events into state that callers poll until the next BeginFrame. BeginFrame ages
 * the old state first, then applies the events in order, and builds the touch list last, because
 * the phases depend on flags the events set. Mouse buttons, keys and the primary finger go through
 * the same Press and Release, which hold back a release that arrives in the frame of its press;
 * fingers do the same with liftNextFrame.
 */
#include "engine/input/Input.h"

#include <algorithm>

namespace engine {
namespace {

// Event buttons are 1 left, 2 middle, 3 right; ours are 0 left, 1 right, 2 middle.
int MouseIndex(int eventButton) {
    switch (eventButton) {
        case 1:
            return 0;
        case 3:
            return 1;
        case 2:
            return 2;
        // An unknown button gives -1, so Apply still moves the mouse but presses nothing.
        default:
            return -1;
    }
}

}  // namespace

void Input::SetScreenSize(int width, int height) {
    width_ = width;
    height_ = height;
}

// Ends the one-frame flags, then carries out a release that Release held back. Down and up in
// frame 1 leave held and down set; frame 2 shows up, frame 3 nothing.
void Input::NewFrame(Button& b) {
    b.down = b.up = false;
    if (b.releaseNextFrame) {
        b.releaseNextFrame = false;
        b.held = false;
        b.up = true;
    }
}

void Input::Press(Button& b) {
    if (b.releaseNextFrame) {
        b.releaseNextFrame = false;  // pressed again in the same frame: still held
        return;
    }
    if (b.held) return;  // key repeat
    b.held = b.down = true;
}

void Input::Release(Button& b) {
    // A release without a press is dropped, so it does not show as up.
    if (!b.held || b.releaseNextFrame) return;
    if (b.down) {
        b.releaseNextFrame = true;
        return;
    }
    b.held = false;
    b.up = true;
}

const Input::Button& Input::MouseButton(int button) const {
    static const Button none;
    return button >= 0 && button < kMouseButtons ? mouseButtons_[button] : none;
}

const Input::Button& Input::KeyState(std::string_view key) const {
    // Keys with no entry read as this idle button; find adds nothing to the map, unlike the [] in
    // Apply.
    static const Button none;
    auto it = keys_.find(key);
    return it == keys_.end() ? none : it->second;
}

void Input::BeginFrame(const std::vector<InputEvent>& events) {
    StartFrame();
    for (const InputEvent& e : events) Apply(e);
    BuildTouches();
}

void Input::StartFrame() {
    for (Button& b : mouseButtons_) NewFrame(b);
    for (auto& [name, b] : keys_) NewFrame(b);
    // Erase before the loop below sets ended: in the other order a quick tap would vanish before
    // BuildTouches could report its Ended phase.
    std::erase_if(fingers_, [](const Finger& f) { return f.ended || f.canceled; });
    for (Finger& f : fingers_) {
        f.previous = f.position;
        f.began = false;
        if (f.liftNextFrame) f.ended = true;
    }
    scroll_ = {};
    text_.clear();
    appEvents_.clear();
}

void Input::Apply(const InputEvent& e) {
    switch (e.type) {
        case InputEventType::Quit:
        case InputEventType::Foreground:
            appEvents_.push_back(e.type);
            break;
        case InputEventType::Background:
            appEvents_.push_back(e.type);
            CancelAll();
            break;
        case InputEventType::Resize:
            // Later events in the same list convert y with the new height; earlier ones have used
            // the old one.
            SetScreenSize(e.width, e.height);
            break;
        case InputEventType::MouseDown:
        case InputEventType::MouseUp:
            mouse_ = ToScreen(e.x, e.y);
            if (int i = MouseIndex(e.button); i >= 0) {
                if (e.type == InputEventType::MouseDown)
                    Press(mouseButtons_[i]);
                else
                    Release(mouseButtons_[i]);
            }
            break;
        case InputEventType::MouseMove:
            mouse_ = ToScreen(e.x, e.y);
            break;
        case InputEventType::MouseWheel:
            scroll_.y += e.wheel;
            break;
        case InputEventType::FingerDown:
            FingerDown(e.fingerId, ToScreen(e.x, e.y));
            break;
        case InputEventType::FingerMove:
            FingerMove(e.fingerId, ToScreen(e.x, e.y));
            break;
        case InputEventType::FingerUp:
            FingerUp(e.fingerId, ToScreen(e.x, e.y));
            break;
        case InputEventType::KeyDown:
            Press(keys_[e.key]);
            break;
        case InputEventType::KeyUp:
            Release(keys_[e.key]);
            break;
        case InputEventType::TextInput:
            text_ += e.text;
            break;
    }
}

// Finished fingers are skipped because they stay listed for a frame, and a new touch may carry the
// same raw id. The pointer goes stale once fingers_ grows or shrinks.
Input::Finger* Input::FindActive(int64_t rawId) {
    for (Finger& f : fingers_)
        if (f.rawId == rawId && !f.ended && !f.canceled && !f.liftNextFrame) return &f;
    return nullptr;
}

// Fingers that have just ended still hold their number: with 0 ending and 1 down, a finger
// arriving in that frame gets 2.
int Input::FreeFingerId() const {
    for (int id = 0;; ++id) {
        bool used = std::any_of(fingers_.begin(), fingers_.end(),
                                [&](const Finger& f) { return f.id == id; });
        if (!used) return id;
    }
}

void Input::FingerDown(int64_t rawId, Vector2 p) {
    if (FindActive(rawId)) return;
    // Taken before push_back, or the new finger would count itself. If the primary lifts while
    // another finger stays down, no finger takes over until one lands with none down.
    const bool anyDown = std::any_of(fingers_.begin(), fingers_.end(), [](const Finger& f) {
        return !f.ended && !f.canceled && !f.liftNextFrame;
    });
    fingers_.push_back(
        {.rawId = rawId, .id = FreeFingerId(), .position = p, .previous = p, .began = true});
    if (!anyDown && !hasPrimary_) {
        hasPrimary_ = true;
        primaryRawId_ = rawId;
        mouse_ = p;
        Press(mouseButtons_[0]);
    }
}

void Input::FingerMove(int64_t rawId, Vector2 p) {
    Finger* f = FindActive(rawId);
    if (!f) return;
    f->position = p;
    if (hasPrimary_ && primaryRawId_ == rawId) mouse_ = p;
}

void Input::FingerUp(int64_t rawId, Vector2 p) {
    Finger* f = FindActive(rawId);
    if (!f) return;
    f->position = p;
    if (f->began)
        f->liftNextFrame = true;
    else
        f->ended = true;
    if (hasPrimary_ && primaryRawId_ == rawId) {
        mouse_ = p;
        Release(mouseButtons_[0]);
        hasPrimary_ = false;
    }
}

void Input::CancelAll() {
    for (Finger& f : fingers_) {
        // A finger that ended in this frame is reported as Canceled too, since BuildTouches tests
        // that flag first.
        f.canceled = true;
        f.liftNextFrame = false;
    }
    hasPrimary_ = false;
    for (Button& b : mouseButtons_) Release(b);
}

void Input::BuildTouches() {
    touches_.clear();
    for (const Finger& f : fingers_) {
        Touch t{.fingerId = f.id, .position = f.position, .deltaPosition = f.position - f.previous};
        // The order matters: a finger that moved and lifted reports Ended, with its last movement
        // still in deltaPosition.
        if (f.canceled)
            t.phase = TouchPhase::Canceled;
        else if (f.ended)
            t.phase = TouchPhase::Ended;
        else if (f.began)
            t.phase = TouchPhase::Began;
        else if (t.deltaPosition == Vector2{})
            t.phase = TouchPhase::Stationary;
        else
            t.phase = TouchPhase::Moved;
        touches_.push_back(t);
    }
}

}  // namespace engine
