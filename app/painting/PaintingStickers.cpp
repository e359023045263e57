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
#include "engine/ui/ControlId.h"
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

// The panel's wiring: what the font and picture buttons, the text field and
// the sliders do to the layers.
class StickerPanel final : public engine::ComponentOf<StickerPanel> {
public:
    engine::Ref<gravlin_Tintwell::Tintwell> canvas;
    engine::Ref<stickers::TextManager> texts;
    engine::Ref<stickers::ImageManager> images;
    engine::Ref<engine::ToggleGroup> modes;
    engine::Ref<engine::InputField> field;
    engine::Ref<engine::Slider> size, turn;

    void VisitRefs(engine::RefVisitor& v) override {
        v(canvas);
        v(texts);
        v(images);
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
        if (mode == DrawMode::Text && images) images->Allow();
        if (mode == DrawMode::Image && texts) texts->Allow();
    }

    void OnFont(int index) {
        if (!texts) return;
        if (canvas && canvas->drawMode == DrawMode::Text) {
            if (stickers::EditText* selected = texts->SelectedText()) {
                selected->SetFont(index);
                return;
            }
        }
        EnterMode(DrawMode::Text);
        stickers::EditText& sticker = texts->AddSticker(index);
        if (field && !field->text().empty()) sticker.OnWriteText(field->text());
        PlaySfxIfLoaded(kSoundSticker);
        Show(sticker);
        MakeWay();
    }

    void OnPicture(int index) {
        if (!images) return;
        if (canvas && canvas->drawMode == DrawMode::Image) {
            if (stickers::EditImage* selected = images->SelectedImage()) {
                selected->SetPicture(index, images->sprites);
                return;
            }
        }
        EnterMode(DrawMode::Image);
        PlaySfxIfLoaded(kSoundSticker);
        Show(images->AddSticker(index));
        MakeWay();
    }

    void OnText(const std::string& value) {
        if (stickers::EditText* selected = SelectedText()) selected->OnWriteText(value);
    }

    void OnSize(float value) {
        if (stickers::EditText* text = SelectedText()) {
            text->text->fontSize = int(value);
            text->CallBackSlider(value);
        } else if (stickers::EditImage* image = SelectedImage()) {
            image->CallBackSlider(value);
        }
    }

    void OnTurn(float value) {
        if (stickers::EditText* text = SelectedText())
            text->transform().localRotation = value;
        else if (stickers::EditImage* image = SelectedImage())
            image->transform().localRotation = value;
    }

    // The sliders and the field show the sticker that was selected.
    void Show(stickers::EditText& sticker) {
        if (field) field->SetText(sticker.text->text);
        if (size) size->SetValueWithoutNotify(float(sticker.text->fontSize));
        if (turn)
            turn->SetValueWithoutNotify(stickers::SliderAngle(sticker.transform().localRotation));
    }
    void Show(stickers::EditImage& sticker) {
        if (size)
            size->SetValueWithoutNotify(
                engine::RectTransform::Of(sticker.gameObject()).sizeDelta.x);
        if (turn)
            turn->SetValueWithoutNotify(stickers::SliderAngle(sticker.transform().localRotation));
    }

