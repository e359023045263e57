#include "app/painting/PaintingStickers.h"

#include <fstream>
#include <string>
#include <vector>

#include "app/ads/BonusStickerRow.h"
#include "app/ads/BonusStickers.h"
#include "app/painting/PaintingLayout.h"
#include "app/painting/PaintingScene.h"
#include "app/painting/SheetFit.h"
#include "app/painting/StickerPanel.h"
#include "app/shared/AppContent.h"
#include "app/shared/SfxPlayer.h"
#include "app/shared/UiKit.h"
#include "app/sound/AppSounds.h"
#include "artwork/PageCatalog.h"
#include "artwork/SaveLoad.h"
#include "canvas/Tintwell.h"
#include "controls/DrawModePaint.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Icons.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Overlay.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Theme.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiFactory.h"
#include "stickers/EditImage.h"
#include "stickers/EditText.h"
#include "stickers/ImageManager.h"
#include "stickers/StickerFonts.h"
#include "stickers/StickerHandles.h"
#include "stickers/StickerHistory.h"
#include "stickers/StickerSheet.h"
#include "stickers/StickerText.h"
#include "stickers/StickerUnits.h"
#include "stickers/TextManager.h"

namespace app {
namespace {

using engine::At;
using engine::SceneObject;
using engine::TopLeft;
using gravlin_Tintwell::DrawMode;

constexpr float kButton = 96;
constexpr float kCardW = 700, kCardH = 404;  // with three rows of pictures
constexpr float kCell = 72;                  // picture buttons, nine to a row
constexpr float kRowH = 104;                 // the first row: fonts and the text field
const engine::CanvasScaling kScaling = FitInside({1280, 720}, {720, 1280});

std::optional<std::string> StickerKey() {
    SaveLoad* store = SaveLoad::instance.get();
    return store ? store->ArtworkKey() : std::nullopt;
}

std::vector<engine::TextureHandle> StickerPictures(const std::vector<std::string>& names) {
    std::vector<engine::TextureHandle> pictures;
    for (const std::string& name : names)
        pictures.push_back(
            artwork::LoadDrawOnlyPngTexture(ContentDir() / "stickers" / (name + ".png"), name));
    return pictures;
}

std::vector<std::string> PanelStickerNames() {
    std::vector<std::string> names;
    std::ifstream list(ContentDir() / "stickers" / "stickers.txt");
    for (std::string name; std::getline(list, name);)
        if (!name.empty()) names.push_back(name);
    return names;
}

// Over the panel's top edge while a kind is full: the kind's picture under a
// lock, and a short line.
SceneObject& AddFullNote(SceneObject& card) {
    const engine::Theme& theme = engine::Theme::Current();
    SceneObject& note = engine::UiObject("Stickers Full", card, At({0.5f, 1}, {0, 8}, {460, 72}));
    note.SetActive(false);
    AddCard(note, theme.accent).raycastTarget = false;
    engine::UiIcon(engine::UiObject("Full Picture", note, TopLeft(12, 4, 64, 64)),
                   engine::icon::Picture, 44, theme.text)
        .raycastTarget = false;
    engine::UiIcon(engine::UiObject("Full Lock", note, TopLeft(52, 30, 36, 36)), engine::icon::Lock,
                   26, theme.text)
        .raycastTarget = false;
    Caption(note, "This page is full of stickers", TopLeft(96, 4, 352, 64)).raycastTarget = false;
    return note;
}

SceneObject& Layer(SceneObject& sheet, const char* name) {
    return engine::UiFill(name, sheet);
}

// Stickers were stored in the units of the screen, from its middle, before
// they were kept on the picture; the 1280 x 800 window the app opens in is
// taken as the screen they were placed on (the bars at their heights there).
stickers::LegacyFrame LegacyFrame(const gravlin_Tintwell::Tintwell& canvas) {
    constexpr float kW = 1280, kH = 800;
    const engine::Rect band{0, PaintingLayout::kPaletteHeight, kW,
                            kH - PaintingLayout::kPaletteHeight - PaintingLayout::kBarHeight};
    const engine::Rect sheet = FitSheet(band, {float(canvas.texWidth), float(canvas.texHeight)});
    if (sheet.width <= 0) return {};
    const float scale = float(canvas.texWidth) / sheet.width;
    return {scale, (kW / 2 - (sheet.x + sheet.width / 2)) * scale,
            (kH / 2 - (sheet.y + sheet.height / 2)) * scale};
}

}  // namespace

void AttachStickers(engine::Scene& scene, const PaintingScreen& screen) {
    if (!screen.canvas || !screen.controls) return;
    const engine::Theme& theme = engine::Theme::Current();
    stickers::StickerManager::artworkKey = &StickerKey;

    stickers::StickerManager::legacyFrame = [canvasRef = engine::Ref(screen.canvas)] {
        return canvasRef ? LegacyFrame(*canvasRef) : stickers::LegacyFrame{};
    };

    // Over the artwork, under every control, on the picture: one unit is one
    // pixel of the picture, wherever the zoom shows it.
    SceneObject& stickerCanvas = AddScreenCanvas(scene, "Stickers", -1, kScaling);
    SceneObject& sheet =
        engine::UiObject("Sticker Sheet", stickerCanvas, At({0, 0}, {0, 0}, {0, 0}));
    auto& fit = stickerCanvas.AddComponent<stickers::StickerSheet>();
    fit.canvas = screen.canvas;
    fit.sheet = &sheet;
    // What the child does to the stickers goes into the canvas's undo list.
    stickerCanvas.AddComponent<stickers::StickerHistory>().canvas = screen.canvas;
    auto& texts = Layer(sheet, "Text Stickers").AddComponent<stickers::TextManager>();
    auto& images = Layer(sheet, "Picture Stickers").AddComponent<stickers::ImageManager>();
    // The bonus pictures come after the panel's own, locked or not, so that a
    // stored sticker's picture number means the same picture in every run.
    const std::vector<engine::TextureHandle> panelPictures = StickerPictures(PanelStickerNames());
    const std::vector<engine::TextureHandle> bonusPictures =
        StickerPictures(BonusStickers::Names());
    images.sprites = panelPictures;
    images.sprites.insert(images.sprites.end(), bonusPictures.begin(), bonusPictures.end());
    texts.stickerTemplate.red = texts.stickerTemplate.green = texts.stickerTemplate.blue = 0.15f;
    DrawModePaint::allowStickers = [](DrawMode mode) {
        for (stickers::StickerManager* kind : stickers::StickerManager::Kinds())
            if (kind->OwnMode() != mode) kind->Allow();
    };

    SceneObject& controls = *screen.controls;
    const int pictureRows = int(panelPictures.size() + 8) / 9;
    const bool bonusRow = BonusRowShown() && !bonusPictures.empty();
    const float cardH = kCardH + kCell * float(pictureRows - 3 + (bonusRow ? 1 : 0));
    SceneObject& card =
        engine::UiObject("Sticker Panel", controls,
                         At({0.5f, 0}, {0, PaintingLayout::kPaletteHeight + 12}, {kCardW, cardH}));
    AddCard(card, theme.background);
    card.SetActive(false);
    StickerPanel& panel = card.AddComponent<StickerPanel>();
    panel.canvas = screen.canvas;
    panel.fullHeight = cardH;
    panel.rowHeight = kRowH;
    if (auto* layout = engine::Engine::FindObjectOfType<PaintingLayout>()) {
        // Upright, the palette has two rows: the card stays above both.
        layout->abovePalette.push_back(&card);
        panel.topBar = layout->topBar;
        panel.palette = layout->palette;
    }
    if (SceneObject* top = controls.FindChild("Top Bar"))
        if (SceneObject* modes = top->FindChild("Modes"))
            panel.modes = modes->GetComponent<engine::ToggleGroup>();
    engine::Ref<StickerPanel> panelRef = &panel;
    stickers::StickerManager::selectable = [panelRef](const stickers::StickerManager&) {
        return panelRef && panelRef->StickersSelectable();
    };

    engine::Ref<stickers::TextManager> textsRef = &texts;
    engine::Ref<stickers::ImageManager> imagesRef = &images;
    // Row 1: a sample in every font, the text field, close.
    float x = 16;
    const std::vector<stickers::StickerChoice> fonts = texts.Choices();
    for (size_t i = 0; i < fonts.size(); ++i) {
        engine::Button& font =
            PressTextButton("Font " + std::to_string(i + 1), card, TopLeft(x, 16, 80, 72), "Aa");
        // The card is built hidden: its labels are found among inactive objects too.
        if (auto* label = font.gameObject().GetComponentInChildren<engine::Text>(true))
            label->font = fonts[i].font;
        font.onClick.Add([panelRef, textsRef, i] {
            if (panelRef && textsRef) panelRef->OnChoice(*textsRef, int(i));
        });
        x += 88;
    }
    engine::InputField& field =
        TextField("Sticker Text", card, TopLeft(x, 16, kCardW - x - 16 - 64 - 8, 72), "Type here");
    field.onValueChanged.Add([panelRef](const std::string& value) {
        if (panelRef) panelRef->OnText(value);
    });
    field.characterLimit = int(stickers::kMaxStickerTextLength);
    panel.field = &field;
    PressIconButton("Close Stickers", card, TopLeft(kCardW - 16 - 64, 20, 64, 64),
                    engine::icon::Close)
        .onClick.Add([panelRef] {
            if (panelRef) panelRef->Close();
        });

    // Below the first row: size and turn, the pictures, then the bonus row.
    SceneObject& body = engine::UiFill("Body", card);
    panel.body = &body;
    Caption(body, "Size", TopLeft(16, 104, 80, 64));
    panel.size = &FieldSlider("Sticker Size", body, TopLeft(96, 104, 240, 64),
                              stickers::kMinStickerSize, stickers::kMaxStickerSize, 160);
    panel.size->onValueChanged.Add([panelRef](float v) {
        if (panelRef) panelRef->OnSize(v);
    });
    Caption(body, "Turn", TopLeft(352, 104, 80, 64));
    panel.turn = &FieldSlider("Sticker Turn", body, TopLeft(432, 104, 252, 64), -180, 180, 0);
    panel.turn->onValueChanged.Add([panelRef](float v) {
        if (panelRef) panelRef->OnTurn(v);
    });
    for (size_t i = 0; i < panelPictures.size(); ++i) {
        const float cx = 26 + float(i % 9) * kCell, cy = 184 + float(i / 9) * kCell;
        StickerPictureButton(body, "Picture " + std::to_string(i + 1),
                             TopLeft(cx, cy, kCell, kCell), panelPictures[i],
                             [panelRef, imagesRef, i] {
                                 if (panelRef && imagesRef) panelRef->OnChoice(*imagesRef, int(i));
                             });
    }
    if (bonusRow) {
        AddBonusStickerRow(scene, body,
                           {26, 184 + kCell * float(pictureRows), kCell, int(panelPictures.size())},
                           bonusPictures, [panelRef, imagesRef](int index) {
                               if (panelRef && imagesRef) panelRef->OnChoice(*imagesRef, index);
                           });
    }
    panel.fullNote = &AddFullNote(card);

    screen.canvas->onPaintColorSet.Add([panelRef](engine::Color32 chosen) {
        if (panelRef) panelRef->OnPaintColor(chosen);
    });
    for (stickers::StickerManager* kind : stickers::StickerManager::Kinds())
        kind->onSelected = [panelRef](stickers::Sticker& s) {
            if (panelRef) panelRef->OnSelected(s);
        };
    card.AddComponent<engine::Overlay>().onDismiss = [panelRef] {
        if (panelRef) panelRef->Close();
    };

    // The selected sticker's handles: over the stickers, under the controls.
    SceneObject& handleCanvas = AddScreenCanvas(scene, "Sticker Handles", -1, kScaling);
    stickers::StickerHandles& handles =
        stickers::StickerHandles::Build(engine::UiFill("Handles", handleCanvas));
    if (auto* layout = engine::Engine::FindObjectOfType<PaintingLayout>()) {
        handles.topBar = layout->topBar;
        handles.bottomBar = layout->palette;
    }
    handles.onConfirmed = [panelRef] {
        if (panelRef) panelRef->GiveBackTool();
    };

    // The sticker button, in the tool drawer beside soft paint: the bars are
    // full and nothing may lie over the picture. One panel at a time: the
    // drawer makes way for the sticker panel, and the sticker panel for the
    // drawer.
    SceneObject* drawer = controls.FindChild("Tool Drawer");
    engine::Button& open = PressIconButton(
        "Stickers", drawer ? *drawer : controls,
        drawer ? TopLeft(290, 320, 64, 64)
               : At({1, 0}, {-16, PaintingLayout::kPaletteHeight + 16}, {kButton, kButton}),
        engine::icon::Star);
    engine::Ref<engine::Overlay> drawerOverlay =
        drawer ? drawer->GetComponent<engine::Overlay>() : nullptr;
    open.onClick.Add([panelRef, drawerOverlay] {
        if (panelRef) {
            if (panelRef->IsOpen())
                panelRef->Close();
            else
                panelRef->Open();
        }
        if (drawerOverlay && drawerOverlay->onDismiss) drawerOverlay->onDismiss();
    });
    if (screen.topBar)
        if (SceneObject* handle = screen.topBar->FindChild("Drawer Handle"))
            handle->GetComponent<engine::Button>()->onClick.Add([panelRef] {
                if (panelRef && panelRef->IsOpen()) panelRef->Close();
            });
}

}  // namespace app
