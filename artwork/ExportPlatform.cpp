/*
 * Passes export requests to the installed platform services and copes with those that are missing.
 * A link goes from OpenOutsideApp through AskGrownUp to the gate, and is opened only in the
 * callback that the gate runs with a pass.
 */
#include "artwork/ExportPlatform.h"

#include "engine/core/Log.h"

namespace artwork {

ExportPlatform& ExportPlatform::Current() {
    static ExportPlatform platform;
    return platform;
}

std::string StorePageUrl(const std::string& packageId) {
    return "https://play.google.com/store/apps/details?id=" + packageId;
}

void AskGrownUp(const std::string& what, GrownUpRequest passed) {
    ExportPlatform& platform = ExportPlatform::Current();
    if (!platform.parentalGate) {
        engine::Log::Warning("Not opening " + engine::LogSafe(what) +
                             ": no parental gate to ask first");
        return;
    }
    platform.parentalGate(std::move(passed));
}

void OpenOutsideApp(const std::string& url) {
    if (!ExportPlatform::Current().openUrl) {
        engine::Log::Warning("Not opening " + engine::LogSafe(url) + ": no way to open links here");
        return;
    }
    // The gate may run this after the function has returned, so the url is copied and the platform
    // is looked up afresh, with its opener checked again.
    AskGrownUp(url, [url](const engine::GrownUpPass& pass) {
        ExportPlatform& now = ExportPlatform::Current();
        if (now.openUrl && !now.openUrl(pass, url) && now.showMessage)
            now.showMessage("Could not open the link");
    });
}

void ShowExportMessage(const std::string& text) {
    ExportPlatform& platform = ExportPlatform::Current();
    if (platform.showMessage) platform.showMessage(text);
}

}  // namespace artwork
