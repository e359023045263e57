/*
 * Lays out a fixed page of cards, one function per card, each adding its heading through
 * AddSection and then its controls at hand-computed positions. Most colours and sizes come from
 * the current theme, while positions are literal numbers, so a change of theme sizes can make
 * neighbours collide. The text input card hands back its filled field, which the last card passes
 * to a small component that writes the first log lines and focuses that field at start. The toast
 * layer and the loading screen are added after the canvas, for the two buttons that need them.
 */
#include "app/debug/ControlsGalleryScene.h"

#include <string>
#include <vector>

#include "app/shared/DebugShow.h"
#include "app/shared/DebugTest.h"
#include "app/shared/LoadingScene.h"
#include "app/shared/SceneIndex.h"
#include "app/shared/SharedUi.h"
#include "app/shared/UiKit.h"
#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/ControlId.h"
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

using engine::AddShape;
using engine::SceneObject;
using engine::Theme;
using engine::TopLeft;
using engine::UiFill;
using engine::UiLabel;
using engine::UiObject;

// Puts first lines in the on-screen log and focuses one text field, so that
// the picture shows the log and a caret.
class GalleryGreeting final : public engine::ComponentOf<GalleryGreeting> {
public:
    engine::Ref<engine::InputField> focus;
    void VisitRefs(engine::RefVisitor& visit) override { visit(focus); }

protected:
    void OnStart() override {
        DebugTest::Log("Gallery ready", Theme::Current().accent);
        DebugTest::Log("Tap Toast or Load");
        if (engine::InputField* field = focus.get()) field->ActivateInputField();
    }
};

// Positions below are in the 1280 x 800 reference screen from the top-left
// corner (x right, y down), as a screenshot reads them.

// A white card with a heading; controls go at TopLeft(x, y, ...) in it.
SceneObject& AddSection(SceneObject& canvas, const char* title, float x, float y, float w,
                        float h) {
    const Theme& theme = Theme::Current();
    SceneObject& card = UiObject(title, canvas, TopLeft(x, y, w, h));
    AddCard(card, theme.panel);
    // The heading takes y 8 to 52 of the card, with 24 units free on either side, so a section's
    // own controls start at y 52 or lower.
    SceneObject& heading = UiObject("Heading", card, TopLeft(24, 8, w - 48, 44));
    UiLabel(heading, title, theme.smallSize, theme.text, engine::TextAnchor::MiddleLeft).bold =
        true;
    return card;
}

void AddButtons(SceneObject& canvas) {
    SceneObject& card = AddSection(canvas, "Buttons", 24, 72, 400, 244);
    PressIconButton("Normal", card, TopLeft(24, 56, 96, 96), engine::icon::Brush);
    engine::Button& pressed =
        PressIconButton("Pressed", card, TopLeft(144, 56, 96, 96), engine::icon::Fill);
    // Only the resting colour changes; the button still works and simply looks the same before and
    // during a press.
    pressed.normalColor = pressed.pressedColor;  // held down for the picture
    PressIconButton("Disabled", card, TopLeft(264, 56, 96, 96), engine::icon::Undo).interactable =
        false;
    // WithId passes the button through, which lets the click handler be chained onto the same
    // expression.
    engine::WithId(PressTextButton("Toast", card, TopLeft(24, 164, 168, 64), "Toast"),
                   "gallery.toast")
        .onClick.Add([] {
            DebugShow::Message("Hello from the gallery!");
            DebugTest::Log("Toast shown");
        });
    engine::WithId(PressTextButton("Load", card, TopLeft(208, 164, 168, 64), "Load"),
                   "gallery.load")
        .onClick.Add([] { LoadingScene::Load(kMenuScene); });
}

void AddToggles(SceneObject& canvas) {
    // Columns are 84 units apart and rows 80 (y 56 and 136), and the card ends at 216. A touch
    // size above 80 would make the rows overlap and run out of the card.
    const float touch = Theme::Current().minTouchSize;
    SceneObject& card = AddSection(canvas, "Toggles", 24, 332, 400, 216);
    CheckBox("On", card, TopLeft(24, 56, touch, touch), true);
    CheckBox("Off", card, TopLeft(108, 56, touch, touch), false);
    CheckBox("Disabled On", card, TopLeft(192, 56, touch, touch), true).interactable = false;
    CheckBox("Disabled Off", card, TopLeft(276, 56, touch, touch), false).interactable = false;
    engine::ToggleGroup& group = card.AddComponent<engine::ToggleGroup>();
    // The boxes stand at x 24, 108 and 192. Only the middle one is created on, so the group
    // receives its members with a single choice already made.
    for (int i = 0; i < 3; ++i) {
        engine::Toggle& t = CheckBox("Group " + std::to_string(i), card,
                                     TopLeft(24 + 84.0f * float(i), 136, touch, touch), i == 1);
        t.SetGroup(&group);
    }
}

