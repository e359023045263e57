/*
 * Lays out one screen of cards that show the app's controls in fixed states, for use as a picture
 * and as a live scene. Each card function places a white panel on the canvas and fills it at fixed
 * positions, with colours and text sizes taken from the current theme. The text input card also
 * returns its filled field, which the last card passes to a greeting component that focuses it at
 * start. The toast layer and loading screen are added at the end and serve the two text buttons.
 */
#include "app/ControlsGalleryScene.h"

#include <string>
#include <vector>

#include "app/DebugShow.h"
#include "app/DebugTest.h"
#include "app/LoadingScene.h"
#include "app/Scenes.h"
#include "app/SharedUi.h"
#include "app/UiKit.h"
#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Icons.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Theme.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace app {
namespace {

using engine::SceneObject;
using engine::Theme;
using engine::Vector2;

// Puts first lines in the on-screen log and focuses one text field, so that
// the picture shows the log and a caret.
class GalleryGreeting final : public engine::ComponentOf<GalleryGreeting> {
public:
    // The field to focus, set by AddStates after the component is added; it is read only at start.
    engine::Ref<engine::InputField> focus;
    void VisitRefs(engine::RefVisitor& visit) override { visit(focus); }

protected:
    void OnStart() override {
        DebugTest::Log("Gallery ready", Theme::Current().accent);
        DebugTest::Log("Tap Toast or Load");
        // The reference may be empty, in which case the log lines still appear.
        if (engine::InputField* field = focus.get()) field->ActivateInputField();
    }
};

// Positions below are in the 1280 x 800 reference screen from the top-left
// corner (x right, y down), as a screenshot reads them.
constexpr Vector2 kTopLeft{0, 1};

Vector2 Down(float x, float y) {
    // Offsets in the UI grow upwards, so a distance down from the top edge becomes negative:
    // Down(24, 72) is {24, -72}.
    return {x, -y};
}

// A white card with a heading; controls go at Down(x, y) from its top-left.
SceneObject& AddCard(SceneObject& canvas, const char* title, float x, float y, float w, float h) {
    // Positions are those of the whole screen. The cards form three columns at x 24, 448 and 872
    // with gaps of 24, and the last one ends at 872 + 384 = 1256, which leaves 24 to the right
    // edge.
    const Theme& theme = Theme::Current();
    SceneObject& card = AddRect(canvas, title, kTopLeft, Down(x, y), {w, h});
    AddImage(card, theme.panel).cornerRadius = theme.cornerRadius;
    // The heading keeps 24 free on both sides and ends at y = 8 + 44 = 52, so controls in a card
    // start at 52 or lower.
    SceneObject& heading = AddRect(card, "Heading", kTopLeft, Down(24, 8), {w - 48, 44});
    AddLabel(heading, title, theme.smallSize, theme.text, engine::TextAnchor::MiddleLeft).bold =
        true;
    return card;
}

void AddButtons(SceneObject& canvas) {
    SceneObject& card = AddCard(canvas, "Buttons", 24, 72, 400, 244);
    // Three icons of 96 with gaps of 24 stand above two text buttons of 168. The second one ends
    // at 208 + 168 = 376, which leaves the card's margin of 24.
    AddIconButton(card, "Normal", kTopLeft, Down(24, 56), {96, 96}, engine::icon::Brush);
    engine::Button& pressed =
        AddIconButton(card, "Pressed", kTopLeft, Down(144, 56), {96, 96}, engine::icon::Fill);
    pressed.normalColor = pressed.pressedColor;  // held down for the picture
    AddIconButton(card, "Disabled", kTopLeft, Down(264, 56), {96, 96}, engine::icon::Undo)
        .interactable = false;
    AddTextButton(card, "Toast", kTopLeft, Down(24, 164), {168, 64}, "Toast").onClick.Add([] {
        DebugShow::Message("Hello from the gallery!");
        DebugTest::Log("Toast shown");
    });
    // Leaves the gallery through the loading screen that BuildControlsGallery adds.
    AddTextButton(card, "Load", kTopLeft, Down(208, 164), {168, 64}, "Load").onClick.Add([] {
        LoadingScene::Load(kMenuScene);
    });
}

void AddToggles(SceneObject& canvas) {
    SceneObject& card = AddCard(canvas, "Toggles", 24, 332, 400, 216);
    // Columns are 84 apart, and the group below uses the same step, so its toggles line up with
    // these.
    AddToggle(card, "On", kTopLeft, Down(24, 56), true);
    AddToggle(card, "Off", kTopLeft, Down(108, 56), false);
    AddToggle(card, "Disabled On", kTopLeft, Down(192, 56), true).interactable = false;
    AddToggle(card, "Disabled Off", kTopLeft, Down(276, 56), false).interactable = false;
    engine::ToggleGroup& group = card.AddComponent<engine::ToggleGroup>();
    for (int i = 0; i < 3; ++i) {
        // Only the middle toggle is created on, so just one is on when they join the group.
        engine::Toggle& t = AddToggle(card, "Group " + std::to_string(i), kTopLeft,
                                      Down(24 + 84.0f * float(i), 136), i == 1);
        t.SetGroup(&group);
    }
}

void AddTexts(SceneObject& canvas) {
    const Theme& theme = Theme::Current();
    SceneObject& card = AddCard(canvas, "Text", 24, 564, 400, 212);
    AddLabel(AddRect(card, "Title", kTopLeft, Down(24, 52), {352, 56}), "Tintwell", theme.titleSize,
             theme.secondary, engine::TextAnchor::MiddleLeft)
        .font = theme.titleFont;
    // The text is meant to be longer than its box of 200 is wide, to show the line break.
    AddLabel(AddRect(card, "Wrapped", kTopLeft, Down(24, 112), {200, 88}),
             "Long words wrap onto the next line.", theme.smallSize, theme.text,
             engine::TextAnchor::UpperLeft);
    // The fixed box of 140 x 40 sets the limit, and the body size is only the size the label is
    // created with.
    engine::Text& fit = AddLabel(AddRect(card, "Best Fit", kTopLeft, Down(236, 112), {140, 40}),
                                 "Best fit text", theme.bodySize, theme.text);
    fit.resizeTextForBestFit = true;
    // The font name matches nothing on purpose, to show what text looks like when its font cannot
    // be found.
    AddLabel(AddRect(card, "Missing Font", kTopLeft, Down(236, 160), {140, 40}), "No font",
             theme.smallSize, theme.danger)
        .font = "Tintwell Missing Font";
}

void AddSliders(SceneObject& canvas) {
    SceneObject& card = AddCard(canvas, "Sliders", 448, 72, 400, 352);
    // Rows are 72 apart, from y = 56 to 272. The numbers after the width of 352 are the lowest,
    // highest and starting value.
    AddSlider(card, "Min", kTopLeft, Down(24, 56), 352, 0, 1, 0);
    AddSlider(card, "Half", kTopLeft, Down(24, 128), 352, 0, 1, 0.5f);
    engine::Slider& whole = AddSlider(card, "Whole Max", kTopLeft, Down(24, 200), 352, 0, 10, 10);
    // Set after the slider already has its value; 10 is a whole number, so there is nothing to
    // round.
    whole.wholeNumbers = true;
    AddSlider(card, "Disabled", kTopLeft, Down(24, 272), 352, 0, 1, 0.3f).interactable = false;
}

engine::InputField& AddInputs(SceneObject& canvas) {
    SceneObject& card = AddCard(canvas, "Text input", 448, 448, 400, 280);
    AddInputField(card, "Empty", kTopLeft, Down(24, 56), {352, 64}, "Your name");
    engine::InputField& filled =
        AddInputField(card, "Filled", kTopLeft, Down(24, 128), {352, 64}, "Your name");
    // The limit is in place before the text, whose 8 letters fit within 16.
    filled.characterLimit = 16;
    filled.SetText("Tintwell");
    AddInputField(card, "Disabled", kTopLeft, Down(24, 200), {352, 64}, "Disabled").interactable =
        false;
    // The caller needs this field because AddStates lets it take the focus.
    return filled;
}

// A 2:1 picture of two stripes, drawn keeping its shape.
engine::SpriteHandle StripesSprite() {
    const Theme& theme = Theme::Current();
    auto texture = engine::Texture2D::Create(32, 16, "gallery_stripes");
    // Adding 0.5 rounds to the nearest step instead of cutting off: 0.5 gives 127.5 + 0.5 = 128,
    // and 1 gives 255. Colour parts must lie in 0..1, since a larger one would not fit the byte.
    auto byte = [](float v) { return uint8_t(v * 255 + 0.5f); };
    std::vector<engine::Color32> pixels(32 * 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 32; ++x) {
            // The 16 rows split evenly, 8 for each colour.
            const engine::Color& c = y < 8 ? theme.accent : theme.secondary;
            pixels[size_t(y) * 32 + x] = {byte(c.r), byte(c.g), byte(c.b), 255};
        }
    texture->SetPixels32(pixels);
    texture->Apply();
    return engine::Sprite::Create(texture);
}

void AddImages(SceneObject& canvas) {
    const Theme& theme = Theme::Current();
    SceneObject& card = AddCard(canvas, "Images", 872, 72, 384, 256);
    AddImage(AddRect(card, "Rectangle", kTopLeft, Down(24, 60), {60, 60}), theme.danger,
             engine::ImageShape::Rectangle);
    AddImage(AddRect(card, "Rounded", kTopLeft, Down(92, 60), {60, 60}), theme.success)
        .cornerRadius = theme.cornerRadius;
    AddImage(AddRect(card, "Circle", kTopLeft, Down(160, 60), {60, 60}), theme.accent,
             engine::ImageShape::Circle);
    engine::Image& sprite = AddImage(AddRect(card, "Sprite", kTopLeft, Down(228, 60), {60, 60}),
                                     {1, 1, 1, 1}, engine::ImageShape::Rectangle);
    sprite.sprite = StripesSprite();
    // The 2:1 picture becomes 60 x 30 in its square box instead of being stretched to fill it.
    sprite.preserveAspect = true;
    // A sprite whose picture is gone: one warning, and a plain block shows the spot.
    engine::Image& missing = AddImage(AddRect(card, "Missing", kTopLeft, Down(296, 60), {60, 60}),
                                      theme.secondary, engine::ImageShape::Rectangle);
    missing.sprite = engine::Sprite::Create(nullptr);

    // Swatches in a row that scrolls sideways inside its view.
    SceneObject& view = AddRect(card, "Swatches", kTopLeft, Down(24, 152), {336, 88});
    AddImage(view, theme.field);
    // Width 0 is only a start: the size fitter below sets it from the row's contents. The height
    // of 88 is a swatch of 72 plus 8 of padding above and below.
    SceneObject& content = AddRect(view, "Content", kTopLeft, {0, 0}, {0, 88});
    engine::HorizontalLayoutGroup& row = content.AddComponent<engine::HorizontalLayoutGroup>();
    row.padding = {8, 8, 8, 8};
    row.spacing = 8;
    // Without this the row could spread its children over spare room; the swatches are to stay 72
    // square.
    row.childForceExpandWidth = row.childForceExpandHeight = false;
    content.AddComponent<engine::ContentSizeFitter>().horizontalFit =
        engine::FitMode::PreferredSize;
    // The row needs 16 + 72n + 8(n - 1) for n swatches. Four take 328 and fit the view of 336;
    // five take 408, so from there on it has something to scroll.
    for (size_t i = 0; i < theme.swatches.size(); ++i) {
        SceneObject& swatch =
            AddRect(content, "Swatch " + std::to_string(i), kTopLeft, {0, 0}, {72, 72});
        AddImage(swatch, theme.swatches[i], engine::ImageShape::Circle);
    }
    engine::ScrollRect& scroll = view.AddComponent<engine::ScrollRect>();
    // The view holds still and the content moves inside it, sideways only.
    scroll.content = &content;
    scroll.horizontal = true;
    scroll.vertical = false;
}

void AddStates(SceneObject& canvas, engine::InputField& focus) {
    const Theme& theme = Theme::Current();
    SceneObject& card = AddCard(canvas, "Loading and log", 872, 352, 384, 424);
    // A loading bar as it looks part way.
    SceneObject& bar = AddRect(card, "Progress", kTopLeft, Down(24, 64), {336, 48});
    // Bar, fill and log area take no touches. They are displays, and the finger-size test skips a
    // control whose graphic is no touch target.
    AddImage(bar, theme.field).raycastTarget = false;
    SceneObject& fill = AddStretched(bar, "Fill", theme.borderWidth);
    AddImage(fill, theme.primary).raycastTarget = false;
    engine::Slider& progress = bar.AddComponent<engine::Slider>();
    progress.fillRect = &fill;
    // The upper end is set before the value, so that 40 is measured against 100.
    progress.maxValue = 100;
    // The bar is only posed for the picture, so no listener needs to hear of the value.
    progress.SetValueWithoutNotify(40);

    SceneObject& logArea = AddRect(card, "Log", kTopLeft, Down(24, 136), {336, 264});
    AddImage(logArea, theme.text).raycastTarget = false;
    SceneObject& inside = AddStretched(logArea, "Inside", 8);
    AddDebugLog(inside);
    // Sits beside the log it writes to. The log is added first, because the greeting's lines would
    // otherwise find no place to go.
    card.AddComponent<GalleryGreeting>().focus = &focus;
}

}  // namespace

void BuildControlsGallery(engine::Scene& scene) {
    const Theme& theme = Theme::Current();
    engine::Camera::MakeMain(scene.CreateObject("Main Camera")).backgroundColor = theme.background;
    AddEventSystem(scene);

    SceneObject& canvas = AddScreenCanvas(scene, "Canvas");
    AddLabel(AddRect(canvas, "Title", kTopLeft, Down(24, 8), {1232, 56}), "Controls gallery",
             theme.titleSize, theme.text, engine::TextAnchor::MiddleLeft)
        .font = theme.titleFont;
    AddButtons(canvas);
    AddToggles(canvas);
    AddTexts(canvas);
    AddSliders(canvas);
    // The inputs come before the states card, which needs the field to focus.
    engine::InputField& focus = AddInputs(canvas);
    AddImages(canvas);
    AddStates(canvas, focus);

    AddToastLayer(scene);
    AddLoadingScreen(scene, 2);
}

}  // namespace app
