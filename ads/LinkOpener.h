#pragma once

#include <functional>
#include <string>

// How the ads library leaves the app for a link (an install button, the more
// apps button). The app plugs in its opener, behind its grown-up check; until
// it does, links are refused with a warning.
struct LinkOpener {
    // hook: LinkOpener::open
    static inline std::function<void(const std::string& url)> open;
    static void Open(const std::string& url);
};
