#include "standins/services/web/BrowserTab.h"

#include <emscripten/emscripten.h>

#include "standins/services/UrlOpener.h"

namespace platform {

bool OpenInNewTab(const std::string& url) {
    // market: addresses belong to a phone's store app, which a browser lacks.
    if (!IsAllowedUrl(url) || url.size() < 8 || (url[0] != 'h' && url[0] != 'H')) return false;
    // clang-format off
    return EM_ASM_INT({
        // With noopener the browser hands back no window even when it opened
        // one; it opens one only while a tap's activation lasts, which the
        // opening uses up.
        var activation = navigator.userActivation;
        var allowed = activation ? activation.isActive : true;
        var tab = window.open(UTF8ToString($0), '_blank', 'noopener,noreferrer');
        return tab !== null || allowed ? 1 : 0;
    }, url.c_str()) != 0;
    // clang-format on
}

}  // namespace platform
