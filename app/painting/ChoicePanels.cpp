/*
 * Builds the painting screen's three picture tools: a column of toggles for stamps, image brushes
 * and patterns, and for each a card of scrolling picture rows above the palette. AddPictureHolders
 * runs first and loads the pictures; AddChoicePanels then ties those holders to the canvas and
 * hands them to the rows, which make their buttons from a template. The toggles share the caller's
 * group with the other modes. FollowBrushSize comes last, since it needs the tip row that
 * AddChoicePanels returns.
 */
#include "app/painting/ChoicePanels.h"

#include <initializer_list>
#include <string>

#include "app/painting/FloatingControls.h"
#include "app/painting/PaintingLayout.h"
#include "app/shared/AppContent.h"
#include "app/shared/ButtonAnimation.h"
#include "app/shared/UiKit.h"
#include "canvas/Tintwell.h"
#include "controls/AddPatternAndGlitter.h"
#include "controls/ChoiceRows.h"
#include "controls/CustomBrushImage.h"
#include "controls/CustomBrushPaint.h"
#include "controls/CustomBrushPanel.h"
#include "controls/CustomBrushStample.h"
#include "controls/DrawModePaint.h"
#include "controls/GlitterPanel.h"
#include "controls/ImageTexture.h"
#include "controls/PatternPanel.h"
#include "controls/ToggleCustomPatternModeUI.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/ControlId.h"
#include "engine/ui/Icons.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Theme.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiFactory.h"

