/*
 * Saves a picture in two steps: files_ writes it to the page's file system, then the completion
 * callback passes the file to the browser and deletes it. The other calls go straight to files_.
 */
#include "standins/services/web/BrowserGallerySaver.h"

#include <emscripten/emscripten.h>

#include <system_error>
#include <utility>

namespace platform {

BrowserGallerySaver::BrowserGallerySaver(std::filesystem::path picturesFolder)
    : files_(std::move(picturesFolder)) {}

artwork::GalleryPermission BrowserGallerySaver::CheckPermission() {
    return files_.CheckPermission();
}

artwork::GalleryPermission BrowserGallerySaver::SaveImage(artwork::ScreenImage image,
                                                          const std::string& album,
                                                          const std::string& fileName,
                                                          artwork::SaveCompletion done) {
    // fileName is captured by copy, so the callback does not depend on the caller's string still
    // being there.
    return files_.SaveImage(
        std::move(image), album, fileName,
        [fileName, done = std::move(done)](bool success, const std::string& path) {
            const bool handedOver = success && DownloadFile(path, fileName);
            // DownloadFile has read the bytes by now, so the file can go. Removal is tried after a
            // failure too, and an error in it does not change the result; the path that done
            // receives is by then no more than a name.
            std::error_code ignored;
            std::filesystem::remove(path, ignored);
            if (done) done(handedOver, path);
        });
}

void BrowserGallerySaver::OpenSettings(const engine::GrownUpPass& pass) {
    files_.OpenSettings(pass);
}

std::vector<uint8_t> BrowserGallerySaver::SpareBuffer() {
    return files_.SpareBuffer();
}

bool DownloadFile(const std::string& path, const std::string& name) {
    // clang-format off
    return EM_ASM_INT({
        try {
            var bytes = FS.readFile(UTF8ToString($0));
            var link = document.createElement('a');
            link.href = URL.createObjectURL(new Blob([bytes], { type: 'image/png' }));
            link.download = UTF8ToString($1);
            document.body.appendChild(link);
            link.click();
            link.remove();
            // The blob's address stays valid for a minute, since the browser may still be reading
            // it after click returns.
            setTimeout(function() { URL.revokeObjectURL(link.href); }, 60000);
            return 1;
        } catch (e) {
            console.warn('Tintwell Paint: the picture could not be handed to the browser: ' + e);
            return 0;
        }
    }, path.c_str(), name.c_str()) != 0;
    // clang-format on
}

}  // namespace platform
