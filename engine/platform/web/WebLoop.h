#pragma once

#include <functional>

namespace engine::web {

struct PageCallbacks {
    std::function<bool()> frame;    // one frame; false after the last
    std::function<void()> saveNow;  // write and persist what must outlive the page
    std::function<int()> finish;    // after the last frame: the exit code
};

// Hands the frames to the browser, which calls one per display refresh (and
// none while the page is hidden). A page can be closed or frozen once hidden
// without another frame, so saveNow runs when it is hidden and when it goes
// (visibilitychange, pagehide). Never returns.
[[noreturn]] void RunFrames(PageCallbacks callbacks);

// Tells the page that the app stopped (after its last frame, or before the
// first when it could not start), so that it can say so.
void ReportStopped(int exitCode);

}  // namespace engine::web
