#include "standins/services/web/BrowserTab.h"

#include <emscripten/emscripten.h>

#include "standins/services/UrlOpener.h"

namespace platform {

bool OpenInNewTab(const std::string& url) {
    // market: addresses belong to a phone's store app, which a browser lacks.
    if (!IsAllowedUrl(url) || url.size() < 8 || (url[0] != 'h' && url[0] != 'H')) return false;
    // clang-format off
    EM_ASM({
        // A browser opens a tab only while a tap's activation lasts. A mouse
        // press gives one; a finger only when it lifts, and the grown-up gate
        // lets go while the finger is still down: the tab then opens as it
        // lifts. With noopener the browser hands back no window either way.
        var url = UTF8ToString($0);
        var open = function() { window.open(url, '_blank', 'noopener,noreferrer'); };
        var activation = navigator.userActivation;
        if (!activation || activation.isActive) {
            open();
            return;
        }
        var onLift = function() {
            removeEventListener('touchend', onLift, true);
            removeEventListener('pointerup', onLift, true);
            open();
        };
        addEventListener('touchend', onLift, true);
        addEventListener('pointerup', onLift, true);
    }, url.c_str());
    return true;
    // clang-format on
}

}  // namespace platform
