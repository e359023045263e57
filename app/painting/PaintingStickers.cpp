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
#include "app/shared/UiKit.h"
#include "artwork/PageCatalog.h"
#include "artwork/SaveLoad.h"
#include "canvas/Tintwell.h"
#include "controls/DrawModePaint.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/ControlId.h"
#include "engine/ui/Icons.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Overlay.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Theme.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiFactory.h"
#include "stickers/ImageManager.h"
#include "stickers/StickerHandles.h"
#include "stickers/StickerHistory.h"
#include "stickers/StickerPicture.h"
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
const engine::CanvasScaling kScaling = PaintingScreenScaling();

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

struct StickerLayers {
    stickers::TextManager& texts;
    stickers::ImageManager& images;
    std::vector<engine::TextureHandle> panelPictures, bonusPictures;
    // Every kind, in order (the scene is still being built: its kinds have
    // not yet put themselves in the list that StickerManager::Kinds() reads).
    std::vector<stickers::StickerManager*> Kinds() const { return {&texts, &images}; }
};

// The text and picture layers, over the artwork and under every control, on
// the picture: one unit is one pixel of the picture, wherever the zoom shows
// it. What the child does to them goes into the canvas's undo list.
StickerLayers AddStickerLayers(engine::Scene& scene, const PaintingScreen& screen) {
    stickers::StickerManager::artworkKey = &StickerKey;
    stickers::StickerManager::legacyFrame = [canvasRef = engine::Ref(screen.canvas)] {
        return canvasRef ? LegacyFrame(*canvasRef) : stickers::LegacyFrame{};
    };
    SceneObject& stickerCanvas = AddScreenCanvas(scene, "Stickers", -1, kScaling);
    SceneObject& sheet =
        engine::UiObject("Sticker Sheet", stickerCanvas, At({0, 0}, {0, 0}, {0, 0}));
    auto& fit = stickerCanvas.AddComponent<stickers::StickerSheet>();
    fit.canvas = screen.canvas;
    fit.sheet = &sheet;
    stickerCanvas.AddComponent<stickers::StickerHistory>().canvas = screen.canvas;
    auto& texts = Layer(sheet, "Text Stickers").AddComponent<stickers::TextManager>();
    auto& images = Layer(sheet, "Picture Stickers").AddComponent<stickers::ImageManager>();
    // Saved after the layers: the stickers as the menu's thumbnails show them.
    stickerCanvas.AddComponent<stickers::StickerPicture>().canvas = screen.canvas;
    // The bonus pictures come after the panel's own, locked or not, so that a
    // stored sticker's picture number means the same picture in every run.
    StickerLayers made{texts, images, StickerPictures(PanelStickerNames()),
                       StickerPictures(BonusStickers::Names())};
    images.sprites = made.panelPictures;
    images.sprites.insert(images.sprites.end(), made.bonusPictures.begin(),
                          made.bonusPictures.end());
    texts.stickerTemplate.red = texts.stickerTemplate.green = texts.stickerTemplate.blue = 0.15f;
    DrawModePaint::allowStickers = [](DrawMode mode) {
        for (stickers::StickerManager* kind : stickers::StickerManager::Kinds())
            if (kind->OwnMode() != mode) kind->Allow();
    };
    return made;
}

int PictureRows(const StickerLayers& layers) {
    return int(layers.panelPictures.size() + 8) / 9;
}

// The panel's card above the palette, hidden until the sticker button opens it.
StickerPanel& AddStickerCard(const PaintingScreen& screen, const StickerLayers& layers,
                             bool bonusRow) {
    SceneObject& controls = *screen.controls;
    const float cardH = kCardH + kCell * float(PictureRows(layers) - 3 + (bonusRow ? 1 : 0));
    SceneObject& card =
        engine::UiObject("Sticker Panel", controls,
                         At({0.5f, 0}, {0, PaintingLayout::kPaletteHeight + 12}, {kCardW, cardH}));
    AddCard(card, engine::Theme::Current().background);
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
    // Below the first row: what makes way while a new text is typed.
    panel.body = &engine::UiFill("Body", card);
    return panel;
}

