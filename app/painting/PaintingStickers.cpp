#include "app/painting/PaintingStickers.h"

#include <fstream>
#include <string>
#include <vector>

#include "app/ads/BonusStickerRow.h"
#include "app/ads/BonusStickers.h"
#include "app/painting/PaintingLayout.h"
#include "app/painting/PaintingScene.h"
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
#include "stickers/StickerText.h"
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

// The panel's wiring: what the choice buttons of each kind, the text field
// and the sliders do to the sticker layers.
class StickerPanel final : public engine::ComponentOf<StickerPanel> {
public:
    engine::Ref<gravlin_Tintwell::Tintwell> canvas;
    engine::Ref<engine::ToggleGroup> modes;
    engine::Ref<engine::InputField> field;
    engine::Ref<engine::Slider> size, turn;

    void VisitRefs(engine::RefVisitor& v) override {
        v(canvas);
        v(modes);
        v(field);
        v(size);
        v(turn);
    }

    void EnterMode(DrawMode mode) {
        if (!canvas || canvas->drawMode == mode) return;
        // The tool toggles go off, so that choosing one again leaves the sticker mode.
        if (modes) modes->SetAllTogglesOff();
        canvas->drawMode = mode;
        for (stickers::StickerManager* kind : stickers::StickerManager::Kinds())
            if (kind->OwnMode() != mode) kind->Allow();
    }

    void OnChoice(stickers::StickerManager& kind, int index) {
        if (kind.ChoiceChangesSelected()) {
            if (stickers::Sticker* selected = SelectedOf(kind)) {
                kind.ApplyChoice(*selected, index);
                return;
            }
        }
        EnterMode(kind.OwnMode());
        stickers::Sticker& sticker = kind.AddSticker(index);
        if (auto* text = dynamic_cast<stickers::EditText*>(&sticker);
            text && field && !field->text().empty())
            text->OnWriteText(field->text());
        PlaySfxIfLoaded(kSoundSticker);
        Show(sticker);
        MakeWay();
    }

    void OnText(const std::string& value) {
        if (auto* text = dynamic_cast<stickers::EditText*>(Selected())) text->OnWriteText(value);
    }

    void OnSize(float value) {
        if (stickers::Sticker* sticker = Selected()) sticker->Resize(value);
    }

    void OnTurn(float value) {
        if (stickers::Sticker* sticker = Selected()) sticker->transform().localRotation = value;
    }

    // The sliders and the field show the sticker that was selected.
    void Show(stickers::Sticker& sticker) {
        if (auto* text = dynamic_cast<stickers::EditText*>(&sticker); text && field)
            field->SetText(text->text->text);
        if (size) size->SetValueWithoutNotify(sticker.SizeValue());
        if (turn)
            turn->SetValueWithoutNotify(stickers::SliderAngle(sticker.transform().localRotation));
    }

    // A selected sticker with a colour of its own takes every colour the
    // child chooses on the palette, with the picker or the sampler, even the
    // one already in use.
    void OnPaintColor(engine::Color32 chosen) {
        if (stickers::Sticker* sticker = Selected())
            sticker->Recolour({chosen.r / 255.0f, chosen.g / 255.0f, chosen.b / 255.0f, 1});
    }

private:
    // The panel lies over the middle of the screen, where a new sticker
    // appears: it closes, so the child sees the sticker and its handles at
    // once. Opened again, it changes the selected sticker. It closes at the
    // end of the frame, after the pressed button has given its feedback.
    void MakeWay() { makeWay_ = true; }

    void OnLateUpdate() override {
        if (!makeWay_) return;
        makeWay_ = false;
        gameObject().SetActive(false);
    }

    // The selected sticker of a kind, while the canvas is in that kind's mode.
    stickers::Sticker* SelectedOf(const stickers::StickerManager& kind) const {
        return canvas && canvas->drawMode == kind.OwnMode() ? kind.Selected() : nullptr;
    }
    stickers::Sticker* Selected() const {
        for (stickers::StickerManager* kind : stickers::StickerManager::Kinds())
            if (stickers::Sticker* sticker = SelectedOf(*kind)) return sticker;
        return nullptr;
    }
    bool makeWay_ = false;
};

SceneObject& Layer(SceneObject& stickerCanvas, const char* name) {
    return engine::UiFill(name, stickerCanvas);
}

}  // namespace

