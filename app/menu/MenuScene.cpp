#include "app/menu/MenuScene.h"

#include <string>

#include "ads/AdsSettings.h"
#include "ads/LoadAdsFirst.h"
#include "app/ads/PrivacyChoices.h"
#include "app/ads/Promotions.h"
#include "app/menu/MenuLayout.h"
#include "app/menu/MenuModeView.h"
#include "app/menu/MenuPrinting.h"
#include "app/menu/RatingPrompt.h"
#include "app/shared/AppContent.h"
#include "app/shared/ButtonAnimation.h"
#include "app/shared/GrownUpsCorner.h"
#include "app/shared/LoadingScene.h"
#include "app/shared/SharedUi.h"
#include "app/shared/StoreBanner.h"
#include "app/shared/UiKit.h"
#include "app/sound/SoundSettingsPanel.h"
#include "app/sound/SpeakerIcon.h"
#include "artwork/ColoringOption.h"
#include "artwork/DrawingPanel.h"
#include "artwork/LoadTexturePanel.h"
#include "artwork/PaintingSceneLoader.h"
#include "artwork/PanelColoring.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/ControlId.h"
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

using engine::AddText;
using engine::Color;
using engine::Image;
using engine::Placement;
using engine::RectTransform;
using engine::SceneObject;
using engine::Text;
using engine::Theme;
using engine::TopLeft;
using engine::UiFill;
using engine::UiObject;

// Reference-screen layout (canvas units, origin bottom-left); MenuLayout
// moves the parts for other window shapes.
constexpr float kMargin = MenuLayout::kMargin;
constexpr float kSideWidth = MenuLayout::kSideWidth;
constexpr float kGalleryX = MenuLayout::kGalleryX;
constexpr float kGalleryWidth = MenuLayout::kGalleryWidth;
constexpr float kHeaderHeight = MenuLayout::kHeaderHeight;
constexpr float kGalleryHeight = 800 - 3 * kMargin - kHeaderHeight;
constexpr float kModeHeight = MenuLayout::kModeHeight;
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
constexpr int kDrawingSlots = 6;
// Loading bar per physics step: the bar fills in one second.
constexpr float kLoadingStep = 2;

// A rectangle whose bottom-left corner sits at (x, y) in its parent.
Placement Corner(float x, float y, float w, float h) {
    return engine::At({0, 0}, {x, y}, {w, h});
}

struct ModeControl {
    engine::Button* button;
    SceneObject* mark;
};

// A big mode button: the mode's picture above its name, with a ring around it
// while its mode is on.
ModeControl ModeButton(SceneObject& parent, const char* name, const char* id, float y, Color color,
                       const char* picture, const char* caption) {
    const Theme& theme = Theme::Current();
    const float ring = MenuLayout::kModeRing;
    SceneObject& mark =
        UiObject("Chosen", parent,
                 Corner(kMargin - ring, y - ring, kSideWidth + 2 * ring, kModeHeight + 2 * ring));
    AddCard(mark, theme.accent).cornerRadius = theme.cornerRadius + ring;
    SceneObject& button = UiObject(name, parent, Corner(kMargin, y, kSideWidth, kModeHeight));
    AddCard(button, color);
    engine::AddPicture(UiObject("Picture", button, Corner(50, 70, 200, 200)), MenuPicture(picture));
    Text& label = AddText(UiObject("Caption", button, Corner(0, 12, kSideWidth, 60)), caption,
                          theme.bodySize + 8, theme.textOnPrimary);
    label.font = theme.titleFont;
    label.bold = true;
    AddPressFeedback(button);
    engine::WithId(button, id);
    return {&button.AddComponent<engine::Button>(), &mark};
}

