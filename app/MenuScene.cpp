#include "app/MenuScene.h"

#include <string>

#include "app/AppContent.h"
#include "app/ButtonAnimation.h"
#include "app/LoadingScene.h"
#include "app/MenuModeView.h"
#include "app/SharedUi.h"
#include "artwork/ColoringOption.h"
#include "artwork/DrawingPanel.h"
#include "artwork/LoadTexturePanel.h"
#include "artwork/PaintingSceneLoader.h"
#include "artwork/PanelColoring.h"
#include "artwork/TextureColoring.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Icons.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Theme.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace app {
namespace {

using engine::Color;
using engine::Image;
using engine::RectTransform;
using engine::SceneObject;
using engine::Text;
using engine::Theme;

// Reference-screen layout (canvas units, origin bottom-left).
constexpr float kMargin = 24;
constexpr float kSideWidth = 300;
constexpr float kGalleryX = kMargin + kSideWidth + kMargin;
constexpr float kGalleryWidth = 1280 - kGalleryX - kMargin;
constexpr float kHeaderHeight = 80;
constexpr float kGalleryHeight = 800 - 3 * kMargin - kHeaderHeight;
constexpr float kModeHeight = 290;
// Every thumbnail lies on a white paper card, inset by kCardInset. A page
// cell shows only the page's 4:3 drawing, cut from its 16:10 sheet; a slot
// shows the whole 16:10 canvas. Box pages go four to a row and landscape pages
// two; slots three. The rows fill the gallery's width between kGalleryInset
// margins and sit kRowGap apart.
constexpr float kCardInset = 8;
constexpr engine::Vector2 kPageDrawing{188, 141};
constexpr engine::Vector2 kLandscapeDrawing{408, 306};
constexpr engine::Vector2 kSlotPicture{256, 160};
constexpr float kGalleryInset = 22, kGalleryTop = 40, kRowGap = 40, kSlotGap = 24;
constexpr Color kGalleryTint{0.86f, 0.94f, 1.0f, 1};
// Loading bar per physics step: the bar fills in one second.
constexpr float kLoadingStep = 2;

// A rectangle whose bottom-left corner sits at (x, y) in its parent.
SceneObject& Box(engine::Scene& scene, const char* name, SceneObject& parent, float x, float y,
                 float w, float h) {
    SceneObject& object = scene.CreateObject(name, &parent);
    RectTransform& r = RectTransform::Of(object);
    r.anchorMin = r.anchorMax = r.pivot = {0, 0};
    r.anchoredPosition = {x, y};
    r.sizeDelta = {w, h};
    return object;
}

// Press feedback (shrink and a sound) on a control; the pivot moves to the
// middle, keeping the rectangle where it is, so it shrinks in place.
void Pressable(SceneObject& object) {
    RectTransform& r = RectTransform::Of(object);
    r.anchoredPosition = r.anchoredPosition + engine::Vector2{(0.5f - r.pivot.x) * r.sizeDelta.x,
                                                              (0.5f - r.pivot.y) * r.sizeDelta.y};
    r.pivot = {0.5f, 0.5f};
    object.AddComponent<ButtonAnimation>();
}

// Fills its parent, inset by `inset` on every side.
SceneObject& Fill(engine::Scene& scene, const char* name, SceneObject& parent, float inset = 0) {
    SceneObject& object = scene.CreateObject(name, &parent);
    RectTransform& r = RectTransform::Of(object);
    r.anchorMin = {0, 0};
    r.anchorMax = {1, 1};
    r.sizeDelta = {-2 * inset, -2 * inset};
    return object;
}

Image& Card(SceneObject& object, Color color) {
    Image& image = object.AddComponent<Image>();
    image.shape = engine::ImageShape::RoundedRect;
    image.cornerRadius = Theme::Current().cornerRadius;
    image.color = color;
    return image;
}

Text& Label(SceneObject& object, std::string text, const std::string& font, int size, Color color,
            engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter) {
    Text& label = object.AddComponent<Text>();
    label.text = std::move(text);
    label.font = font;
    label.fontSize = size;
    label.color = color;
    label.alignment = alignment;
    label.raycastTarget = false;
    return label;
}

Image& Picture(SceneObject& object, engine::TextureHandle texture) {
    Image& image = object.AddComponent<Image>();
    image.texture = std::move(texture);
    image.preserveAspect = true;
    image.raycastTarget = false;
    return image;
}

struct ModeControl {
    engine::Button* button;
    SceneObject* mark;
};

// A big mode button: the mode's picture above its name, with a ring around it
// while its mode is on.
ModeControl ModeButton(engine::Scene& scene, SceneObject& parent, const char* name, float y,
                       Color color, const char* picture, const char* caption) {
    const Theme& theme = Theme::Current();
    const float ring = 8;
    SceneObject& mark = Box(scene, "Chosen", parent, kMargin - ring, y - ring,
                            kSideWidth + 2 * ring, kModeHeight + 2 * ring);
    Card(mark, theme.accent).cornerRadius = theme.cornerRadius + ring;
    SceneObject& button = Box(scene, name, parent, kMargin, y, kSideWidth, kModeHeight);
    Card(button, color);
    Picture(Box(scene, "Picture", button, 50, 70, 200, 200), MenuPicture(picture));
    Label(Box(scene, "Caption", button, 0, 12, kSideWidth, 60), caption, theme.titleFont,
          theme.bodySize + 8, theme.textOnPrimary)
        .bold = true;
    Pressable(button);
    return {&button.AddComponent<engine::Button>(), &mark};
}

// A difficulty chip: an accent highlight while it is on, an icon and a word.
engine::Toggle& DifficultyChip(engine::Scene& scene, SceneObject& parent, float x, const char* word,
                               int stars, engine::ToggleGroup& group) {
    const Theme& theme = Theme::Current();
    SceneObject& chip = Box(scene, word, parent, x, 0, 200, kHeaderHeight);
    Card(chip, theme.panel);
    Image& highlight = Card(Fill(scene, "Highlight", chip, 4), theme.accent);
    highlight.raycastTarget = false;
    std::string icons;
    for (int i = 0; i < stars; ++i) icons += engine::IconText(engine::icon::Star);
    Label(Box(scene, "Stars", chip, 12, 0, 64, kHeaderHeight), icons, engine::kIconFamily,
          stars > 1 ? 24 : 32, theme.text);
    Label(Box(scene, "Word", chip, 72, 0, 120, kHeaderHeight), word, theme.bodyFont, theme.bodySize,
          theme.text)
        .bold = true;
    Pressable(chip);
    auto& toggle = chip.AddComponent<engine::Toggle>();
    toggle.graphic = &highlight;
    toggle.SetGroup(&group);
    return toggle;
}

// A scrolling, tinted gallery area; returns its content object.
SceneObject& GalleryView(engine::Scene& scene, SceneObject& parent, const char* name,
                         SceneObject** view) {
    SceneObject& area = Box(scene, name, parent, kGalleryX, kMargin, kGalleryWidth, kGalleryHeight);
    Card(area, kGalleryTint);
    SceneObject& content = scene.CreateObject("Content", &area);
    RectTransform& r = RectTransform::Of(content);
    // Pinned to the view's top-left corner, as the scroll view keeps it.
    r.anchorMin = r.anchorMax = r.pivot = {0, 1};
    r.sizeDelta = {kGalleryWidth, kGalleryHeight};
    auto& fitter = content.AddComponent<engine::ContentSizeFitter>();
    fitter.verticalFit = engine::FitMode::PreferredSize;
    auto& scroll = area.AddComponent<engine::ScrollRect>();
    scroll.content = &content;
    *view = &area;
    return content;
}

// A page thumbnail template: the outline (whose name is the artwork key) and
// over it the stored artwork, hidden until there is some.
// A thumbnail's cell: its picture's size with the card around it.
engine::Vector2 CardSize(engine::Vector2 picture) {
    return {picture.x + 2 * kCardInset, picture.y + 2 * kCardInset};
}

// The white paper card a thumbnail lies on; it takes the taps.
void PaperCard(SceneObject& thumb) {
    Color paper = Theme::Current().panel;
    paper.a = 1;  // as opaque as the canvas's paper, so painted and unpainted pages match
    Card(thumb, paper);
}

// Outline and overlay show the same drawing frame of their sheet, so stored
// artwork lies exactly over its outline.
SceneObject& PageThumbnail(engine::Scene& scene, SceneObject& templates, const char* name,
                           engine::Vector2 drawing) {
    SceneObject& thumb = scene.CreateTemplate(name, &templates);
    RectTransform::Of(thumb).sizeDelta = CardSize(drawing);
    PaperCard(thumb);
    Image& outline = Picture(Fill(scene, "Outline", thumb, kCardInset), nullptr);
    outline.uvRect = PageFrameUv();
    SceneObject& overlay = Fill(scene, "Artwork", thumb, kCardInset);
    Image& artwork = Picture(overlay, nullptr);
    artwork.uvRect = PageFrameUv();
    overlay.SetActive(false);
    auto& loader = thumb.AddComponent<LoadTexturePanel>();
    loader.coloring = &outline;
    loader.panel = &artwork;
    thumb.AddComponent<engine::Button>();
    thumb.AddComponent<ButtonAnimation>();
    return thumb;
}

SceneObject& PageContainer(engine::Scene& scene, SceneObject& templates, const char* name,
                           engine::Vector2 cell, int columns) {
    SceneObject& container = scene.CreateTemplate(name, &templates);
    RectTransform::Of(container).sizeDelta = {kGalleryWidth, cell.y};
    auto& grid = container.AddComponent<engine::GridLayoutGroup>();
    grid.cellSize = cell;
    grid.spacing = {Theme::Current().spacing, kRowGap};
    grid.constraint = engine::GridConstraint::FixedColumnCount;
    grid.constraintCount = columns;
    grid.childAlignment = engine::ChildAlignment::UpperCenter;
    return container;
}

void BuildPageGallery(engine::Scene& scene, SceneObject& canvas, SceneObject& templates,
                      SceneObject& menu, SceneObject** view) {
    SceneObject& content = GalleryView(scene, canvas, "Pages", view);
    auto& column = content.AddComponent<engine::VerticalLayoutGroup>();
    column.padding = {kGalleryInset, kGalleryInset, kGalleryTop, kGalleryTop};
    column.spacing = kRowGap;
    column.childControlWidth = column.childControlHeight = true;
    column.childForceExpandHeight = false;

    auto& panel = menu.AddComponent<PanelColoring>();
    panel.containerParent = &content;
    panel.boxContainer = &PageContainer(scene, templates, "Box Row", CardSize(kPageDrawing), 4);
    panel.landscapeContainer =
        &PageContainer(scene, templates, "Landscape Block", CardSize(kLandscapeDrawing), 2);
    panel.boxThumbnail = &PageThumbnail(scene, templates, "Box Page", kPageDrawing);
    panel.landscapeThumbnail =
        &PageThumbnail(scene, templates, "Landscape Page", kLandscapeDrawing);
}

void BuildSlotGallery(engine::Scene& scene, SceneObject& canvas, SceneObject& templates,
                      SceneObject& menu, SceneObject** view) {
    const Theme& theme = Theme::Current();
    SceneObject& content = GalleryView(scene, canvas, "Slots", view);
    auto& grid = content.AddComponent<engine::GridLayoutGroup>();
    grid.cellSize = CardSize(kSlotPicture);
    grid.spacing = {kSlotGap, kRowGap};
    grid.padding = {kGalleryInset, kGalleryInset, kGalleryTop, kGalleryTop};
    grid.constraint = engine::GridConstraint::FixedColumnCount;
    grid.constraintCount = 3;
    grid.childAlignment = engine::ChildAlignment::UpperCenter;

    SceneObject& slot = scene.CreateTemplate("Slot", &templates);
    RectTransform::Of(slot).sizeDelta = CardSize(kSlotPicture);
    PaperCard(slot);
    Image& picture = Picture(Fill(scene, "Picture", slot, kCardInset), nullptr);
    slot.AddComponent<engine::Button>();
    slot.AddComponent<ButtonAnimation>();
    Text& pencil =
        Label(Fill(scene, "New", slot), engine::IconText(engine::icon::Pencil), engine::kIconFamily,
              theme.iconSize, {theme.text.r, theme.text.g, theme.text.b, 0.25f});

    auto& slots = menu.AddComponent<DrawingPanel>();
    slots.slotThumbnail = &slot;
    slots.slotPicture = &picture;
    slots.emptyMark = &pencil;
    slots.thumbnailParent = &content;
    slots.texture = BlankSheetThumbnail();
    slots.maxDrawing = 6;
    slots.loadDelay = 0;  // the menu shows its slots at once
}

}  // namespace

