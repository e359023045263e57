#pragma once

// The grown-up check: a button held down by one pointer without a break for
// `seconds`. A child's quick taps never get through; letting go, sliding off
// (the caller's Release) or a second finger start it again, from a new press.
class HoldToConfirm {
public:
    explicit HoldToConfirm(float seconds = 3.0f) : seconds_(seconds) {}

    // A press by `pointer`; a press by another pointer while one holds
    // breaks the hold instead.
    void Press(int pointer) {
        if (holding_ && pointer != pointer_) {
            Release();
            return;
        }
        held_ = 0, holding_ = true, pointer_ = pointer;
    }
    void Release() { held_ = 0, holding_ = false; }
    bool holding() const { return holding_; }
    int pointer() const { return pointer_; }
    // True once, in the step in which the hold reaches its length.
    bool Advance(float dt) {
        if (!holding_) return false;
        held_ += dt;
        if (held_ < seconds_) return false;
        Release();
        return true;
    }
    float Progress() const { return held_ >= seconds_ ? 1.0f : held_ / seconds_; }

private:
    float seconds_;
    float held_ = 0;
    bool holding_ = false;
    int pointer_ = 0;
};
