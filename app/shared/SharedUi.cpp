/*
 * Builds the shared screen parts out of scene objects and returns the component that drives each
 * of them. Every builder creates its objects, links the component to them and hides what should
 * appear only on demand. The toast layer is made once and found again through DebugShow::instance,
 * while the other builders make a new set on each call. Both loading screens start from AddCover.
 * The canvas orders decide what lies on top: the banner at 15, the loading cover at 100 and the
 * toasts at 200.
 */
#include "app/shared/SharedUi.h"

#include "app/shared/DebugShow.h"
#include "app/shared/DebugTest.h"
#include "app/shared/DestroySelf.h"
#include "app/shared/Loading.h"
#include "app/shared/LoadingScene.h"
#include "app/shared/MessageAnimation.h"
#include "app/shared/PopUps.h"
#include "app/shared/StoreBanner.h"
#include "app/shared/ToastLifetime.h"
#include "app/shared/ToastPlacement.h"
#include "app/shared/UiKit.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/ui/ControlId.h"
#include "engine/ui/Icons.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Theme.h"

namespace app {
namespace {

using engine::At;
using engine::SceneObject;
using engine::Theme;
using engine::UiFill;
using engine::UiObject;

constexpr int kToastOrder = 200;
constexpr float kToastHome = 120, kToastSlide = 24, kToastHeight = 80;  // canvas units
constexpr int kLoadingOrder = 100;
constexpr int kBannerOrder = 15;  // over the screen, under its pickers and panels

// A cover over the whole screen (it swallows taps while shown) with a bar in
// the middle; hidden until a load starts.
struct LoadingCover {
    SceneObject* screen;
    engine::Slider* bar;
};

// Gives back the canvas object through `root` as well as the cover, because the callers put their
// loader on the canvas: the cover itself starts switched off.
LoadingCover AddCover(engine::Scene& scene, SceneObject*& root) {
    const Theme& theme = Theme::Current();
    root = &AddScreenCanvas(scene, "Loading", kLoadingOrder);
    SceneObject& screen = UiFill("Loading Screen", *root);
    engine::AddShape(screen, theme.background);
    screen.AddComponent<PopUp>();  // nothing pops up over a loading screen
    SceneObject& barObject = UiObject("Bar", screen, At({0.5f, 0.5f}, {0, -40}, {800, 48}));
    SceneObject& track = UiFill("Track", barObject);
    AddField(track, theme.field).raycastTarget = false;
    SceneObject& fill = UiFill("Fill", track, theme.borderWidth);
    AddField(fill, theme.primary).raycastTarget = false;
    engine::Slider& bar = barObject.AddComponent<engine::Slider>();
    bar.fillRect = &fill;
    bar.targetGraphic = fill.GetComponent<engine::Image>();
    bar.maxValue = 100;
    // Only the cover is hidden; its canvas and the loader on it stay active, ready to show it.
    screen.SetActive(false);
    return {&screen, &bar};
}

}  // namespace

DebugShow& AddToastLayer(engine::Scene& scene) {
    // One layer for the whole app, kept across scene changes: a message shown
    // as a screen closes (the save on back) is read on the next screen.
    if (DebugShow* show = DebugShow::instance.get()) return *show;
    const Theme& theme = Theme::Current();
    SceneObject& canvas = AddScreenCanvas(scene, "Toasts", kToastOrder);
    // Without this the canvas would go with the scene that happened to ask for it first.
    engine::Engine::DontDestroyOnLoad(canvas);
    SceneObject& layer = UiFill("DebugShow", canvas);
    SceneObject& toast = engine::Place(scene.CreateTemplate("Toast", &layer),
                                       At({0.5f, 0}, {0, kToastHome}, {720, kToastHeight}));
    engine::Image& card = AddCard(toast, {theme.text.r, theme.text.g, theme.text.b, 0.92f});
    // A toast may lie over controls, so its card lets their taps through.
    card.raycastTarget = false;
    engine::Text& label = engine::UiLabel(toast, "", theme.bodySize, theme.textOnPrimary);
    label.resizeTextForBestFit = true;
    label.resizeTextMaxSize = theme.bodySize;
    // A short slide, so that it passes over no button on its way in.
    MessageAnimation& slide = toast.AddComponent<MessageAnimation>();
    slide.panel = &toast;
    // The same distance goes to the placement below as `slide`, so both must come from
    // kToastSlide.
    slide.startAnim = -kToastSlide;
    // 24 / 8 gives a speed of 3. Because it grows with the distance, a longer slide would take no
    // more time.
    slide.speed = kToastSlide / 8;  // in a sixth of a second
    toast.AddComponent<DestroySelf>();
    toast.AddComponent<ToastLifetime>();
    ToastPlacement& placement = toast.AddComponent<ToastPlacement>();
    placement.label = &label;
    placement.home = kToastHome;
    placement.slide = kToastSlide;
    DebugShow& show = layer.AddComponent<DebugShow>();
    // DebugShow works from this template, so all that a toast needs is put on it above.
    show.toast = &toast;
    return show;
}

LoadingScene& AddLoadingScreen(engine::Scene& scene, float time) {
    SceneObject* root = nullptr;
    LoadingCover cover = AddCover(scene, root);
    // On the canvas object, which stays active while the cover is hidden.
    LoadingScene& loader = root->AddComponent<LoadingScene>();
    loader.loadingScreen = cover.screen;
    loader.sliderBar = cover.bar;
    loader.time = time;
    return loader;
}

Loading& AddLoadingWithLabel(engine::Scene& scene, ChooseLoading mode, float time) {
    const Theme& theme = Theme::Current();
    SceneObject* root = nullptr;
    LoadingCover cover = AddCover(scene, root);
    // Inside the cover, so it appears and goes with it. It sits 40 units above the middle, and the
    // bar 40 below.
    SceneObject& labelBox = UiObject("Percent", *cover.screen,
                                     At({0.5f, 0.5f}, {0, 40}, {400, float(theme.titleSize) + 16}));
    engine::Text& label = engine::UiLabel(labelBox, "0%", theme.titleSize, theme.text);
    label.font = theme.titleFont;
    Loading& loader = root->AddComponent<Loading>();
    loader.loadingScreen = cover.screen;
    loader.sliderBar = cover.bar;
    loader.textPersen = &label;
    loader.LoadingMode = mode;
    loader.time = time;
    return loader;
}

StoreBanner& AddStoreBanner(engine::Scene& scene, const engine::Placement& place, const char* id,
                            const engine::CanvasScaling& scaling) {
    // Only the canvas is made here; the overload below does the rest, so both kinds of banner look
    // the same.
    return AddStoreBanner(AddScreenCanvas(scene, "Store Banner", kBannerOrder, scaling), place, id);
}

StoreBanner& AddStoreBanner(SceneObject& parent, const engine::Placement& place, const char* id) {
    const Theme& theme = Theme::Current();
    SceneObject& banner = engine::WithId(UiObject("Banner", parent, place), id);
    AddCard(banner, theme.accent).raycastTarget = false;
    // The picture is a square that leaves one border above and below. With a height of 64, a
    // border of 2 and a spacing of 12 it is 60 wide.
    const float side = place.size.y - 2 * theme.borderWidth;
    SceneObject& badge =
        UiObject("Picture", banner, At({0, 0.5f}, {theme.borderWidth, 0}, {side, side}));
    engine::AddShape(badge, theme.danger, engine::ImageShape::Circle).raycastTarget = false;
    engine::UiIcon(badge, engine::icon::Save, theme.iconSize * 3 / 4, theme.textOnPrimary);
    // Continuing that example, the text starts at 60 + 2 + 12 = 74, and in a banner 500 wide it
    // gets 500 - 74 - 12 = 414 units.
    const float textX = side + theme.borderWidth + theme.spacing;
    SceneObject& lineBox = UiObject(
        "Line", banner, At({0, 0.5f}, {textX, 0}, {place.size.x - textX - theme.spacing, side}));
    engine::Text& line = engine::AddLineText(lineBox, "", theme.bodySize, theme.text,
                                             engine::TextAnchor::MiddleLeft);
    // A longer cause is set in smaller type so that it fits the one line.
    line.resizeTextForBestFit = true;
    line.resizeTextMaxSize = theme.bodySize;
    // On the parent, because the banner is switched off just below and something still active has
    // to bring it back.
    StoreBanner& shows = parent.AddComponent<StoreBanner>();
    shows.banner = &banner;
    shows.line = &line;
    banner.SetActive(false);
    return shows;
}

// `area` must already belong to a scene, since the entry template is created in that scene.
DebugTest& AddDebugLog(SceneObject& area) {
    const Theme& theme = Theme::Current();
    engine::Scene& scene = *area.scene();
    SceneObject& log = UiFill("DebugTest", area);
    SceneObject& column = UiFill("Entries", log);
    engine::VerticalLayoutGroup& group = column.AddComponent<engine::VerticalLayoutGroup>();
    group.spacing = 4;
    // Rows keep the height of the template, 32 units, and don't stretch to fill a log that is
    // still short.
    group.childForceExpandHeight = false;
    // The template is made with a width of 0, so the column has to give each row its width.
    group.childControlWidth = true;
    // The template hangs under the log and not under the column, so the layout does not count it
    // as a row.
    SceneObject& entry =
        engine::Place(scene.CreateTemplate("Entry", &log), At({0, 1}, {0, 0}, {0, 32}));
    engine::Text& text =
        engine::UiLabel(entry, "", theme.smallSize, {1, 1, 1, 1}, engine::TextAnchor::MiddleLeft);
    DebugTest& debug = log.AddComponent<DebugTest>();
    debug.text = &text;
    debug.entry = &entry;
    // New entries belong here, in the column that stacks them.
    debug.parent = &column;
    return debug;
}

}  // namespace app
