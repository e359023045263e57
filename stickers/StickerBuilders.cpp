/*
 * Builds a new text or picture sticker at the centre of its layer. The root object carries the
 * sticker component, and under it come a clear touch area and then the visible label or picture.
 * The visible child takes no pointer hits, so a press lands on the touch area, whose parent has
 * the handlers.
 */
#include "stickers/StickerBuilders.h"

#include "engine/ui/ControlId.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "stickers/EditImage.h"
#include "stickers/EditText.h"
#include "stickers/StickerFonts.h"
#include "stickers/StickerUnits.h"

namespace stickers {

namespace {

using engine::At;
using engine::SceneObject;

// What takes the finger: the sticker's box and a margin round it, which the
// sticker keeps a finger wide on the screen (Sticker::OnLateUpdate).
void AddTouchArea(SceneObject& sticker) {
    // Sticker::OnLateUpdate finds this child by its exact name; under another name the margin
    // would not be kept up.
    SceneObject& touch = engine::UiFill("Touch", sticker);
    // Alpha 0 keeps the shape unseen; it is there only to be hit.
    engine::AddShape(touch, {0, 0, 0, 0});
}

}  // namespace

EditText& BuildTextSticker(SceneObject& layer) {
    SceneObject& sticker =
        engine::UiObject("Text", layer, At({0.5f, 0.5f}, {0, 0}, {kNewTextSize, kNewTextSize}));
    engine::WithId(sticker, "sticker.text");
    auto& edit = sticker.AddComponent<EditText>();
    AddTouchArea(sticker);
    SceneObject& label = engine::UiFill("Label", sticker);
    edit.text = &engine::AddLineText(label, "New Text", kNewTextSize, {0, 0, 0, 1});
    edit.text->raycastTarget = false;
    edit.text->font = std::string(kStickerFonts[0]);
    return edit;
}

EditImage& BuildImageSticker(SceneObject& layer) {
    SceneObject& sticker = engine::UiObject(
        "Image", layer, At({0.5f, 0.5f}, {0, 0}, {kNewPictureSize, kNewPictureSize}));
    engine::WithId(sticker, "sticker.picture");
    auto& edit = sticker.AddComponent<EditImage>();
    AddTouchArea(sticker);
    edit.image = &engine::AddPicture(engine::UiFill("Picture", sticker), nullptr);
    edit.image->raycastTarget = false;
    return edit;
}

}  // namespace stickers
