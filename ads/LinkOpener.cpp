/*
 * Opens a link once the gate grants a pass; without gate or opener it only warns.
 */
#include "ads/LinkOpener.h"

#include "engine/core/Log.h"

void LinkOpener::Open(const std::string& url) {
    if (!askGate || !open) {
        engine::Log::Warning("No way to open links here: " + engine::LogSafe(url));
        return;
    }
    askGate([url](const engine::GrownUpPass& pass) {
        if (open) open(pass, url);
    });
}
