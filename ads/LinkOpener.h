#pragma once

#include <functional>
#include <string>

#include "engine/base/GrownUpPass.h"

// How the ads library leaves the app for a link (an install button, a
// promotion's picture, the more apps button): the app plugs in its parental
// gate and its opener, which takes the gate's pass. Until it does, links are
// refused with a warning.
struct LinkOpener {
    using Request = std::function<void(const engine::GrownUpPass& pass)>;
    // hook: LinkOpener::askGate
    static inline std::function<void(Request passed)> askGate;
    // hook: LinkOpener::open
    static inline std::function<void(const engine::GrownUpPass& pass, const std::string& url)> open;
    // Asks the gate, then opens url.
    static void Open(const std::string& url);
};
