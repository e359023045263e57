/*
 * Runs the app as a series of browser frames and passes page events back into it. RunFrames stores
 * the callbacks in one function-local static, which the frame function, the visibility handler and
 * the exported pagehide entry all read, so it is filled before any of them is registered. When a
 * frame returns false, the loop is cancelled, then finish runs and its exit code goes to the page.
 */
#include "engine/platform/web/WebLoop.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <cstdio>
#include <utility>

namespace engine::web {
namespace {

PageCallbacks& Page() {
    static PageCallbacks page;
    return page;
}

void OneFrame() {
    static bool first = true;
    const double start = emscripten_get_now();
    const bool more = Page().frame();
    // What the frame's own work took, for the budgets (web/bench/).
    EM_ASM({ Module.tintwellFrameDone($0); }, emscripten_get_now() - start);
    if (first) {
        first = false;
        EM_ASM({
            if (Module.onTintwellFirstFrame) Module.onTintwellFirstFrame();
        });
    }
    if (more) return;
    emscripten_cancel_main_loop();
    ReportStopped(Page().finish());
}

EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* event, void*) {
    if (event->hidden) Page().saveNow();
    return EM_FALSE;
}

}  // namespace

}  // namespace engine::web

// Called by the page's pagehide listener (pre.js).
extern "C" EMSCRIPTEN_KEEPALIVE void tintwell_page_hidden() {
    engine::web::Page().saveNow();
}

namespace engine::web {

void ReportStopped(int exitCode) {
    std::printf("Tintwell Paint stopped with exit code %d\n", exitCode);
    EM_ASM(
        {
            if (Module.onTintwellStopped) Module.onTintwellStopped($0);
        },
        exitCode);
}

void RunFrames(PageCallbacks callbacks) {
    Page() = std::move(callbacks);
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, OnVisibility);
    EM_ASM({
        addEventListener(
            'pagehide', function() { Module._tintwell_page_hidden(); });
    });
    // 0: at the display's own rate (requestAnimationFrame).
    emscripten_set_main_loop(OneFrame, 0, EM_TRUE);
    // With EM_TRUE above, emscripten leaves by throwing a JavaScript exception, so control does
    // not come back here.
    __builtin_unreachable();
}

}  // namespace engine::web
