#pragma once

#include <filesystem>
#include <future>
#include <memory>
#include <mutex>
#include <vector>

#include "artwork/ExportPlatform.h"

namespace platform {

// The setting that answers the permission question (a desktop has no
// permission dialog): 0 denied, 1 granted, 2 should ask; missing reads granted.
inline constexpr const char* kGalleryPermissionKey = "Gallery Permission";

// The gallery saver on a desktop: albums are folders under the pictures
// folder. The PNG is encoded and written off the main thread; the completion
// comes on the main thread in the update phase after the file is in place.
// The pixels of the last save written are kept for the next capture to read
// into (SpareBuffer): memory already mapped in is filled several times faster.
class DesktopGallerySaver final : public artwork::GallerySaver {
public:
    explicit DesktopGallerySaver(std::filesystem::path picturesFolder);
    ~DesktopGallerySaver() override;  // waits for saves still running

    artwork::GalleryPermission CheckPermission() override;
    artwork::GalleryPermission SaveImage(artwork::ScreenImage image, const std::string& album,
                                         const std::string& fileName,
                                         artwork::SaveCompletion done) override;
    void OpenSettings(const engine::GrownUpPass& pass) override;
    std::vector<uint8_t> SpareBuffer() override;

    // Blocks until every started save has finished writing (tests, benchmarks).
    void WaitForSaves();
    int settingsOpened() const { return settingsOpened_; }
    const std::filesystem::path& picturesFolder() const { return picturesFolder_; }

private:
    // Handed back by the saving threads.
    struct Spare {
        std::mutex mutex;
        std::vector<uint8_t> bytes;
    };

    std::filesystem::path picturesFolder_;
    std::shared_ptr<Spare> spare_ = std::make_shared<Spare>();
    std::vector<std::shared_future<bool>> running_;
    int settingsOpened_ = 0;
};

}  // namespace platform