void AttachStickers(engine::Scene& scene, const PaintingScreen& screen) {
    if (!screen.canvas || !screen.controls) return;
    const engine::Theme& theme = engine::Theme::Current();
    stickers::StickerManager::artworkKey = &StickerKey;

    // Over the artwork, under every control.
    SceneObject& layers = AddScreenCanvas(scene, "Stickers", -1, kScaling);
    auto& texts = Layer(layers, "Text Stickers").AddComponent<stickers::TextManager>();
    auto& images = Layer(layers, "Picture Stickers").AddComponent<stickers::ImageManager>();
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
    // Upright, the palette has two rows: the card stays above both.
    if (auto* layout = engine::Engine::FindObjectOfType<PaintingLayout>())
        layout->abovePalette.push_back(&card);
    StickerPanel& panel = card.AddComponent<StickerPanel>();
    panel.canvas = screen.canvas;
    if (SceneObject* top = controls.FindChild("Top Bar"))
        if (SceneObject* modes = top->FindChild("Modes"))
            panel.modes = modes->GetComponent<engine::ToggleGroup>();
    engine::Ref<StickerPanel> panelRef = &panel;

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
        if (panelRef) panelRef->OnText(stickers::CleanStickerText(value));
    });
    field.characterLimit = int(stickers::kMaxStickerTextLength);
    panel.field = &field;
    engine::Ref<SceneObject> cardRef = &card;
    PressIconButton("Close Stickers", card, TopLeft(kCardW - 16 - 64, 20, 64, 64),
                    engine::icon::Close)
        .onClick.Add([cardRef] {
            if (cardRef) cardRef->SetActive(false);
        });

    // Row 2: size and turn.
    Caption(card, "Size", TopLeft(16, 104, 80, 64));
    panel.size = &FieldSlider("Sticker Size", card, TopLeft(96, 104, 240, 64), 10, 250, 100);
    panel.size->onValueChanged.Add([panelRef](float v) {
        if (panelRef) panelRef->OnSize(v);
    });
    Caption(card, "Turn", TopLeft(352, 104, 80, 64));
    panel.turn = &FieldSlider("Sticker Turn", card, TopLeft(432, 104, 252, 64), -180, 180, 0);
    panel.turn->onValueChanged.Add([panelRef](float v) {
        if (panelRef) panelRef->OnTurn(v);
    });

    // Rows 3 to 5: the pictures, then the bonus row.
    for (size_t i = 0; i < panelPictures.size(); ++i) {
        const float cx = 26 + float(i % 9) * kCell, cy = 184 + float(i / 9) * kCell;
        StickerPictureButton(card, "Picture " + std::to_string(i + 1),
                             TopLeft(cx, cy, kCell, kCell), panelPictures[i],
                             [panelRef, imagesRef, i] {
                                 if (panelRef && imagesRef) panelRef->OnChoice(*imagesRef, int(i));
                             });
    }
    if (bonusRow) {
        AddBonusStickerRow(scene, card,
                           {26, 184 + kCell * float(pictureRows), kCell, int(panelPictures.size())},
                           bonusPictures, [panelRef, imagesRef](int index) {
                               if (panelRef && imagesRef) panelRef->OnChoice(*imagesRef, index);
                           });
    }

    screen.canvas->onPaintColorSet.Add([panelRef](engine::Color32 chosen) {
        if (panelRef) panelRef->OnPaintColor(chosen);
    });
    for (stickers::StickerManager* kind : {static_cast<stickers::StickerManager*>(&texts),
                                           static_cast<stickers::StickerManager*>(&images)})
        kind->onSelected = [panelRef](stickers::Sticker& s) {
            if (panelRef) panelRef->Show(s);
        };
    card.AddComponent<engine::Overlay>().onDismiss = [cardRef] {
        if (cardRef) cardRef->SetActive(false);
    };

    // The sticker button, in the tool drawer beside soft paint: the bars are
    // full and nothing may lie over the picture.
    SceneObject* drawer = controls.FindChild("Tool Drawer");
    engine::Button& open = PressIconButton(
        "Stickers", drawer ? *drawer : controls,
        drawer ? TopLeft(290, 320, 64, 64)
               : At({1, 0}, {-16, PaintingLayout::kPaletteHeight + 16}, {kButton, kButton}),
        engine::icon::Star);
    engine::Ref<engine::Overlay> drawerOverlay =
        drawer ? drawer->GetComponent<engine::Overlay>() : nullptr;
    open.onClick.Add([cardRef, drawerOverlay] {
        if (cardRef) cardRef->SetActive(!cardRef->activeSelf());
        // The drawer makes way for the panel.
        if (drawerOverlay && drawerOverlay->onDismiss) drawerOverlay->onDismiss();
    });
}

}  // namespace app
