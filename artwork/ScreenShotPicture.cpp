/*
 * Carries a tap on save through permission, capture and saving, and turns each outcome into a
 * message. A tap that is not refused starts the ScreenShot routine, which asks for the pixels,
 * waits for the end of the frame and gives the image to the gallery saver. The saver answers
 * twice: at once with a permission, and later through the completion, which leads to CallBack.
 */
#include "artwork/ScreenShotPicture.h"

#include <ctime>

#include "artwork/GalleryFileName.h"
#include "artwork/ScreenCapture.h"
#include "canvas/PaintManager.h"
#include "engine/core/Engine.h"

using artwork::GalleryPermission;
using artwork::ShowExportMessage;

void ScreenShotPicture::OnEnable() {
    callback_ = std::make_shared<artwork::SaveCompletion>(
        [this](bool success, const std::string& path) { CallBack(success, path); });
}

void ScreenShotPicture::OnDisable() {
    // Drops the one strong reference kept here, so pending saves can no longer lock theirs.
    // Enabling again makes a new completion, and results of saves begun earlier stay dropped.
    callback_.reset();
}

void ScreenShotPicture::OnStart() {
    tintwell = gravlin_Tintwell::PaintManager::tintwell;
}

void ScreenShotPicture::takeScrenShot() {
    artwork::GallerySaver* saver = artwork::ExportPlatform::Current().gallery;
    if (!saver) return;
    switch (saver->CheckPermission()) {
        case GalleryPermission::Granted:
        // Goes on as if granted; the answer of SaveImage then decides which message is shown.
        case GalleryPermission::ShouldAsk:
            StartRoutine(ScreenShot());
            break;
        case GalleryPermission::Denied:
            // Counts 0, 1 and 2 become 1, 2 and 3 with the short message; the fourth refusal finds
            // 3, starts over at 0 and shows the panel.
            if (valueDenied <= 2) {
                ++valueDenied;
                ShowExportMessage("FILE ACCESS DENIED!");
            } else {
                valueDenied = 0;
                ShowExportMessage("ALLOW ACCESS ON SETTINGS!");
                if (deniedPanel) deniedPanel->SetActive(true);
            }
            break;
    }
}

engine::Routine ScreenShotPicture::ScreenShot() {
    artwork::GallerySaver* gallery = artwork::ExportPlatform::Current().gallery;
    // Read as this frame is drawn.
    artwork::ScreenCaptureRequest capture(gallery ? gallery->SpareBuffer()
                                                  : std::vector<uint8_t>{});
    co_await engine::WaitForEndOfFrame{};
    // Looked up again, since the saver found before the wait may be gone by now.
    artwork::ExportPlatform& platform = artwork::ExportPlatform::Current();
    if (!platform.gallery) co_return;
    std::optional<artwork::ScreenImage> shot = capture.Take();
    if (!shot) {
        ShowExportMessage("SAVED FAILED");
        co_return;
    }
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The completion may arrive after this component is disabled or destroyed, so the lambda holds
    // neither `this` nor a strong reference.
    std::weak_ptr<artwork::SaveCompletion> weak = callback_;
    const GalleryPermission answer =
        platform.gallery->SaveImage(std::move(*shot), artwork::kGalleryAlbum,
                                    artwork::GalleryFileName(platform.productName, local),
                                    [weak](bool success, const std::string& path) {
                                        if (auto callback = weak.lock()) (*callback)(success, path);
                                    });
    switch (answer) {
        case GalleryPermission::Denied:
            ShowExportMessage("FILE ACCESS FAILED");
            break;
        case GalleryPermission::ShouldAsk:
            ShowExportMessage("PLEASE ALLOW ACCESS");
            break;
        case GalleryPermission::Granted:
            // Sound and effect follow the accepted request, not the finished save; a completion
            // may still report failure after them.
            if (backgroundShot) engine::Engine::Instantiate(*backgroundShot, &owner());
            if (platform.playSfx) platform.playSfx("ScreenShot");
            break;
    }
}

void ScreenShotPicture::CallBack(bool success, const std::string&) {
    ShowExportMessage(success ? "SAVED, Check your Gallery" : "SAVED FAILED");
}

void ScreenShotPicture::OpenSettings() {
    if (!artwork::ExportPlatform::Current().gallery) return;
    // The system settings are outside the app.
    artwork::AskGrownUp("the system settings", [](const engine::GrownUpPass& pass) {
        // Looked up when the gate opens, not when it was asked.
        if (artwork::GallerySaver* saver = artwork::ExportPlatform::Current().gallery)
            saver->OpenSettings(pass);
    });
}
