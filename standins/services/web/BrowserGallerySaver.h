#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "standins/services/DesktopGallerySaver.h"

namespace platform {

// The gallery in a browser is the downloads folder: the picture is written as
// on a desktop (in the data folder, in memory), handed to the browser as a
// download with its gallery name, and removed again, so that saved pictures
// do not pile up in the page's storage.
class BrowserGallerySaver final : public artwork::GallerySaver {
public:
    explicit BrowserGallerySaver(std::filesystem::path picturesFolder);

    artwork::GalleryPermission CheckPermission() override;
    artwork::GalleryPermission SaveImage(artwork::ScreenImage image, const std::string& album,
                                         const std::string& fileName,
                                         artwork::SaveCompletion done) override;
    void OpenSettings(const engine::GrownUpPass& pass) override;
    std::vector<uint8_t> SpareBuffer() override;

private:
    DesktopGallerySaver files_;
};

// Hands a file of the page's own file system to the browser as a download
// named `name`; false when the file cannot be read.
bool DownloadFile(const std::string& path, const std::string& name);

}  // namespace platform
