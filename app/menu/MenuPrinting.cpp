#include "app/menu/MenuPrinting.h"

#include <string>
#include <vector>

#include "app/shared/AppContent.h"
#include "app/shared/GrownUpsCorner.h"
#include "app/shared/PrintDialog.h"
#include "artwork/ArtworkKey.h"
#include "artwork/ArtworkStore.h"
#include "artwork/ColoringOption.h"
#include "artwork/DrawingPanel.h"
#include "artwork/PageCatalog.h"
#include "artwork/PrintPicture.h"
#include "artwork/TextureColoring.h"
#include "engine/ui/Button.h"
#include "engine/ui/Icons.h"
#include "printing/Printing.h"
#include "stickers/StickerPicture.h"

namespace app {
namespace {

// What the store keeps of a page, read on the main thread and put together on
// the worker: the sheet's file (outlines, or the blank sheet whose size a
// slot takes), the artwork and the menu's picture of the stickers.
struct StoredPage {
    std::filesystem::path sheetFile;
    bool coloring = false;
    std::string artwork;
    std::string stickers;
};

engine::RgbaImage PutTogether(const StoredPage& stored, bool emptyPage) {
    std::optional<engine::RgbaImage> sheet = artwork::ReadPngPicture(stored.sheetFile);
    if (!sheet) return {};
    artwork::PageLayers layers;
    layers.width = sheet->width;
    layers.height = sheet->height;
    if (stored.coloring) {
        layers.lineArt = std::move(sheet->pixels);
        layers.frame = PageFrameUv();
    }
    if (!emptyPage) {
        // Stored at another size, the artwork is fitted as the canvas fits it.
        if (auto paint = artwork::DecodeStoredPicture(stored.artwork))
            layers.paint = artwork::ScalePicture(*paint, layers.width, layers.height).pixels;
        // The menu keeps its stickers' picture smaller than the page: drawn
        // up to the page's size, smoothly.
        if (auto small = artwork::DecodeStoredPicture(stored.stickers); small && small->width > 0) {
            engine::RgbaImage drawn{layers.width, layers.height, {}};
            drawn.pixels.assign(size_t(layers.width) * size_t(layers.height) * 4, 0);
            stickers::DrawTurned(drawn, *small, float(layers.width) / 2, float(layers.height) / 2,
                                 0, float(layers.width) / float(small->width));
            layers.stickers = std::move(drawn.pixels);
        }
    }
    return artwork::ComposePrintPicture(layers);
}

PrintablePage StorePage(std::string title, std::string key, std::filesystem::path sheetFile,
                        bool coloring) {
    PrintablePage page;
    page.name = std::move(title);
    page.hasEmptyPage = coloring;
    page.prepare = [key = std::move(key), sheetFile = std::move(sheetFile),
                    coloring](bool emptyPage) -> PictureMaker {
        StoredPage stored{sheetFile, coloring, "", ""};
        if (!emptyPage) {
            stored.artwork = artwork::StoredText(key);
            stored.stickers = artwork::StoredText(artwork::StickerPictureKey(key));
        }
        return [stored = std::move(stored), emptyPage] { return PutTogether(stored, emptyPage); };
    };
    return page;
}

// Every page, then every slot.
std::vector<PrintablePage> StoredPages(int drawingSlots) {
    std::vector<PrintablePage> pages;
    const std::filesystem::path sheets = ContentDir() / "pages";
    if (TextureColoring* list = TextureColoring::instance.get())
        for (const ColoringPage& page : list->textureColoring)
            pages.push_back(
                StorePage(PageTitle(page.name), page.name, sheets / (page.name + ".png"), true));
    for (int slot = 0; slot < drawingSlots; ++slot)
        pages.push_back(StorePage(SlotTitle(slot),
                                  artwork::ArtworkKey(Option::Drawing, kBlankSheetName, slot),
                                  sheets / (std::string(kBlankSheetName) + ".png"), false));
    return pages;
}

// The one last opened in the mode the menu shows.
int LastOpened(int drawingSlots) {
    const int pageCount = TextureColoring::instance ? TextureColoring::instance->PageCount() : 0;
    if (ColoringOption::option == Option::Drawing)
        return pageCount + std::clamp(DrawingPanel::index, 0, std::max(drawingSlots - 1, 0));
    return std::clamp(ColoringOption::index, 0, std::max(pageCount - 1, 0));
}

}  // namespace

void AddMenuPrinting(engine::Scene& scene, GrownUpsCorner& corner, int drawingSlots) {
    if (!printing::SystemPrintingBuilt()) return;
    engine::Ref<PrintDialog> dialog = &AddPrintDialog(scene);
    const auto open = [dialog, drawingSlots](PrintDialog::Action action) {
        if (dialog) dialog->Open(action, StoredPages(drawingSlots), LastOpened(drawingSlots));
    };
    corner.AddEntry("grownups.print", "Print", engine::icon::Print,
                    [open] { open(PrintDialog::Action::Print); });
    corner.AddEntry("grownups.save-as-pdf", "Save as PDF", engine::icon::Pdf,
                    [open] { open(PrintDialog::Action::SavePdf); });
}

}  // namespace app
