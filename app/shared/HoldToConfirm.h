#pragma once

// The grown-up check: a button held down without a break for `seconds`. A
// child's quick taps never get through; letting go starts again.
class HoldToConfirm {
public:
    explicit HoldToConfirm(float seconds = 3.0f) : seconds_(seconds) {}

    void Press() { held_ = 0, holding_ = true; }
    void Release() { held_ = 0, holding_ = false; }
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
};
