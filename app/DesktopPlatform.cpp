#include "app/DesktopPlatform.h"

#include <memory>

#include "ads/LinkOpener.h"
#include "app/painting/ShareDialog.h"
#include "app/shared/DebugShow.h"
#include "app/shared/ParentalGatePanel.h"
#include "app/shared/SfxPlayer.h"
#include "artwork/ExportPlatform.h"
#include "engine/core/Log.h"
#include "printing/Printing.h"
#include "standins/services/DesktopGallerySaver.h"
#include "standins/services/DesktopShareSheet.h"
#include "standins/services/PicturesFolder.h"
#include "standins/services/UrlOpener.h"
#ifdef __EMSCRIPTEN__
#include "standins/services/web/BrowserGallerySaver.h"
#endif

namespace app {

void InstallDesktopPlatform(const engine::DataFolders& folders,
                            const std::optional<std::filesystem::path>& dataDir) {
    // They live as long as the process; a save still running at exit is
    // finished when the saver goes.
    static std::unique_ptr<artwork::GallerySaver> gallery;
    static platform::DesktopShareSheet shareSheet;
    const std::filesystem::path pictures =
        platform::PicturesFolder(dataDir, platform::PicturesEnvironment::FromProcess());
#ifdef __EMSCRIPTEN__
    // A browser's gallery is its downloads folder.
    gallery = std::make_unique<platform::BrowserGallerySaver>(pictures);
#else
    gallery = std::make_unique<platform::DesktopGallerySaver>(pictures);
#endif
    shareSheet.present = [](const artwork::ShareRequest& request) {
        if (ShareDialog* dialog = ShareDialog::instance.get()) dialog->Show(request);
    };
    openFolder = [](const engine::GrownUpPass& pass, const std::filesystem::path& folder) {
        return platform::OpenFolder(pass, folder);
    };

    artwork::ExportPlatform& p = artwork::ExportPlatform::Current();
    p.productName = kProductName;
    p.packageId = kPackageId;
    p.cacheFolder = folders.cache;
    p.picturesFolder = pictures;
    p.gallery = gallery.get();
    p.shareSheet = &shareSheet;
    p.openUrl = [](const engine::GrownUpPass& pass, const std::string& url) {
        return platform::OpenUrl(pass, url);
    };
    p.parentalGate = [](artwork::GrownUpRequest passed) { AskParentalGate(std::move(passed)); };
    p.showMessage = DebugShow::Message;
    p.playSfx = PlaySfxIfLoaded;
    // The ads' links (install, promotions, more apps) leave the same way,
    // behind the gate.
    LinkOpener::askGate = [](LinkOpener::Request passed) { AskParentalGate(std::move(passed)); };
    // Printing and PDFs: CUPS and cairo where the platform has them.
    printing::InstallSystemPrinting();
    LinkOpener::open = [](const engine::GrownUpPass& pass, const std::string& url) {
        if (!platform::OpenUrl(pass, url)) DebugShow::Message("That page could not be opened.");
    };
}

}  // namespace app