void AddTexts(SceneObject& canvas) {
    const Theme& theme = Theme::Current();
    SceneObject& card = AddSection(canvas, "Text", 24, 564, 400, 212);
    UiLabel(UiObject("Title", card, TopLeft(24, 52, 352, 56)), "Tintwell", theme.titleSize,
            theme.secondary, engine::TextAnchor::MiddleLeft)
        .font = theme.titleFont;
    UiLabel(UiObject("Wrapped", card, TopLeft(24, 112, 200, 88)),
            "Long words wrap onto the next line.", theme.smallSize, theme.text,
            engine::TextAnchor::UpperLeft);
    engine::Text& fit = UiLabel(UiObject("Best Fit", card, TopLeft(236, 112, 140, 40)),
                                "Best fit text", theme.bodySize, theme.text);
    // The label has a fixed 140 x 40 box, so the size of the text follows the box and not just
    // bodySize.
    fit.resizeTextForBestFit = true;
    // Names a font that is not there, to show the fallback. This logs a warning, which is why the
    // gallery's test quiets the log while the scene loads.
    UiLabel(UiObject("Missing Font", card, TopLeft(236, 160, 140, 40)), "No font", theme.smallSize,
            theme.danger)
        .font = "Tintwell Missing Font";
}

void AddSliders(SceneObject& canvas) {
    // Rows are 72 units apart (56, 128, 200, 272), so a touch size above 72 would make
    // neighbouring sliders overlap.
    const float touch = Theme::Current().minTouchSize;
    SceneObject& card = AddSection(canvas, "Sliders", 448, 72, 400, 352);
    FieldSlider("Min", card, TopLeft(24, 56, 352, touch), 0, 1, 0);
    FieldSlider("Half", card, TopLeft(24, 128, 352, touch), 0, 1, 0.5f);
    engine::Slider& whole = FieldSlider("Whole Max", card, TopLeft(24, 200, 352, touch), 0, 10, 10);
    // The value is already 10, a whole number at the top of the range, so restricting the slider
    // to whole steps leaves it in place.
    whole.wholeNumbers = true;
    FieldSlider("Disabled", card, TopLeft(24, 272, 352, touch), 0, 1, 0.3f).interactable = false;
}

engine::InputField& AddInputs(SceneObject& canvas) {
    SceneObject& card = AddSection(canvas, "Text input", 448, 448, 400, 280);
    TextField("Empty", card, TopLeft(24, 56, 352, 64), "Your name");
    engine::InputField& filled = TextField("Filled", card, TopLeft(24, 128, 352, 64), "Your name");
    // The limit of 16 leaves room for the 8 characters set next, and for typing more into the
    // focused field.
    filled.characterLimit = 16;
    filled.SetText("Tintwell");
    TextField("Disabled", card, TopLeft(24, 200, 352, 64), "Disabled").interactable = false;
    return filled;
}

// A 2:1 picture of two stripes, drawn keeping its shape.
engine::SpriteHandle StripesSprite() {
    const Theme& theme = Theme::Current();
    auto texture = engine::Texture2D::Create(32, 16, "gallery_stripes");
    // Adding a half rounds to the nearest step: 0.5 becomes 127.5 + 0.5 = 128. There is no
    // clamping, so components must lie within 0..1.
    auto byte = [](float v) { return uint8_t(v * 255 + 0.5f); };
    std::vector<engine::Color32> pixels(32 * 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 32; ++x) {
            // Rows 0 to 7 take the accent colour and rows 8 to 15 the secondary one.
            const engine::Color& c = y < 8 ? theme.accent : theme.secondary;
            pixels[size_t(y) * 32 + x] = {byte(c.r), byte(c.g), byte(c.b), 255};
        }
    texture->SetPixels32(pixels);
    texture->Apply();
    return engine::Sprite::Create(texture);
}