// A difficulty chip: an accent highlight while it is on, an icon and a word.
engine::Toggle& DifficultyChip(SceneObject& parent, float x, const char* word, const char* id,
                               int stars, engine::ToggleGroup& group) {
    const Theme& theme = Theme::Current();
    SceneObject& chip =
        engine::WithId(UiObject(word, parent, Corner(x, 0, 200, kHeaderHeight)), id);
    AddCard(chip, theme.panel);
    Image& highlight = AddCard(UiFill("Highlight", chip, 4), theme.accent);
    highlight.raycastTarget = false;
    std::string icons;
    for (int i = 0; i < stars; ++i) icons += engine::IconText(engine::icon::Star);
    AddText(UiObject("Stars", chip, Corner(12, 0, 64, kHeaderHeight)), icons, stars > 1 ? 24 : 32,
            theme.text)
        .font = theme.iconFont;
    AddText(UiObject("Word", chip, Corner(72, 0, 120, kHeaderHeight)), word, theme.bodySize,
            theme.text)
        .bold = true;
    AddPressFeedback(chip);
    auto& toggle = chip.AddComponent<engine::Toggle>();
    toggle.graphic = &highlight;
    toggle.SetGroup(&group);
    return toggle;
}

// A scrolling, tinted gallery area; returns its content object.
SceneObject& GalleryView(SceneObject& parent, const char* name, SceneObject** view) {
    SceneObject& area =
        UiObject(name, parent, Corner(kGalleryX, kMargin, kGalleryWidth, kGalleryHeight));
    AddCard(area, kGalleryTint);
    // Pinned to the view's top-left corner, as the scroll view keeps it.
    SceneObject& content = UiObject("Content", area, TopLeft(0, 0, kGalleryWidth, kGalleryHeight));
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
    AddCard(thumb, paper);
}

// Outline and overlay show the same drawing frame of their sheet, so stored
// artwork lies exactly over its outline.
SceneObject& PageThumbnail(engine::Scene& scene, SceneObject& templates, const char* name,
                           engine::Vector2 drawing) {
    SceneObject& thumb = scene.CreateTemplate(name, &templates);
    RectTransform::Of(thumb).sizeDelta = CardSize(drawing);
    PaperCard(thumb);
    Image& outline = engine::AddPicture(UiFill("Outline", thumb, kCardInset), nullptr);
    outline.uvRect = PageFrameUv();
    SceneObject& overlay = UiFill("Artwork", thumb, kCardInset);
    Image& artwork = engine::AddPicture(overlay, nullptr);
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
    SceneObject& content = GalleryView(canvas, "Pages", view);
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
    SceneObject& content = GalleryView(canvas, "Slots", view);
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
    Image& picture = engine::AddPicture(UiFill("Picture", slot, kCardInset), nullptr);
    slot.AddComponent<engine::Button>();
    slot.AddComponent<ButtonAnimation>();
    Text& pencil = AddText(UiFill("New", slot), engine::IconText(engine::icon::Pencil),
                           theme.iconSize, {theme.text.r, theme.text.g, theme.text.b, 0.25f});
    pencil.font = theme.iconFont;

    auto& slots = menu.AddComponent<DrawingPanel>();
    slots.slotThumbnail = &slot;
    slots.slotPicture = &picture;
    slots.emptyMark = &pencil;
    slots.thumbnailParent = &content;
    slots.texture = BlankSheetThumbnail();
    slots.maxDrawing = kDrawingSlots;
    slots.loadDelay = 0;  // the menu shows its slots at once
}

// The parts of the menu that its layout moves and its mode choice shows.
struct MenuParts {
    SceneObject* menu = nullptr;  // the choice and the view
    SceneObject* title = nullptr;
    ModeControl coloring{}, drawing{};
    SceneObject* heading = nullptr;
    engine::Button* sound = nullptr;
    engine::Button* rate = nullptr;
    engine::Button* grownUps = nullptr;
    SceneObject* difficulty = nullptr;
    engine::Toggle* easy = nullptr;
    engine::Toggle* medium = nullptr;
    SceneObject* pages = nullptr;
    SceneObject* slots = nullptr;
    SceneObject* storeBanner = nullptr;
};

