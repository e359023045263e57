/*
 * Saves pictures as PNG files in album folders below a pictures folder, with a stored setting
 * playing the part of the gallery permission. SaveImage answers with the permission at once and
 * writes on a worker thread, while a routine polls the result each frame and passes it to the
 * caller's completion. The futures in running_ let the destructor wait for writes still under way.
 */
#include "platform/DesktopGallerySaver.h"

#include <memory>
#include <system_error>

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
        // The wait comes before the first check, so even a finished save reports a frame later.
        co_await engine::WaitForNextFrame{};
    } while (work.wait_for(std::chrono::seconds(0)) != std::future_status::ready);
    if (done) done(work.get(), file.string());
}

// Only the last part of the name, so the album stays the folder it names.
std::string PlainName(const std::string& name) {
    // "a/b/c.png" becomes "c.png", while "a/" has no last part and gets the default name. ".."
    // would lead out of the folder.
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
    // A missing setting counts as granted, as does any number other than 0 and 2.
    const int answer =
        engine::Prefs::GetInt(kGalleryPermissionKey, int(GalleryPermission::Granted));
    if (answer == 0) return GalleryPermission::Denied;
    if (answer == 2) return GalleryPermission::ShouldAsk;
    return GalleryPermission::Granted;
}

GalleryPermission DesktopGallerySaver::SaveImage(artwork::ScreenImage image,
                                                 const std::string& album,
                                                 const std::string& fileName,
                                                 artwork::SaveCompletion done) {
    const GalleryPermission permission = CheckPermission();
    // Without permission nothing is written and `done` is not called; the return value is the only
    // answer.
    if (permission != GalleryPermission::Granted) return permission;
    const std::filesystem::path file = picturesFolder_ / PlainName(album) / PlainName(fileName);
    // Drops finished saves so the list does not grow. Waiting routines hold their own copies of
    // the future.
    std::erase_if(running_, [](const std::shared_future<bool>& f) {
        return f.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    // Shared, so the pixels are still there for the fallback if starting the thread throws.
    auto pixels = std::make_shared<const artwork::ScreenImage>(std::move(image));
    std::shared_future<bool> work;
    try {
        // The async policy matters: a deferred task would never report ready to the zero-second
        // polls, and DeliverWhenDone would loop forever.
        work = std::async(std::launch::async, [pixels, file] {
                   return artwork::WriteScreenPng(*pixels, file);
               }).share();
    } catch (const std::system_error&) {  // no thread to spare: save here
        std::promise<bool> now;
        // Puts the result into a future that is already ready, so the code below treats both ways
        // alike.
        now.set_value(artwork::WriteScreenPng(*pixels, file));
        work = now.get_future().share();
    }
    running_.push_back(work);
    if (engine::Engine::HasCurrent()) {
        engine::Engine::Current().routines().Start(DeliverWhenDone(work, file, std::move(done)),
                                                   nullptr);
    } else if (done) {
        // With no engine there are no frames to wait for, so this blocks until the file is done
        // and reports before returning.
        done(work.get(), file.string());
    }
    return permission;
}

void DesktopGallerySaver::OpenSettings() {
    ++settingsOpened_;
    engine::Log::Info(std::string("Gallery access is the setting \"") + kGalleryPermissionKey +
                      "\": 1 allows it");
}

void DesktopGallerySaver::WaitForSaves() {
    // Waits for the files only; completions still arrive through their routines.
    for (auto& work : running_) work.wait();
    running_.clear();
}

}  // namespace platform
