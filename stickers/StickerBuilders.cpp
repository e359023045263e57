#include "stickers/StickerBuilders.h"

#include "engine/core/Engine.h"
#include "engine/ui/ControlId.h"
#include "engine/ui/Icons.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "stickers/EditImage.h"
#include "stickers/EditText.h"
#include "stickers/StickerFonts.h"

namespace stickers {

namespace {

using engine::At;
using engine::Color;
using engine::SceneObject;

constexpr Color kDeleteColor{0.9f, 0.3f, 0.3f, 1};
constexpr Color kAllowColor{0.3f, 0.7f, 0.35f, 1};
constexpr Color kPaintColor{0.35f, 0.5f, 0.9f, 1};
constexpr Color kWhite{1, 1, 1, 1};

// A handle button at a corner of the sticker: the invisible touch area
// catches the finger, the round face inside shows the button.
SceneObject& Handle(SceneObject& panel, const char* name, const char* id, engine::Vector2 corner,
                    char32_t icon, Color color) {
    const engine::Vector2 half{kHandleTouchSize / 2, kHandleTouchSize / 2};
    SceneObject& touch = engine::UiObject(
        name, panel,
        At(corner, {corner.x < 0.5f ? -half.x : half.x, corner.y < 0.5f ? -half.y : half.y},
           {kHandleTouchSize, kHandleTouchSize}));
    engine::AddShape(touch, {0, 0, 0, 0});
    engine::WithId(touch, id);
    touch.AddComponent<engine::Button>();
    SceneObject& face = engine::UiObject("Face", touch, At({0.5f, 0.5f}, {0, 0}, {60, 60}));
    engine::AddShape(face, color, engine::ImageShape::Circle).raycastTarget = false;
    engine::UiIcon(face, icon, 28, kWhite).raycastTarget = false;
    return touch;
}

SceneObject& Panel(SceneObject& sticker) {
    SceneObject& panel = engine::UiFill("Handles", sticker);
    panel.SetActive(false);
    return panel;
}

}  // namespace

EditText& BuildTextSticker(SceneObject& layer) {
    SceneObject& sticker = engine::UiObject("Text", layer, At({0.5f, 0.5f}, {0, 0}, {420, 110}));
    // The whole box takes the finger, not only the letters.
    engine::AddShape(sticker, {0, 0, 0, 0});
    engine::WithId(sticker, "sticker.text");
    auto& edit = sticker.AddComponent<EditText>();
    SceneObject& label = engine::UiFill("Label", sticker);
    edit.text = &engine::AddLineText(label, "New Text", 50, {0, 0, 0, 1});
    edit.text->raycastTarget = false;
    edit.text->font = std::string(kStickerFonts[0]);
    SceneObject& panel = Panel(sticker);
    edit.panelSetting = &panel;
    edit.deleteButton =
        &Handle(panel, "Delete", "sticker.delete", {0, 1}, engine::icon::Trash, kDeleteColor);
    edit.allowButton =
        &Handle(panel, "Allow", "sticker.confirm", {1, 1}, engine::icon::Check, kAllowColor);
    edit.colorButton =
        &Handle(panel, "Color", "sticker.colour", {0, 0}, engine::icon::Palette, kPaintColor);
    edit.deleteButton->GetComponent<engine::Button>()->onClick.Add(
        [&edit] { edit.OnDeleteButton(); });
    edit.allowButton->GetComponent<engine::Button>()->onClick.Add(
        [&edit] { edit.OnAllowButton(); });
    edit.colorButton->GetComponent<engine::Button>()->onClick.Add(
        [&edit] { edit.OnChangeColor(); });
    return edit;
}

EditImage& BuildImageSticker(SceneObject& layer) {
    SceneObject& sticker = engine::UiObject("Image", layer, At({0.5f, 0.5f}, {0, 0}, {200, 200}));
    engine::WithId(sticker, "sticker.picture");
    auto& edit = sticker.AddComponent<EditImage>();
    edit.image = &engine::AddPicture(sticker, nullptr);
    edit.image->raycastTarget = true;
    SceneObject& panel = Panel(sticker);
    edit.panelSetting = &panel;
    edit.deleteButton =
        &Handle(panel, "Delete", "sticker.delete", {0, 1}, engine::icon::Trash, kDeleteColor);
    edit.allowButton =
        &Handle(panel, "Allow", "sticker.confirm", {1, 1}, engine::icon::Check, kAllowColor);
    edit.deleteButton->GetComponent<engine::Button>()->onClick.Add(
        [&edit] { edit.OnDeleteButton(); });
    edit.allowButton->GetComponent<engine::Button>()->onClick.Add(
        [&edit] { edit.OnAllowButton(); });
    return edit;
}

}  // namespace stickers