namespace app {
namespace {

using engine::At;
using engine::SceneObject;
using engine::TopLeft;
using gravlin_Tintwell::DrawMode;

// The column's height, its toggles' places and the cards' sideways shift all derive from this
// size.
constexpr float kToggle = 96;  // the column's toggles
constexpr float kChoice = 80;  // a picture button in a row
constexpr float kRowGap = 8;
constexpr float kCardWidth = 600;  // fits an upright window with the column beside it
// 80 + 2 * 8 = 96 units, so a button fits exactly between the 8 unit paddings that AddRow gives
// its content.
constexpr float kRowHeight = kChoice + 2 * kRowGap;

// One picture button: a white card, the ring (the accent colour round the
// picture, shown on the current choice) and the picture.
engine::Button& ChoiceTemplate(engine::Scene& scene, SceneObject& parent) {
    const engine::Theme& theme = engine::Theme::Current();
    SceneObject& button = scene.CreateTemplate("Choice", &parent);
    engine::Place(button, TopLeft(0, 0, kChoice, kChoice));
    AddCard(button, theme.panel);
    // Added before the picture, so it lies beneath it; the picture's inset of 10 leaves a 60 unit
    // picture with the ring visible around it. Both children are named by ImageChoicePanel's
    // constants, so keep those names. Neither takes taps, which leaves them to the button's own
    // card.
    AddField(engine::UiFill(ImageChoicePanel::kRingName, button), theme.accent).raycastTarget =
        false;
    engine::Image& picture =
        engine::AddShape(engine::UiFill(ImageChoicePanel::kPictureName, button, 10), {1, 1, 1, 1});
    picture.raycastTarget = false;
    picture.preserveAspect = true;
    engine::Button& click = button.AddComponent<engine::Button>();
    AddPressFeedback(button).sound = ButtonAnimation::Sound::Tok;
    return click;
}

// A row that scrolls sideways inside the card; its panel puts the buttons in `content`.
template <typename Panel>
Panel& AddRow(engine::Scene& scene, SceneObject& card, const std::string& name, int row,
              const std::string& controlIds) {
    // Works for a Panel that has buttonTemplate, buttonParent and controlIds. Rows count from the
    // top: row 0 starts at y = 8, row 1 at 104, row 2 at 200.
    const engine::Theme& theme = engine::Theme::Current();
    SceneObject& view = engine::UiObject(
        name, card,
        TopLeft(kRowGap, kRowGap + float(row) * kRowHeight, kCardWidth - 2 * kRowGap, kRowHeight));
    AddField(view, theme.field);
    // Starts with no width and grows with its buttons through the size fitter, while the height
    // stays fixed. Six buttons of 80 take 6 * 80 + 5 * 8 + 16 = 536 units and fit the 584 wide
    // view; seven take 624 and scroll.
    SceneObject& content = engine::UiObject("Content", view, TopLeft(0, 0, 0, kRowHeight));
    auto& layout = content.AddComponent<engine::HorizontalLayoutGroup>();
    layout.padding = {8, 8, 8, 8};
    layout.spacing = 8;
    layout.childForceExpandWidth = layout.childForceExpandHeight = false;
    content.AddComponent<engine::ContentSizeFitter>().horizontalFit =
        engine::FitMode::PreferredSize;
    engine::ScrollRect& scroll = view.AddComponent<engine::ScrollRect>();
    scroll.content = &content;
    scroll.horizontal = true;
    scroll.vertical = false;
    Panel& panel = view.AddComponent<Panel>();
    // The template hangs on the view, not on the content, so the layout group does not count it as
    // one of the choices.
    panel.buttonTemplate = &ChoiceTemplate(scene, view);
    panel.buttonParent = &content;
    panel.controlIds = controlIds;
    return panel;
}

// A hidden card of `rows` rows just above the palette.
SceneObject& AddCardAbovePalette(SceneObject& controls, const std::string& name, int rows,
                                 PaintingLayout& layout) {
    const engine::Theme& theme = engine::Theme::Current();
    // One row gives 112 units, two give 208 and three 304. The third row ends at 200 + 96 = 296,
    // which leaves the same 8 units below it as above the first.
    const float height = float(rows) * kRowHeight + 2 * kRowGap;
    // Shifted 56 units right of the middle, half a toggle plus 8, to make room for the toggle
    // column at the left edge.
    SceneObject& card = engine::UiObject(
        name, controls,
        At({0.5f, 0}, {kToggle / 2 + 8, PaintingLayout::kPaletteHeight + 8}, {kCardWidth, height}));
    AddCard(card, theme.background);
    card.SetActive(false);
    // Registered with the layout too, so a card built without this helper would have to be added
    // to the list by hand.
    layout.abovePalette.push_back(&card);
    return card;
}

// A toggle of the column, in the modes' group, with its picture.
engine::Toggle& AddColumnToggle(SceneObject& column, const char* name, const char* id,
                                const char* picture, int index, engine::ToggleGroup& modes) {
    const engine::Theme& theme = engine::Theme::Current();
    // The brush glyph only fills the icon's place until ShowPictureAsIcon puts the tool's picture
    // there.
    engine::Toggle& toggle = engine::IconToggle(
        name, column, TopLeft(0, float(index) * (kToggle + 12), kToggle, kToggle),
        engine::icon::Brush, theme.accent, theme.text, kFloatingEdge);
    engine::WithId(toggle, id);
    ShowPictureAsIcon(toggle.gameObject(), ToolPicture(picture));
    AddPressFeedback(toggle.gameObject()).sound = ButtonAnimation::Sound::Tok;
    // Off, to match the card that starts hidden, and without notifying, so building the column
    // changes no mode. This comes before the toggle joins the group.
    toggle.SetIsOnWithoutNotify(false);
    toggle.SetGroup(&modes);
    return toggle;
}

// The card shows while its toggle is on.
void ShowWhileOn(engine::Toggle& toggle, SceneObject& card) {
    // Reacts to changes only and does not set the card's first state; that relies on card and
    // toggle both starting off. When the group turns this toggle off for another mode, the same
    // callback hides the card.
    engine::Ref<SceneObject> cardRef = &card;
    toggle.onValueChanged.Add([cardRef](bool on) {
        if (cardRef) cardRef->SetActive(on);
    });
}

}  // namespace

// Only loads the lists; the holders have no canvas until AddChoicePanels sets it. The result
// refers to components that belong to scene objects, so it must not be used after the scene is
// gone.
PictureHolders AddPictureHolders(engine::Scene& scene) {
    CustomBrushPaint& brushes = scene.CreateObject("Brush Images").AddComponent<CustomBrushPaint>();
    brushes.brush = ContentPictures("brushes");
    brushes.brushImage = ContentPictures("image_brushes");
    brushes.brushStample = ContentPictures("stamps");

    AddPatternAndGlitter& patterns =
        scene.CreateObject("Pattern Images").AddComponent<AddPatternAndGlitter>();
    patterns.pattern = ContentPictures("patterns");
    patterns.glitter = ContentPictures("glitters");
    patterns.glitter2 = ContentPictures("glitters2");
    patterns.imageTexture = ContentPictures("textures");
    patterns.imageIcon = ContentPictures("texture_icons");
    return {brushes, patterns};
}

gravlin_Tintwell::CustomBrushPanel& AddChoicePanels(engine::Scene& scene, SceneObject& controls,
                                                    const PictureHolders& holders,
                                                    gravlin_Tintwell::Tintwell& canvas,
                                                    engine::ToggleGroup& modes,
                                                    PaintingLayout& layout,
                                                    FloatingControls& floating) {
    canvas.useCustomBrushes = true;
    canvas.useCustomPatterns = true;
    // Brush images (black tips) paint the chosen colour itself, not a tint of it.
    canvas.brushAlphaLerpVal = 1;
    CustomBrushPaint& brushes = holders.brushes;
    AddPatternAndGlitter& patterns = holders.patterns;
    // Both holders get the canvas before any row is built on them.
    brushes.tintwell = &canvas;
    patterns.tintwell = &canvas;

    // Three toggles and two gaps: 3 * 96 + 2 * 12 = 312 units. The gap of 12 here, in the line
    // below and in AddColumnToggle must agree, or the last toggle no longer ends at the column's
    // edge.
    SceneObject& column = engine::UiObject("Picture Tools", controls,
                                           At({0, 0.5f}, {16, 0}, {kToggle, 3 * kToggle + 2 * 12}));
    floating.pictureTools = {&column, kToggle, 12};

    SceneObject& stampCard = AddCardAbovePalette(controls, "Stamp Choices", 1, layout);
    // A single row needs no ChoiceRows, which the cards below use to settle which of their rows is
    // current.
    auto& stampRow = AddRow<CustomBrushStample>(scene, stampCard, "Stamps", 0, "stamps");
    stampRow.brushPaint = &brushes;
    stampRow.overrideColor = false;  // a stamp keeps its own colours
    engine::Toggle& stamp =
        AddColumnToggle(column, "Stamp", "paint.stamps", "icon_stamp", 0, modes);
    stamp.gameObject().AddComponent<DrawModePaint>().drawMode = DrawMode::Stample;
    ShowWhileOn(stamp, stampCard);

    // One card, two rows: the row chosen from last paints (an image brush in
    // its own colours, a tip in the chosen colour) and alone is ringed; until
    // then the tips, built last.
    SceneObject& brushCard = AddCardAbovePalette(controls, "Brush Choices", 2, layout);
    // Shared by both rows. The row number sets where a row appears, but the order of the AddRow
    // calls decides which one paints by default, so moving a call changes behaviour even if the
    // card looks the same.
    ChoiceRows& brushRows = brushCard.AddComponent<ChoiceRows>();
    auto& imageRow = AddRow<gravlin_Tintwell::CustomBrushImage>(scene, brushCard, "Image Brushes",
                                                                0, "brushes.image");
    imageRow.brushPaint = &brushes;
    imageRow.rows = &brushRows;
    auto& brushRow =
        AddRow<gravlin_Tintwell::CustomBrushPanel>(scene, brushCard, "Brushes", 1, "brushes.tip");
    brushRow.brushPaint = &brushes;
    brushRow.rows = &brushRows;
    engine::Toggle& brush =
        AddColumnToggle(column, "Image Brush", "paint.brushes", "icon_image_brush", 1, modes);
    brush.gameObject().AddComponent<DrawModePaint>().drawMode = DrawMode::CustomBrush;
    ShowWhileOn(brush, brushCard);

    // The same with three rows: until a choice, the patterns, built last.
    SceneObject& patternCard = AddCardAbovePalette(controls, "Pattern Choices", 3, layout);
    ChoiceRows& patternRows = patternCard.AddComponent<ChoiceRows>();
    auto& textureRow = AddRow<ImageTexture>(scene, patternCard, "Textures", 0, "patterns.texture");
    auto& glitterRow = AddRow<gravlin_Tintwell::GlitterPanel>(scene, patternCard, "Glitters", 1,
                                                              "patterns.glitter");
    auto& patternRow = AddRow<gravlin_Tintwell::PatternPanel>(scene, patternCard, "Patterns", 2,
                                                              "patterns.pattern");
    // The list's type is spelled out because the three rows are of different classes, and a plain
    // braced list could not settle on their common base.
    for (PatternChoicePanel* row :
         std::initializer_list<PatternChoicePanel*>{&textureRow, &glitterRow, &patternRow}) {
        row->PatternGlitter = &patterns;
        row->rows = &patternRows;
    }
    engine::Toggle& pattern =
        AddColumnToggle(column, "Pattern", "paint.patterns", "icon_pattern", 2, modes);
    // This toggle gets neither DrawModePaint nor ShowWhileOn; its component is handed the card
    // instead.
    pattern.gameObject().AddComponent<gravlin_Tintwell::ToggleCustomPatternModeUI>().customPanel =
        &patternCard;
    // The tip row is the one that follows the brush size, so the caller passes it on to
    // FollowBrushSize.
    return brushRow;
}

void FollowBrushSize(gravlin_Tintwell::CustomBrushPanel& brushes, engine::Slider& brushSize) {
    // Set before the callback is added, because the callback ignores the value it is given and
    // calls the row without it.
    brushes.slider = &brushSize;
    // Only while their card is open and a tip paints: a change meanwhile must
    // not swap a stamp or an image brush for a tip.
    engine::Ref<gravlin_Tintwell::CustomBrushPanel> rowRef = &brushes;
    // The row itself stays active when its card is hidden, so the test asks for activeInHierarchy,
    // which takes the card into account. The reference is tested first, as the other two tests go
    // through it.
    brushSize.onValueChanged.Add([rowRef](float) {
        if (rowRef && rowRef->gameObject().activeInHierarchy() && rowRef->Paints())
            rowRef->OnSliderChange();
    });
}

}  // namespace app
