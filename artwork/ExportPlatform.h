#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/GrownUpPass.h"

// What the export and the rating prompt need from the operating system. The
// phone has these services; on the desktop standins/services/ stands in for them. The
// app installs them at start; a missing one is skipped.
namespace artwork {

// The gallery saver's answers, as the phone's service numbers them.
enum class GalleryPermission : int { Denied = 0, Granted = 1, ShouldAsk = 2 };

// A screen capture: width * height * 4 bytes, row 0 at the top; the alpha
// bytes mean nothing (the picture is saved as 24-bit RGB).
struct ScreenImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
};

// Called on the main thread once the picture is in the gallery or could not be put there.
using SaveCompletion = std::function<void(bool success, const std::string& path)>;

class GallerySaver {
public:
    virtual ~GallerySaver() = default;
    virtual GalleryPermission CheckPermission() = 0;
    // Starts the save and answers at once; `done` follows later when the
    // answer was Granted, and never otherwise.
    virtual GalleryPermission SaveImage(ScreenImage image, const std::string& album,
                                        const std::string& fileName, SaveCompletion done) = 0;
    // Shows this app's page of the system settings: it leaves the app, so
    // only behind the parental gate.
    virtual void OpenSettings(const engine::GrownUpPass& pass) = 0;
    // Memory to read the next capture into: the pixels of an earlier save,
    // given back once they are written, so that a save does not hold up the
    // main thread while fresh memory is mapped in. Empty when there is none.
    virtual std::vector<uint8_t> SpareBuffer() { return {}; }
};

struct ShareRequest {
    std::filesystem::path file;
    std::string subject;
    std::string url;
    std::string text;
};

class ShareSheet {
public:
    virtual ~ShareSheet() = default;
    virtual void Share(const ShareRequest& request) = 0;
};

// Opens an address in the browser or the store app; false when it was refused.
using UrlOpener = std::function<bool(const engine::GrownUpPass& pass, const std::string& url)>;
// What runs once a grown-up has passed the gate, with the pass that lets it
// leave the app.
using GrownUpRequest = std::function<void(const engine::GrownUpPass& pass)>;
// Asks a grown-up to confirm before anything leaves the app; `passed` runs
// only when they do.
using ParentalGate = std::function<void(GrownUpRequest passed)>;

struct ExportPlatform {
    std::string productName;
    std::string packageId;
    std::filesystem::path cacheFolder;
    // Where the gallery's albums are folders; a page saved as a PDF goes into
    // the gallery's album there too.
    std::filesystem::path picturesFolder;
    GallerySaver* gallery = nullptr;
    ShareSheet* shareSheet = nullptr;
    UrlOpener openUrl;
    ParentalGate parentalGate;
    std::function<void(const std::string&)> showMessage;  // the on-screen toast
    std::function<void(const std::string&)> playSfx;      // a named sound effect

    // hook: ExportPlatform::Current
    static ExportPlatform& Current();
};

// The store's page of this app: its app-details address with `id` set to the
// package identifier.
std::string StorePageUrl(const std::string& packageId);

// Opens url behind the parental gate. Without a gate nothing leaves the app.
void OpenOutsideApp(const std::string& url);
// Runs `passed` behind the parental gate; without a gate it is refused with a
// warning naming `what`.
void AskGrownUp(const std::string& what, GrownUpRequest passed);

void ShowExportMessage(const std::string& text);

}  // namespace artwork
