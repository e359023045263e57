#pragma once

#include <functional>
#include <string>

#include "standins/adnetworks/StandInSwitches.h"

namespace adnetworks {

// Draws the stand-ins' test creatives; the app installs one. Called on the
// main thread only. Without one (unit tests) nothing is drawn and a test
// closes full-screen ads itself.
class CreativePresenter {
public:
    virtual ~CreativePresenter() = default;
    // A full-screen test creative whose close button appears after
    // closeAfterSeconds; userClosed runs when the person closes it.
    virtual void ShowFullScreen(const std::string& network, Format format, float closeAfterSeconds,
                                std::function<void()> userClosed) = 0;
    virtual void RemoveFullScreen() = 0;
    // A banner's load began: its place is taken until it shows, fails, is
    // hidden or removed.
    virtual void RequestBanner(int id, bool top) = 0;
    virtual void ShowBanner(int id, const std::string& network, bool top) = 0;
    virtual void SetBannerVisible(int id, bool visible) = 0;
    virtual void RemoveBanner(int id) = 0;  // destroyed, or its load failed

    // hook: CreativePresenter::current
    static inline CreativePresenter* current = nullptr;
};

}  // namespace adnetworks
