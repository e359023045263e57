#pragma once

// One full-screen ad from show to close. SDKs may report the close twice or
// never, and the reward twice or after the close: the close and the reward
// are each taken once, and a creative that is gone without a close report
// counts as closed after kGraceSeconds, so the app never stays waiting.
class FullScreenWatch {
public:
    static constexpr float kGraceSeconds = 1.5f;

    void Begin() {
        *this = FullScreenWatch{};
        active_ = true;
    }
    void Cancel() { active_ = false; }
    bool active() const { return active_; }
    // True for the first close report of this show only.
    bool TakeClose() {
        if (!active_) return false;
        active_ = false;
        return true;
    }
    // True for the first reward of this show only, before or after the close.
    bool TakeReward() {
        if (rewarded_) return false;
        rewarded_ = true;
        return true;
    }
    // Once a frame; true once when the creative has been gone too long.
    bool Overdue(bool creativeUp, float seconds) {
        if (!active_) return false;
        goneFor_ = creativeUp ? 0 : goneFor_ + seconds;
        return goneFor_ >= kGraceSeconds;
    }

private:
    bool active_ = false, rewarded_ = false;
    float goneFor_ = 0;
};
