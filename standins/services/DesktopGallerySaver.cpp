/*
 * Saves captured screens as PNG files in album folders, with a preference standing in for the
 * permission dialog. SaveImage checks the permission, cleans both names and starts a background
 * write, whose future goes both to running_ and to a routine that polls it once per frame. That
 * routine calls the completion, while running_ lets the destructor wait for unfinished writes. The
 * pixel buffer of a finished write returns through spare_, which a mutex guards.
 */
#include "standins/services/DesktopGallerySaver.h"

#include <memory>
#include <utility>

#include "artwork/ScreenCapture.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/Prefs.h"

namespace platform {
namespace {

using artwork::GalleryPermission;

// Hands the result to `done` on the main thread once the work is finished.
engine::Routine DeliverWhenDone(std::shared_future<bool> work, std::filesystem::path file,
                                artwork::SaveCompletion done) {
    // Never before the caller has seen the first answer.
    do {
        // Polling with a zero wait keeps the main thread from blocking on the write.
        co_await engine::WaitForNextFrame{};
    } while (work.wait_for(std::chrono::seconds(0)) != std::future_status::ready);
    if (done) done(work.get(), file.string());
}

// Only the last part of the name, so the album stays the folder it names.
std::string PlainName(const std::string& name) {
    // "../../MyPictures" becomes "MyPictures"; "Pics/" has an empty last part and "a/.." ends in
    // "..", so both fall back to "Picture.png".
    const std::string last = std::filesystem::path(name).filename().string();
    if (last.empty() || last == "." || last == "..") return "Picture.png";
    return last;
}

}  // namespace

DesktopGallerySaver::DesktopGallerySaver(std::filesystem::path picturesFolder)
    : picturesFolder_(std::move(picturesFolder)) {}

DesktopGallerySaver::~DesktopGallerySaver() {
    WaitForSaves();
}

GalleryPermission DesktopGallerySaver::CheckPermission() {
    const int answer =
        engine::Prefs::GetInt(kGalleryPermissionKey, int(GalleryPermission::Granted));
    // Any value other than 0 and 2 reads as granted.
    if (answer == 0) return GalleryPermission::Denied;
    if (answer == 2) return GalleryPermission::ShouldAsk;
    return GalleryPermission::Granted;
}

GalleryPermission DesktopGallerySaver::SaveImage(artwork::ScreenImage image,
                                                 const std::string& album,
                                                 const std::string& fileName,
                                                 artwork::SaveCompletion done) {
    const GalleryPermission permission = CheckPermission();
    if (permission != GalleryPermission::Granted) return permission;
    const std::filesystem::path file = picturesFolder_ / PlainName(album) / PlainName(fileName);
    // Keeps the list from growing with every save. The delivering routine holds its own copy of
    // the future, so no result is lost.
    std::erase_if(running_, [](const std::shared_future<bool>& f) {
        return f.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    std::shared_future<bool> work = artwork::WriteScreenPngInBackground(
        std::move(image), file, [spare = spare_](artwork::ScreenImage& written) {
            // The callback shares ownership of the spare, so it does not depend on the saver. The
            // larger buffer wins: a 100-byte one does not replace a 140-byte one.
            const std::lock_guard lock(spare->mutex);
            if (spare->bytes.capacity() < written.rgba.capacity()) spare->bytes.swap(written.rgba);
        });
    running_.push_back(work);
    // Without an engine there are no frames to poll on, so the call blocks and reports before it
    // returns.
    if (engine::Engine::HasCurrent()) {
        engine::Engine::Current().routines().Start(DeliverWhenDone(work, file, std::move(done)),
                                                   nullptr);
    } else if (done) {
        done(work.get(), file.string());
    }
    return permission;
}

void DesktopGallerySaver::OpenSettings(const engine::GrownUpPass&) {
    ++settingsOpened_;
    engine::Log::Info(std::string("Gallery access is the setting \"") + kGalleryPermissionKey +
                      "\": 1 allows it");
}

std::vector<uint8_t> DesktopGallerySaver::SpareBuffer() {
    const std::lock_guard lock(spare_->mutex);
    // Leaves an empty vector behind, so a buffer is handed out once.
    return std::exchange(spare_->bytes, {});
}

void DesktopGallerySaver::WaitForSaves() {
    // Waits for the files only; completions still need a frame.
    for (auto& work : running_) work.wait();
    running_.clear();
}

}  // namespace platform