void BuildMenu(engine::Scene& scene) {
    const Theme& theme = Theme::Current();
    // The page list first, so that the galleries find it when they are created.
    scene.CreateObject("Page List").AddComponent<TextureColoring>().pageSource = LoadPages;

    engine::Camera::MakeMain(scene.CreateObject("Main Camera")).backgroundColor = theme.background;
    scene.CreateObject("EventSystem").AddComponent<engine::EventSystem>();

    SceneObject& canvas = scene.CreateObject("Menu Canvas");
    canvas.AddComponent<engine::Canvas>();
    canvas.AddComponent<engine::CanvasScaler>();
    SceneObject& templates = scene.CreateObject("Templates", &canvas);
    SceneObject& menu = scene.CreateObject("Menu");
    auto& choice = menu.AddComponent<ColoringOption>();
    auto& view = menu.AddComponent<MenuModeView>();

    Label(Box(scene, "Title", canvas, kMargin, 800 - kMargin - kHeaderHeight, kSideWidth,
              kHeaderHeight),
          "Tintwell Paint", theme.titleFont, 44, theme.text)
        .bold = true;
    const ModeControl coloring =
        ModeButton(scene, canvas, "Colouring", 800 - 2 * kMargin - kHeaderHeight - kModeHeight,
                   theme.primary, "mode_coloring", "Colouring");
    const ModeControl drawing = ModeButton(scene, canvas, "Drawing", kMargin + 30, theme.secondary,
                                           "mode_drawing", "Drawing");

    const float headerY = 800 - kMargin - kHeaderHeight;
    SceneObject& heading =
        Box(scene, "Heading", canvas, kGalleryX + 8, headerY, 460, kHeaderHeight);
    view.heading = &Label(heading, "", theme.titleFont, theme.bodySize + 4, theme.text,
                          engine::TextAnchor::MiddleLeft);
    SceneObject& difficulty =
        Box(scene, "Difficulty", canvas, 1280 - kMargin - 416, headerY, 416, kHeaderHeight);
    auto& group = difficulty.AddComponent<engine::ToggleGroup>();
    engine::Toggle& easy = DifficultyChip(scene, difficulty, 0, "Easy", 1, group);
    engine::Toggle& medium = DifficultyChip(scene, difficulty, 216, "Medium", 2, group);
    easy.SetIsOnWithoutNotify(ColoringOption::level == Level::Easy);
    medium.SetIsOnWithoutNotify(ColoringOption::level == Level::Medium);

    SceneObject* pages = nullptr;
    SceneObject* slots = nullptr;
    BuildPageGallery(scene, canvas, templates, menu, &pages);
    BuildSlotGallery(scene, canvas, templates, menu, &slots);
    AddLoadingScreen(scene, kLoadingStep);
    artwork::paintingSceneLoader = [](int index) { LoadingScene::Load(index); };

    view.pagesView = pages;
    view.slotsView = slots;
    view.difficulty = &difficulty;
    view.coloringMark = coloring.mark;
    view.drawingMark = drawing.mark;

    engine::Ref<ColoringOption> option = &choice;
    engine::Ref<MenuModeView> shown = &view;
    coloring.button->onClick.Add([option, shown] {
        if (option) option->OnColoring();
        if (shown) shown->Refresh();
    });
    drawing.button->onClick.Add([option, shown] {
        if (option) option->OnDrawing();
        if (shown) shown->Refresh();
    });
    easy.onValueChanged.Add([option](bool on) {
        if (on && option) option->OnEasy();
    });
    medium.onValueChanged.Add([option](bool on) {
        if (on && option) option->OnMedium();
    });
}

}  // namespace app