    // A selected text sticker takes every colour the child chooses on the
    // palette, with the picker or the sampler, even the one already in use.
    void OnPaintColor(engine::Color32 chosen) {
        if (stickers::EditText* text = SelectedText())
            text->SetColor({chosen.r / 255.0f, chosen.g / 255.0f, chosen.b / 255.0f, 1});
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

    stickers::EditText* SelectedText() const {
        return canvas && canvas->drawMode == DrawMode::Text && texts ? texts->SelectedText()
                                                                     : nullptr;
    }
    stickers::EditImage* SelectedImage() const {
        return canvas && canvas->drawMode == DrawMode::Image && images ? images->SelectedImage()
                                                                       : nullptr;
    }
    bool makeWay_ = false;
};

SceneObject& Layer(SceneObject& stickerCanvas, const char* name) {
    return engine::UiFill(name, stickerCanvas);
}

struct StickerLayers {
    stickers::TextManager& texts;
    stickers::ImageManager& images;
    std::vector<engine::TextureHandle> panelPictures, bonusPictures;
};

// The text and picture layers, over the artwork and under every control.
StickerLayers AddStickerLayers(engine::Scene& scene) {
    SceneObject& layers = AddScreenCanvas(scene, "Stickers", -1, kScaling);
    auto& texts = Layer(layers, "Text Stickers").AddComponent<stickers::TextManager>();
    auto& images = Layer(layers, "Picture Stickers").AddComponent<stickers::ImageManager>();
    // The bonus pictures come after the panel's own, locked or not, so that a
    // stored sticker's picture number means the same picture in every run.
    StickerLayers made{texts, images, StickerPictures(PanelStickerNames()),
                       StickerPictures(BonusStickers::Names())};
    images.sprites = made.panelPictures;
    images.sprites.insert(images.sprites.end(), made.bonusPictures.begin(),
                          made.bonusPictures.end());
    texts.stickerTemplate.red = texts.stickerTemplate.green = texts.stickerTemplate.blue = 0.15f;
    engine::Ref<stickers::TextManager> textRef = &texts;
    engine::Ref<stickers::ImageManager> imageRef = &images;
    DrawModePaint::allowText = [textRef] {
        if (textRef) textRef->Allow();
    };
    DrawModePaint::allowImage = [imageRef] {
        if (imageRef) imageRef->Allow();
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
    // Upright, the palette has two rows: the card stays above both.
    if (auto* layout = engine::Engine::FindObjectOfType<PaintingLayout>())
        layout->abovePalette.push_back(&card);
    StickerPanel& panel = card.AddComponent<StickerPanel>();
    panel.canvas = screen.canvas;
    panel.texts = &layers.texts;
    panel.images = &layers.images;
    if (SceneObject* top = controls.FindChild("Top Bar"))
        if (SceneObject* modes = top->FindChild("Modes"))
            panel.modes = modes->GetComponent<engine::ToggleGroup>();
    return panel;
}

// Row 1: a sample in every font, the text field, close.
void AddFontRow(StickerPanel& panel) {
    SceneObject& card = panel.gameObject();
    engine::Ref<StickerPanel> panelRef = &panel;
    float x = 16;
    for (size_t i = 0; i < stickers::kStickerFonts.size(); ++i) {
        engine::Button& font =
            PressTextButton("Font " + std::to_string(i + 1), card, TopLeft(x, 16, 80, 72), "Aa");
        engine::WithId(font, "stickers.font." + std::to_string(i));
        if (auto* label = font.gameObject().GetComponentInChildren<engine::Text>())
            label->font = std::string(stickers::kStickerFonts[i]);
        font.onClick.Add([panelRef, i] {
            if (panelRef) panelRef->OnFont(int(i));
        });
        x += 88;
    }
    engine::InputField& field =
        TextField("Sticker Text", card, TopLeft(x, 16, kCardW - x - 16 - 64 - 8, 72), "Type here");
    engine::WithId(field, "stickers.text");
    field.onValueChanged.Add([panelRef](const std::string& value) {
        if (panelRef) panelRef->OnText(stickers::CleanStickerText(value));
    });
    field.characterLimit = int(stickers::kMaxStickerTextLength);
    panel.field = &field;
    engine::Ref<SceneObject> cardRef = &card;
    engine::WithId(PressIconButton("Close Stickers", card, TopLeft(kCardW - 16 - 64, 20, 64, 64),
                                   engine::icon::Close),
                   "stickers.close")
        .onClick.Add([cardRef] {
            if (cardRef) cardRef->SetActive(false);
        });
}

// Row 2: size and turn.
void AddSliderRow(StickerPanel& panel) {
    SceneObject& card = panel.gameObject();
    engine::Ref<StickerPanel> panelRef = &panel;
    Caption(card, "Size", TopLeft(16, 104, 80, 64));
    panel.size = &FieldSlider("Sticker Size", card, TopLeft(96, 104, 240, 64), 10, 250, 100);
    engine::WithId(*panel.size, "stickers.size");
    panel.size->onValueChanged.Add([panelRef](float v) {
        if (panelRef) panelRef->OnSize(v);
    });
    Caption(card, "Turn", TopLeft(352, 104, 80, 64));
    panel.turn = &FieldSlider("Sticker Turn", card, TopLeft(432, 104, 252, 64), -180, 180, 0);
    engine::WithId(*panel.turn, "stickers.turn");
    panel.turn->onValueChanged.Add([panelRef](float v) {
        if (panelRef) panelRef->OnTurn(v);
    });
}

// Rows 3 to 5: the pictures, then the bonus row.
void AddPictureRows(engine::Scene& scene, StickerPanel& panel, const StickerLayers& layers,
                    bool bonusRow) {
    SceneObject& card = panel.gameObject();
    engine::Ref<StickerPanel> panelRef = &panel;
    const std::vector<engine::TextureHandle>& pictures = layers.panelPictures;
    for (size_t i = 0; i < pictures.size(); ++i) {
        const float cx = 26 + float(i % 9) * kCell, cy = 184 + float(i / 9) * kCell;
        SceneObject& button =
            StickerPictureButton(card, "Picture " + std::to_string(i + 1),
                                 TopLeft(cx, cy, kCell, kCell), pictures[i], [panelRef, i] {
                                     if (panelRef) panelRef->OnPicture(int(i));
                                 });
        engine::WithId(button, "stickers.picture." + std::to_string(i));
    }
    if (bonusRow) {
        AddBonusStickerRow(
            scene, card,
            {26, 184 + kCell * float(PictureRows(layers)), kCell, int(pictures.size())},
            layers.bonusPictures, [panelRef](int index) {
                if (panelRef) panelRef->OnPicture(index);
            });
    }
}

// The panel follows the selected sticker and the chosen colour, and Escape
// or the back key closes it.
void ConnectPanel(const PaintingScreen& screen, const StickerLayers& layers, StickerPanel& panel) {
    engine::Ref<StickerPanel> panelRef = &panel;
    screen.canvas->onPaintColorSet.Add([panelRef](engine::Color32 chosen) {
        if (panelRef) panelRef->OnPaintColor(chosen);
    });
    layers.texts.onSelected = [panelRef](stickers::EditText& s) {
        if (panelRef) panelRef->Show(s);
    };
    layers.images.onSelected = [panelRef](stickers::EditImage& s) {
        if (panelRef) panelRef->Show(s);
    };
    engine::Ref<SceneObject> cardRef = &panel.gameObject();
    panel.gameObject().AddComponent<engine::Overlay>().onDismiss = [cardRef] {
        if (cardRef) cardRef->SetActive(false);
    };
}

// The sticker button, in the tool drawer beside soft paint: the bars are
// full and nothing may lie over the picture.
void AddStickerButton(SceneObject& controls, SceneObject& card) {
    SceneObject* drawer = controls.FindChild("Tool Drawer");
    engine::Button& open = PressIconButton(
        "Stickers", drawer ? *drawer : controls,
        drawer ? TopLeft(290, 320, 64, 64)
               : At({1, 0}, {-16, PaintingLayout::kPaletteHeight + 16}, {kButton, kButton}),
        engine::icon::Star);
    engine::WithId(open, "drawer.stickers");
    engine::Ref<engine::Overlay> drawerOverlay =
        drawer ? drawer->GetComponent<engine::Overlay>() : nullptr;
    engine::Ref<SceneObject> cardRef = &card;
    open.onClick.Add([cardRef, drawerOverlay] {
        if (cardRef) cardRef->SetActive(!cardRef->activeSelf());
        // The drawer makes way for the panel.
        if (drawerOverlay && drawerOverlay->onDismiss) drawerOverlay->onDismiss();
    });
}

}  // namespace

void AttachStickers(engine::Scene& scene, const PaintingScreen& screen) {
    if (!screen.canvas || !screen.controls) return;
    stickers::StickerManager::artworkKey = &StickerKey;
    const StickerLayers layers = AddStickerLayers(scene);
    const bool bonusRow = BonusRowShown() && !layers.bonusPictures.empty();
    StickerPanel& panel = AddStickerCard(screen, layers, bonusRow);
    AddFontRow(panel);
    AddSliderRow(panel);
    AddPictureRows(scene, panel, layers, bonusRow);
    ConnectPanel(screen, layers, panel);
    AddStickerButton(*screen.controls, panel.gameObject());
}

}  // namespace app