void AddImages(SceneObject& canvas) {
    const Theme& theme = Theme::Current();
    SceneObject& card = AddSection(canvas, "Images", 872, 72, 384, 256);
    // Five pictures 60 wide stand 68 apart, at x 24, 92, 160, 228 and 296, which leaves gaps of 8.
    AddShape(UiObject("Rectangle", card, TopLeft(24, 60, 60, 60)), theme.danger);
    AddCard(UiObject("Rounded", card, TopLeft(92, 60, 60, 60)), theme.success);
    AddShape(UiObject("Circle", card, TopLeft(160, 60, 60, 60)), theme.accent,
             engine::ImageShape::Circle);
    engine::Image& sprite =
        AddShape(UiObject("Sprite", card, TopLeft(228, 60, 60, 60)), {1, 1, 1, 1});
    sprite.sprite = StripesSprite();
    // In the 60 x 60 box the 2:1 picture keeps its shape and covers 60 x 30; without this it would
    // be stretched to a square.
    sprite.preserveAspect = true;
    // A sprite whose picture is gone: one warning, and a plain block shows the spot.
    engine::Image& missing =
        AddShape(UiObject("Missing", card, TopLeft(296, 60, 60, 60)), theme.secondary);
    // The sprite object exists but has no texture, which is a different case from an image with no
    // sprite set, such as the plain rectangle above.
    missing.sprite = engine::Sprite::Create(nullptr);

    // Swatches in a row that scrolls sideways inside its view.
    SceneObject& view = UiObject("Swatches", card, TopLeft(24, 152, 336, 88));
    AddField(view, theme.field);
    // The width starts at zero because the fitter below sets it from the row. Five swatches, for
    // example, need 5 x 72 + 4 x 8 + 16 = 408 units, more than the view's 336, so they scroll;
    // four need 328 and fit. The height of 88 is a swatch of 72 plus padding of 8 above and below.
    SceneObject& content = UiObject("Content", view, TopLeft(0, 0, 0, 88));
    engine::HorizontalLayoutGroup& row = content.AddComponent<engine::HorizontalLayoutGroup>();
    row.padding = {8, 8, 8, 8};
    row.spacing = 8;
    // Without this the row could spread its children over spare space and lose the even gaps of 8.
    row.childForceExpandWidth = row.childForceExpandHeight = false;
    content.AddComponent<engine::ContentSizeFitter>().horizontalFit =
        engine::FitMode::PreferredSize;
    for (size_t i = 0; i < theme.swatches.size(); ++i) {
        // Only the 72 x 72 size counts here; the layout group decides the position.
        SceneObject& swatch =
            UiObject("Swatch " + std::to_string(i), content, TopLeft(0, 0, 72, 72));
        AddShape(swatch, theme.swatches[i], engine::ImageShape::Circle);
    }
    engine::ScrollRect& scroll = view.AddComponent<engine::ScrollRect>();
    scroll.content = &content;
    scroll.horizontal = true;
    scroll.vertical = false;
}

void AddStates(SceneObject& canvas, engine::InputField& focus) {
    const Theme& theme = Theme::Current();
    SceneObject& card = AddSection(canvas, "Loading and log", 872, 352, 384, 424);
    // A loading bar as it looks part way.
    SceneObject& bar = UiObject("Progress", card, TopLeft(24, 64, 336, 48));
    // The bar is a display, so its parts take no touches. The gallery's touch-size test also goes
    // by this flag: with it on, this 48 unit high slider would be measured as a control.
    AddField(bar, theme.field).raycastTarget = false;
    SceneObject& fill = UiFill("Fill", bar, theme.borderWidth);
    AddField(fill, theme.primary).raycastTarget = false;
    engine::Slider& progress = bar.AddComponent<engine::Slider>();
    progress.fillRect = &fill;
    // Set before the value, so that 40 lies within the range whatever the slider's initial
    // maximum; the bar then shows 40 of 100.
    progress.maxValue = 100;
    progress.SetValueWithoutNotify(40);

    SceneObject& logArea = UiObject("Log", card, TopLeft(24, 136, 336, 264));
    AddField(logArea, theme.text).raycastTarget = false;
    SceneObject& inside = UiFill("Inside", logArea, 8);
    AddDebugLog(inside);
    card.AddComponent<GalleryGreeting>().focus = &focus;
}

}  // namespace

void BuildControlsGallery(engine::Scene& scene) {
    const Theme& theme = Theme::Current();
    engine::Camera::MakeMain(scene.CreateObject("Main Camera")).backgroundColor = theme.background;
    AddEventSystem(scene);

    SceneObject& canvas = AddScreenCanvas(scene, "Canvas");
    UiLabel(UiObject("Title", canvas, TopLeft(24, 8, 1232, 56)), "Controls gallery",
            theme.titleSize, theme.text, engine::TextAnchor::MiddleLeft)
        .font = theme.titleFont;
    AddButtons(canvas);
    AddToggles(canvas);
    AddTexts(canvas);
    AddSliders(canvas);
    // Has to come before AddStates, which needs the returned field to focus.
    engine::InputField& focus = AddInputs(canvas);
    AddImages(canvas);
    AddStates(canvas, focus);

    AddToastLayer(scene);
    AddLoadingScreen(scene, 2);
}

}  // namespace app
