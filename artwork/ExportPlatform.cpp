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

void OpenOutsideApp(const std::string& url) {
    ExportPlatform& platform = ExportPlatform::Current();
    if (!platform.parentalGate || !platform.openUrl) {
        engine::Log::Warning("Not opening " + engine::LogSafe(url) +
                             ": no parental gate to ask first");
        return;
    }
    platform.parentalGate([url] {
        ExportPlatform& now = ExportPlatform::Current();
        if (now.openUrl && !now.openUrl(url) && now.showMessage)
            now.showMessage("Could not open the link");
    });
}

void ShowExportMessage(const std::string& text) {
    ExportPlatform& platform = ExportPlatform::Current();
    if (platform.showMessage) platform.showMessage(text);
}

}  // namespace artwork