// Row 1: a sample in every font, the text field, close.
void AddFontRow(StickerPanel& panel, stickers::TextManager& texts) {
    SceneObject& card = panel.gameObject();
    engine::Ref<StickerPanel> panelRef = &panel;
    engine::Ref<stickers::TextManager> textsRef = &texts;
    float x = 16;
    const std::vector<stickers::StickerChoice> fonts = texts.Choices();
    for (size_t i = 0; i < fonts.size(); ++i) {
        engine::Button& font =
            PressTextButton("Font " + std::to_string(i + 1), card, TopLeft(x, 16, 80, 72), "Aa");
        engine::WithId(font, "stickers.font." + std::to_string(i));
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
    engine::WithId(field, "stickers.text");
    field.onValueChanged.Add([panelRef](const std::string& value) {
        if (panelRef) panelRef->OnText(value);
    });
    field.characterLimit = int(stickers::kMaxStickerTextLength);
    panel.field = &field;
    engine::WithId(PressIconButton("Close Stickers", card, TopLeft(kCardW - 16 - 64, 20, 64, 64),
                                   engine::icon::Close),
                   "stickers.close")
        .onClick.Add([panelRef] {
            if (panelRef) panelRef->Close();
        });
}

// Row 2: size and turn.
void AddSliderRow(StickerPanel& panel) {
    SceneObject& body = *panel.body;
    engine::Ref<StickerPanel> panelRef = &panel;
    Caption(body, "Size", TopLeft(16, 104, 80, 64));
    panel.size = &FieldSlider("Sticker Size", body, TopLeft(96, 104, 240, 64),
                              stickers::kMinStickerSize, stickers::kMaxStickerSize, 160);
    engine::WithId(*panel.size, "stickers.size");
    panel.size->onValueChanged.Add([panelRef](float v) {
        if (panelRef) panelRef->OnSize(v);
    });
    Caption(body, "Turn", TopLeft(352, 104, 80, 64));
    panel.turn = &FieldSlider("Sticker Turn", body, TopLeft(432, 104, 252, 64), -180, 180, 0);
    engine::WithId(*panel.turn, "stickers.turn");
    panel.turn->onValueChanged.Add([panelRef](float v) {
        if (panelRef) panelRef->OnTurn(v);
    });
}

// Rows 3 to 5: the pictures, then the bonus row.
void AddPictureRows(engine::Scene& scene, StickerPanel& panel, const StickerLayers& layers,
                    bool bonusRow) {
    SceneObject& body = *panel.body;
    engine::Ref<StickerPanel> panelRef = &panel;
    engine::Ref<stickers::ImageManager> imagesRef = &layers.images;
    const std::vector<engine::TextureHandle>& pictures = layers.panelPictures;
    for (size_t i = 0; i < pictures.size(); ++i) {
        const float cx = 26 + float(i % 9) * kCell, cy = 184 + float(i / 9) * kCell;
        SceneObject& button = StickerPictureButton(body, "Picture " + std::to_string(i + 1),
                                                   TopLeft(cx, cy, kCell, kCell), pictures[i],
                                                   [panelRef, imagesRef, i] {
                                                       if (panelRef && imagesRef)
                                                           panelRef->OnChoice(*imagesRef, int(i));
                                                   });
        engine::WithId(button, "stickers.picture." + std::to_string(i));
    }
    if (bonusRow) {
        AddBonusStickerRow(
            scene, body,
            {26, 184 + kCell * float(PictureRows(layers)), kCell, int(pictures.size())},
            layers.bonusPictures, [panelRef, imagesRef](int index) {
                if (panelRef && imagesRef) panelRef->OnChoice(*imagesRef, index);
            });
    }
}

// Over the panel's top edge while a kind is full: the kind's picture under a
// lock, and a short line. The pill grows with its line, whatever the font
// makes of it at the screen's scale.
void AddFullNote(StickerPanel& panel) {
    const engine::Theme& theme = engine::Theme::Current();
    SceneObject& note =
        engine::UiObject("Stickers Full", panel.gameObject(),
                         engine::Placement{{0.5f, 1}, {0.5f, 0}, {0, 8}, {520, 72}});
    note.SetActive(false);
    AddCard(note, theme.accent).raycastTarget = false;
    auto& row = note.AddComponent<engine::HorizontalLayoutGroup>();
    row.padding = {96, 28, 4, 4};
    row.childControlWidth = row.childControlHeight = true;
    row.childForceExpandWidth = false;
    note.AddComponent<engine::ContentSizeFitter>().horizontalFit = engine::FitMode::PreferredSize;
    const auto beside = [](SceneObject& icon) {
        icon.AddComponent<engine::LayoutElement>().ignoreLayout = true;
        return &icon;
    };
    engine::UiIcon(*beside(engine::UiObject("Full Picture", note, TopLeft(12, 4, 64, 64))),
                   engine::icon::Picture, 44, theme.text)
        .raycastTarget = false;
    engine::UiIcon(*beside(engine::UiObject("Full Lock", note, TopLeft(52, 30, 36, 36))),
                   engine::icon::Lock, 26, theme.text)
        .raycastTarget = false;
    Caption(note, "This page is full of stickers", TopLeft(96, 4, 412, 64)).raycastTarget = false;
    panel.fullNote = &note;
}

// The panel follows the selected sticker and the chosen colour, a tap selects
// any sticker while it is open, and Escape or the back key closes it.
void ConnectPanel(const PaintingScreen& screen, const StickerLayers& layers, StickerPanel& panel) {
    engine::Ref<StickerPanel> panelRef = &panel;
    stickers::StickerManager::selectable = [panelRef](const stickers::StickerManager&) {
        return panelRef && panelRef->StickersSelectable();
    };
    screen.canvas->onPaintColorSet.Add([panelRef](engine::Color32 chosen) {
        if (panelRef) panelRef->OnPaintColor(chosen);
    });
    for (stickers::StickerManager* kind : layers.Kinds())
        kind->onSelected = [panelRef](stickers::Sticker& s) {
            if (panelRef) panelRef->OnSelected(s);
        };
    panel.gameObject().AddComponent<engine::Overlay>().onDismiss = [panelRef] {
        if (panelRef) panelRef->Close();
    };
}

// The selected sticker's handles: over the controls, so that a side column
// or the open panel never hides them, and kept clear of the bars. The confirm
// handle gives back the tool in use.
void AddStickerHandles(engine::Scene& scene, StickerPanel& panel) {
    SceneObject& handleCanvas = AddScreenCanvas(scene, "Sticker Handles", 1, kScaling);
    stickers::StickerHandles& handles =
        stickers::StickerHandles::Build(engine::UiFill("Handles", handleCanvas));
    if (auto* layout = engine::Engine::FindObjectOfType<PaintingLayout>()) {
        handles.topBar = layout->topBar;
        handles.bottomBar = layout->palette;
    }
    handles.avoid.emplace_back(&panel.gameObject());
    engine::Ref<StickerPanel> panelRef = &panel;
    handles.onConfirmed = [panelRef] {
        if (panelRef) panelRef->GiveBackTool();
    };
    // Out of the way of the drawer and of what opens over the whole screen.
    SceneObject& controls = *panel.gameObject().parent();
    std::vector<engine::Ref<SceneObject>> over;
    for (const char* name : {"Tool Drawer", "Start Again", "Sampler", "Zoom Hint"})
        if (SceneObject* found = controls.FindChild(name)) over.emplace_back(found);
    handles.hidden = [over] {
        for (const auto& object : over)
            if (object && object->activeSelf()) return true;
        return false;
    };
}

// The sticker button, in the tool drawer beside soft paint: the bars are
// full and nothing may lie over the picture. One panel at a time: the
// drawer makes way for the sticker panel, and the sticker panel for the
// drawer.
void AddStickerButton(const PaintingScreen& screen, StickerPanel& panel) {
    SceneObject& controls = *screen.controls;
    SceneObject* drawer = controls.FindChild("Tool Drawer");
    engine::Button& open = PressIconButton(
        "Stickers", drawer ? *drawer : controls,
        drawer ? TopLeft(290, 320, 64, 64)
               : At({1, 0}, {-16, PaintingLayout::kPaletteHeight + 16}, {kButton, kButton}),
        engine::icon::Star);
    engine::WithId(open, "drawer.stickers");
    engine::Ref<engine::Overlay> drawerOverlay =
        drawer ? drawer->GetComponent<engine::Overlay>() : nullptr;
    engine::Ref<StickerPanel> panelRef = &panel;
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

}  // namespace

void AttachStickers(engine::Scene& scene, const PaintingScreen& screen) {
    if (!screen.canvas || !screen.controls) return;
    const StickerLayers layers = AddStickerLayers(scene, screen);
    const bool bonusRow = BonusRowShown() && !layers.bonusPictures.empty();
    StickerPanel& panel = AddStickerCard(screen, layers, bonusRow);
    AddFontRow(panel, layers.texts);
    AddSliderRow(panel);
    AddPictureRows(scene, panel, layers, bonusRow);
    AddFullNote(panel);
    ConnectPanel(screen, layers, panel);
    AddStickerHandles(scene, panel);
    AddStickerButton(screen, panel);
}

}  // namespace app
