#include "artwork/SharePicture.h"

#include "artwork/AtomicFile.h"
#include "artwork/ScreenCapture.h"
#include "canvas/PaintManager.h"
#include "engine/core/Log.h"
#include "engine/io/Png.h"

namespace artwork {

ShareRequest ShareRequestFor(const std::filesystem::path& file, const std::string& productName,
                             const std::string& packageId) {
    return {file, "This is my score", StorePageUrl(packageId),
            "Look at my art work!. I made it with the App '" + productName +
                "' Get It on Google Play:"};
}

bool WriteScreenPng(const ScreenImage& image, const std::filesystem::path& file) {
    auto png = engine::EncodePngRgb(image.rgba, image.width, image.height,
                                    engine::RowOrder::TopFirst, engine::PngSpeed::Fast);
    if (!png) {
        engine::Log::Error("Could not encode " + file.string() + ": " + png.error());
        return false;
    }
    std::string error;
    if (!WriteFileAtomically(file, *png, error)) {
        engine::Log::Error("Could not write " + file.string() + ": " + error);
        return false;
    }
    return true;
}

}  // namespace artwork

void SharePicture::OnStart() {
    tintwell = gravlin_Tintwell::PaintManager::tintwell;
}

void SharePicture::sendShare() {
    StartRoutine(Share());
}

engine::Routine SharePicture::Share() {
    co_await engine::WaitForEndOfFrame{};
    const artwork::ExportPlatform& platform = artwork::ExportPlatform::Current();
    std::optional<artwork::ScreenImage> shot = artwork::CaptureScreen();
    if (!shot || platform.cacheFolder.empty()) co_return;
    const std::filesystem::path file = platform.cacheFolder / artwork::kSharedFileName;
    if (!artwork::WriteScreenPng(*shot, file)) co_return;
    if (platform.shareSheet)
        platform.shareSheet->Share(
            artwork::ShareRequestFor(file, platform.productName, platform.packageId));
}