SceneObject& AddTitle(SceneObject& canvas) {
    const Theme& theme = Theme::Current();
    Text& title =
        AddText(UiObject("Title", canvas,
                         Corner(kMargin, 800 - kMargin - kHeaderHeight, kSideWidth, kHeaderHeight)),
                "Tintwell Paint", 44, theme.text);
    title.font = theme.titleFont;
    title.bold = true;
    title.wrap = false;  // one line at every scale; the box is wide enough at the reference
    return title.gameObject();
}

// The gallery's heading, which the mode view fills in.
SceneObject& AddHeading(SceneObject& canvas, MenuModeView& view) {
    const Theme& theme = Theme::Current();
    SceneObject& heading = UiObject("Heading", canvas,
                                    Corner(kGalleryX + 8, 800 - kMargin - kHeaderHeight,
                                           MenuLayout::kHeadingWidth, kHeaderHeight));
    view.heading =
        &AddText(heading, "", theme.bodySize + 4, theme.text, engine::TextAnchor::MiddleLeft);
    view.heading->font = theme.titleFont;
    view.heading->resizeTextMinSize = theme.bodySize - 8;
    view.heading->resizeTextMaxSize = theme.bodySize + 4;
    return heading;
}

// The header's sound and rate buttons and the difficulty chips.
void AddHeaderControls(engine::Scene& scene, SceneObject& canvas, MenuParts& parts) {
    const float headerY = 800 - kMargin - kHeaderHeight;
    parts.sound = &engine::WithId(PressIconButton("Sound", canvas,
                                                  Corner(MenuLayout::kSoundX, headerY,
                                                         MenuLayout::kSoundButton, kHeaderHeight),
                                                  engine::icon::VolumeUp),
                                  "menu.sound");
    OpensOnClick(*parts.sound, AddSoundSettings(scene));
    ShowSoundState(*parts.sound);
    parts.rate = &AddRateButton(
        canvas, Corner(MenuLayout::kRateX, headerY, MenuLayout::kSoundButton, kHeaderHeight));
    GrownUpsCorner& corner = AddGrownUpsCorner(scene);
    AddPrivacyChoices(corner);
    AddMenuPrinting(scene, corner, kDrawingSlots);
    parts.grownUps =
        &AddGrownUpsButton(canvas,
                           Corner(MenuLayout::kGrownUpsX, headerY, MenuLayout::kGrownUpsButton,
                                  MenuLayout::kGrownUpsButton),
                           corner, "menu.grownups");
    SceneObject& difficulty = UiObject(
        "Difficulty", canvas,
        Corner(MenuLayout::kDifficultyX, headerY, MenuLayout::kDifficultyWidth, kHeaderHeight));
    auto& group = difficulty.AddComponent<engine::ToggleGroup>();
    parts.difficulty = &difficulty;
    parts.easy = &DifficultyChip(difficulty, 0, "Easy", "menu.easy", 1, group);
    parts.medium = &DifficultyChip(difficulty, 216, "Medium", "menu.medium", 2, group);
    parts.easy->SetIsOnWithoutNotify(ColoringOption::level == Level::Easy);
    parts.medium->SetIsOnWithoutNotify(ColoringOption::level == Level::Medium);
}

// What lies over the menu: the store banner, the rating prompt, toasts, the
// promotions and the loading screen that opens the painting screen.
void AddMenuOverlays(engine::Scene& scene, SceneObject& canvas, AdsSettings& adsRoot,
                     MenuParts& parts) {
    // Under the gallery (the layout places both), on the menu's canvas so
    // that it too keeps clear of the ad banner; taps go through.
    StoreBanner& storeBanner =
        AddStoreBanner(canvas,
                       Corner(kGalleryX + MenuLayout::kStoreBannerInset, kMargin,
                              MenuLayout::kStoreBannerWidth, MenuLayout::kStoreBannerHeight),
                       "menu.store-banner");
    storeBanner.tellsDamagedStore = true;
    parts.storeBanner = storeBanner.banner.get();
    AddRatingPrompt(scene);
    AddToastLayer(scene);  // for a link that cannot be opened
    AddPromotions(scene, adsRoot);
    AddLoadingScreen(scene, kLoadingStep);
    artwork::paintingSceneLoader = [](int index) { LoadingScene::Load(index); };
}

