#include "artwork/SharePicture.h"

#include <chrono>

#include "artwork/ScreenCapture.h"
#include "canvas/PaintManager.h"

namespace artwork {

ShareRequest ShareRequestFor(const std::filesystem::path& file, const std::string& productName,
                             const std::string& packageId) {
    return {file, "This is my score", StorePageUrl(packageId),
            "Look at my art work!. I made it with the App '" + productName +
                "' Get It on Google Play:"};
}

}  // namespace artwork

void SharePicture::OnStart() {
    tintwell = gravlin_Tintwell::PaintManager::tintwell;
}

void SharePicture::sendShare() {
    StartRoutine(Share());
}

engine::Routine SharePicture::Share() {
    artwork::ScreenCaptureRequest capture;  // read as this frame is drawn
    co_await engine::WaitForEndOfFrame{};
    const artwork::ExportPlatform& platform = artwork::ExportPlatform::Current();
    std::optional<artwork::ScreenImage> shot = capture.Take();
    if (!shot || platform.cacheFolder.empty()) {
        artwork::ShowExportMessage(artwork::kShareFailedMessage);
        co_return;
    }
    const std::filesystem::path file = platform.cacheFolder / artwork::kSharedFileName;
    // Encoded and synced beside the frames; the sheet follows once it is written.
    std::shared_future<bool> written = artwork::WriteScreenPngInBackground(std::move(*shot), file);
    while (written.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        co_await engine::WaitForNextFrame{};
    if (!written.get()) {
        // The reason is logged by the writer; the child sees that nothing was shared.
        artwork::ShowExportMessage(artwork::kShareFailedMessage);
        co_return;
    }
    if (platform.shareSheet)
        platform.shareSheet->Share(
            artwork::ShareRequestFor(file, platform.productName, platform.packageId));
}
