#include "ads/LinkOpener.h"

#include "engine/core/Log.h"

void LinkOpener::Open(const std::string& url) {
    if (!open) {
        engine::Log::Warning("No way to open links here: " + engine::LogSafe(url));
        return;
    }
    open(url);
}