void AddLayout(SceneObject& canvas, const MenuParts& parts) {
    MenuLayout& layout = canvas.AddComponent<MenuLayout>();
    layout.canvas = &canvas;
    layout.title = parts.title;
    layout.heading = parts.heading;
    layout.difficulty = parts.difficulty;
    layout.sound = &parts.sound->gameObject();
    layout.rate = &parts.rate->gameObject();
    layout.grownUps = &parts.grownUps->gameObject();
    layout.coloring = &parts.coloring.button->gameObject();
    layout.coloringMark = parts.coloring.mark;
    layout.drawing = &parts.drawing.button->gameObject();
    layout.drawingMark = parts.drawing.mark;
    layout.pages = parts.pages;
    layout.slots = parts.slots;
    layout.storeBanner = parts.storeBanner;
}

// The mode buttons and chips set the choice; the view follows the mode.
void ConnectModeChoice(ColoringOption& choice, MenuModeView& view, const MenuParts& parts) {
    view.pagesView = parts.pages;
    view.slotsView = parts.slots;
    view.difficulty = parts.difficulty;
    view.coloringMark = parts.coloring.mark;
    view.drawingMark = parts.drawing.mark;

    engine::Ref<ColoringOption> option = &choice;
    engine::Ref<MenuModeView> shown = &view;
    parts.coloring.button->onClick.Add([option, shown] {
        if (option) option->OnColoring();
        if (shown) shown->Refresh();
    });
    parts.drawing.button->onClick.Add([option, shown] {
        if (option) option->OnDrawing();
        if (shown) shown->Refresh();
    });
    parts.easy->onValueChanged.Add([option](bool on) {
        if (on && option) option->OnEasy();
    });
    parts.medium->onValueChanged.Add([option](bool on) {
        if (on && option) option->OnMedium();
    });
}

}  // namespace

void BuildMenu(engine::Scene& scene, AdsSettings& adsRoot) {
    const Theme& theme = Theme::Current();
    // The menu's banner sits in the bottom margin, where the spinner turned.
    auto& firstAds = scene.CreateObject("Load Ads First").AddComponent<LoadAdsFirst>();
    firstAds.useBanner = true;
    firstAds.bannerPosition = PlenkoGames::AdsManager::Posision::BOTTOM;

    engine::Camera::MakeMain(scene.CreateObject("Main Camera")).backgroundColor = theme.background;
    AddEventSystem(scene);

    // Never less than the 1280 x 800 design held wide, or 960 x 1536 upright.
    SceneObject& canvas =
        AddScreenCanvas(scene, "Menu Canvas", 0, FitInside({1280, 800}, {960, 1536}));
    SceneObject& templates = scene.CreateObject("Templates", &canvas);
    SceneObject& menu = scene.CreateObject("Menu");
    auto& choice = menu.AddComponent<ColoringOption>();
    auto& view = menu.AddComponent<MenuModeView>();

    MenuParts parts;
    parts.title = &AddTitle(canvas);
    parts.coloring = ModeButton(canvas, "Colouring", "menu.colouring",
                                800 - 2 * kMargin - kHeaderHeight - kModeHeight, theme.primary,
                                "mode_coloring", "Colouring");
    parts.drawing = ModeButton(canvas, "Drawing", "menu.drawing", kMargin + 30, theme.secondary,
                               "mode_drawing", "Drawing");
    parts.heading = &AddHeading(canvas, view);
    AddHeaderControls(scene, canvas, parts);
    BuildPageGallery(scene, canvas, templates, menu, &parts.pages);
    BuildSlotGallery(scene, canvas, templates, menu, &parts.slots);
    AddMenuOverlays(scene, canvas, adsRoot, parts);
    AddLayout(canvas, parts);
    ConnectModeChoice(choice, view, parts);
}

}  // namespace app
