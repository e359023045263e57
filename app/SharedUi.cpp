/*
 * Builds the interface pieces that several screens share: the toast layer, two loading covers and
 * a debug list. Each public function creates the objects, adds the component that drives them,
 * points it at the parts it needs and returns it. Toasts and log entries start from inactive-side
 * templates handed to their component, while both loading variants share one cover.
 */
#include "app/SharedUi.h"

#include "app/DebugShow.h"
#include "app/DebugTest.h"
#include "app/DestroySelf.h"
#include "app/Loading.h"
#include "app/LoadingScene.h"
#include "app/MessageAnimation.h"
#include "app/ToastLifetime.h"
#include "app/UiKit.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Theme.h"

namespace app {
namespace {

using engine::SceneObject;
using engine::Theme;

// Toasts get the higher canvas order, so a message stays above a loading cover.
constexpr int kToastOrder = 200;
constexpr int kLoadingOrder = 100;

// One point serves as both anchors and pivot, so the offset runs from that point of the parent to
// the same point of the object, and sizeDelta is the full size.
SceneObject& PlaceTemplate(engine::Scene& scene, SceneObject& parent, std::string name,
                           engine::Vector2 anchor, engine::Vector2 offset, engine::Vector2 size) {
    SceneObject& object = scene.CreateTemplate(std::move(name), &parent);
    engine::RectTransform& r = engine::RectTransform::Of(object);
    r.anchorMin = r.anchorMax = r.pivot = anchor;
    r.anchoredPosition = offset;
    r.sizeDelta = size;
    return object;
}

// A cover over the whole screen (it swallows taps while shown) with a bar in
// the middle; hidden until a load starts.
struct LoadingCover {
    SceneObject* screen;
    engine::Slider* bar;
};

// The canvas goes back through `root` for the caller's component. Only its child screen is hidden,
// so that component sits on an object that stays active and can bring the cover up.
LoadingCover AddCover(engine::Scene& scene, SceneObject*& root) {
    const Theme& theme = Theme::Current();
    root = &AddScreenCanvas(scene, "Loading", kLoadingOrder);
    SceneObject& screen = AddStretched(*root, "Loading Screen");
    AddImage(screen, theme.background, engine::ImageShape::Rectangle);
    SceneObject& barObject = AddRect(screen, "Bar", {0.5f, 0.5f}, {0, -40}, {800, 48});
    SceneObject& track = AddStretched(barObject, "Track");
    // Neither track nor fill takes raycasts; swallowing taps is left to the full-screen background
    // image.
    AddImage(track, theme.field).raycastTarget = false;
    SceneObject& fill = AddStretched(track, "Fill", theme.borderWidth);
    AddImage(fill, theme.primary).raycastTarget = false;
    engine::Slider& bar = barObject.AddComponent<engine::Slider>();
    bar.fillRect = &fill;
    bar.targetGraphic = fill.GetComponent<engine::Image>();
    // The scale ends at 100, so with a minimum of 0 a value of 50 fills half the bar.
    bar.maxValue = 100;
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
    // The canvas is the root, so keeping it also keeps the layer and the toast template below it.
    engine::Engine::DontDestroyOnLoad(canvas);
    SceneObject& layer = AddStretched(canvas, "DebugShow");
    // Anchored at the bottom centre: the card spans 120 to 216 units above the layer's lower edge
    // and 360 to either side of the middle.
    SceneObject& toast = PlaceTemplate(scene, layer, "Toast", {0.5f, 0}, {0, 120}, {720, 96});
    engine::Image& card = AddImage(toast, {theme.text.r, theme.text.g, theme.text.b, 0.92f});
    card.cornerRadius = theme.cornerRadius;
    // Touches pass through the card to whatever lies beneath.
    card.raycastTarget = false;
    engine::Text& label = AddLabel(toast, "", theme.bodySize, theme.textOnPrimary);
    // A long message shrinks to fit the card; bodySize is the upper limit, so a short one does not
    // grow.
    label.resizeTextForBestFit = true;
    label.resizeTextMaxSize = theme.bodySize;
    toast.AddComponent<MessageAnimation>().panel = &toast;
    toast.AddComponent<DestroySelf>();
    toast.AddComponent<ToastLifetime>();
    DebugShow& show = layer.AddComponent<DebugShow>();
    show.toast = &toast;
    return show;
}

LoadingScene& AddLoadingScreen(engine::Scene& scene, float time) {
    SceneObject* root = nullptr;
    LoadingCover cover = AddCover(scene, root);
    // The component goes on the canvas, not on the cover, which starts inactive.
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
    // The label is a child of the cover, so it shows and hides with it. Its offset of 40 above the
    // middle mirrors the bar's 40 below.
    SceneObject& labelBox = AddRect(*cover.screen, "Percent", {0.5f, 0.5f}, {0, 40},
                                    {400, float(theme.titleSize) + 16});
    engine::Text& label = AddLabel(labelBox, "0%", theme.titleSize, theme.text);
    label.font = theme.titleFont;
    Loading& loader = root->AddComponent<Loading>();
    loader.loadingScreen = cover.screen;
    loader.sliderBar = cover.bar;
    loader.textPersen = &label;
    loader.LoadingMode = mode;
    loader.time = time;
    return loader;
}

DebugTest& AddDebugLog(SceneObject& area) {
    const Theme& theme = Theme::Current();
    // `area` must already belong to a scene, as the pointer is dereferenced unchecked.
    engine::Scene& scene = *area.scene();
    SceneObject& log = AddStretched(area, "DebugTest");
    SceneObject& column = AddStretched(log, "Entries");
    engine::VerticalLayoutGroup& group = column.AddComponent<engine::VerticalLayoutGroup>();
    group.spacing = 4;
    // Rows keep their own height: entries 32 high with a spacing of 4 start 36 apart.
    group.childForceExpandHeight = false;
    group.childControlWidth = true;
    // The template hangs under the log, not the column, so the layout group does not give it a
    // row. Its width of 0 is no mistake: the group sets the width of the entries placed in the
    // column.
    SceneObject& entry = PlaceTemplate(scene, log, "Entry", {0, 1}, {0, 0}, {0, 32});
    engine::Text& text =
        AddLabel(entry, "", theme.smallSize, {1, 1, 1, 1}, engine::TextAnchor::MiddleLeft);
    DebugTest& debug = log.AddComponent<DebugTest>();
    debug.text = &text;
    debug.entry = &entry;
    debug.parent = &column;
    return debug;
}

}  // namespace app
