#include "app/painting/PrintPage.h"

#include "app/shared/AppContent.h"
#include "artwork/ColoringOption.h"
#include "artwork/DrawingPanel.h"
#include "artwork/PrintPicture.h"
#include "canvas/PaintManager.h"
#include "stickers/StickerPicture.h"

namespace app {
namespace {

// What the stickers' looks may hold until the worker lays them on the page;
// beyond it they are laid there at once.
constexpr size_t kKeptLooks = size_t(32) << 20;

}  // namespace

PrintablePage CanvasPrintPage() {
    PrintablePage page;
    const bool coloring = ColoringOption::option == Option::Coloring;
    const gravlin_Tintwell::Tintwell* canvas = gravlin_Tintwell::PaintManager::tintwell.get();
    const std::string name = canvas && canvas->maskTex ? canvas->maskTex->Name() : "";
    page.name = coloring ? PageTitle(name) : SlotTitle(DrawingPanel::index);
    page.hasEmptyPage = coloring;
    page.prepare = [coloring](bool emptyPage) -> PictureMaker {
        const gravlin_Tintwell::Tintwell* canvas = gravlin_Tintwell::PaintManager::tintwell.get();
        if (!canvas) return {};
        artwork::PageLayers layers;
        layers.width = canvas->texWidth;
        layers.height = canvas->texHeight;
        if (coloring) {
            layers.lineArt = canvas->maskPixels;
            layers.frame = PageFrameUv();
        }
        stickers::StickerLooks looks;
        if (!emptyPage) {
            layers.paint = canvas->pixels;
            looks = stickers::LookOfStickers(layers.width, layers.height, 1, kKeptLooks);
        }
        // The stickers are laid on the picture on the worker too.
        return [layers = std::move(layers), looks = std::move(looks)]() mutable {
            if (!looks.stickers.empty() || !looks.drawn.pixels.empty())
                layers.stickers = stickers::DrawLooks(std::move(looks)).pixels;
            return artwork::ComposePrintPicture(layers);
        };
    };
    return page;
}

}  // namespace app
