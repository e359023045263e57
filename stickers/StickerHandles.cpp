/*
 * Builds the three round buttons of the selected sticker and places them anew in each late update.
 * A click looks up the selected sticker at that moment and holds no pointer to it. Placement is
 * worked out in window pixels: a button is pushed outward from its corner, then off the open
 * panels, then into the band between the bars, and only the result is mapped back into the
 * parent's space. Visibility is settled before that, and inactive buttons are not placed.
 */
#include "stickers/StickerHandles.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/ControlId.h"
#include "engine/ui/Icons.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "stickers/Sticker.h"
#include "stickers/StickerManager.h"

namespace stickers {

namespace {

using engine::At;
using engine::Color;
using engine::SceneObject;
using engine::Vector2;

constexpr Color kDeleteColor{0.9f, 0.3f, 0.3f, 1};
constexpr Color kAllowColor{0.3f, 0.7f, 0.35f, 1};
constexpr Color kPaintColor{0.35f, 0.5f, 0.9f, 1};
constexpr Color kWhite{1, 1, 1, 1};

// An invisible touch area that catches the finger, the round face inside it
// shows the button.
SceneObject& Handle(SceneObject& parent, const char* name, char32_t icon, Color color) {
    SceneObject& touch =
        engine::UiObject(name, parent, At({0, 0}, {0, 0}, {kHandleTouchSize, kHandleTouchSize}));
    engine::AddShape(touch, {0, 0, 0, 0});
    touch.AddComponent<engine::Button>();
    SceneObject& face = engine::UiObject("Face", touch, At({0.5f, 0.5f}, {0, 0}, {60, 60}));
    // Neither the face nor the icon takes hits, so a press goes to the clear touch object, which
    // carries the Button and keeps its size when the face is resized.
    engine::AddShape(face, color, engine::ImageShape::Circle).raycastTarget = false;
    engine::UiIcon(face, icon, 28, kWhite).raycastTarget = false;
    touch.SetActive(false);
    return touch;
}

float Length(Vector2 v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}

}  // namespace

StickerHandles& StickerHandles::Build(SceneObject& parent) {
    auto& handles = parent.AddComponent<StickerHandles>();
    handles.deleteButton = &Handle(parent, "Delete", engine::icon::Trash, kDeleteColor);
    handles.allowButton = &Handle(parent, "Allow", engine::icon::Check, kAllowColor);
    handles.colorButton = &Handle(parent, "Color", engine::icon::Palette, kPaintColor);
    engine::WithId(*handles.deleteButton, "sticker.delete");
    engine::WithId(*handles.allowButton, "sticker.confirm");
    engine::WithId(*handles.colorButton, "sticker.colour");
    handles.deleteButton->GetComponent<engine::Button>()->onClick.Add([] {
        if (Sticker* s = SelectedSticker()) s->OnDeleteButton();
    });
    engine::Ref<StickerHandles> self = &handles;
    handles.allowButton->GetComponent<engine::Button>()->onClick.Add([self] {
        // Deselecting comes first, so onConfirmed runs with this sticker already let go. It also
        // runs when no sticker was selected.
        if (Sticker* s = SelectedSticker()) s->OnAllowButton();
        if (self && self->onConfirmed) self->onConfirmed();
    });
    handles.colorButton->GetComponent<engine::Button>()->onClick.Add([] {
        if (Sticker* s = SelectedSticker()) s->OnChangeColor();
    });
    return handles;
}

// In a window 800 high, with a bottom bar that ends at 80 and a top bar that begins at 720, the
// band is 80 to 720. Without a current engine and a top bar, high stays 0.
ScreenBand BandBetween(const SceneObject* bottomBar, const SceneObject* topBar) {
    ScreenBand band;
    if (engine::Engine::HasCurrent()) band.high = float(engine::Engine::Current().windowHeight());
    if (bottomBar) {
        const engine::Rect r = engine::ScreenRect(*bottomBar);
        band.low = r.y + r.height;
    }
    if (topBar) band.high = engine::ScreenRect(*topBar).y;
    return band;
}

Sticker* StickerHandles::SelectedSticker() {
    // The kinds are asked in their order, and the first with a selected sticker wins.
    for (StickerManager* kind : StickerManager::Kinds())
        if (Sticker* sticker = kind->Selected()) return sticker;
    return nullptr;
}

void StickerHandles::OnLateUpdate() {
    Sticker* sticker = SelectedSticker();
    const bool shown =
        sticker && sticker->gameObject().activeInHierarchy() && !(hidden && hidden());
    // HasOwnColour is reached only when shown is true, which implies that sticker is not null.
    for (const auto& button : {deleteButton, allowButton, colorButton})
        if (button) button->SetActive(shown && (button != colorButton || sticker->HasOwnColour()));
    if (!shown || !engine::Engine::HasCurrent()) return;

    // The sticker's corners and middle on the screen, turned and zoomed with it.
    const engine::Affine2D toScreen = engine::LocalToScreen(sticker->gameObject());
    const engine::Rect local = sticker->ShownRect();
    const Vector2 middle = toScreen.Apply({local.x + local.width / 2, local.y + local.height / 2});
    const Vector2 topLeft = toScreen.Apply({local.x, local.y + local.height});
    const Vector2 topRight = toScreen.Apply({local.x + local.width, local.y + local.height});
    const Vector2 bottomLeft = toScreen.Apply({local.x, local.y});
    // Screen pixels per unit of the picture and of this canvas.
    const float pictureScale = std::sqrt(std::abs(toScreen.Determinant()));
    SceneObject& parent = gameObject();
    const engine::Affine2D parentToScreen = engine::LocalToScreen(parent);
    const float unitScale = std::sqrt(std::abs(parentToScreen.Determinant()));
    // A scale of zero would be divided by below and would leave the parent's transform without an
    // inverse.
    if (!(unitScale > 0)) return;
    // The argument is the size of one picture pixel in canvas units: if it covers 3 window pixels
    // and a canvas unit covers 2, that is 1.5.
    const float face = sticker->HandleSide(pictureScale / unitScale) * 2.4f;

    const engine::Engine& e = engine::Engine::Current();
    // Plain names, not a structured binding: the lambda below uses them, which
    // the web build's compiler (clang 14) does not allow for bindings.
    const ScreenBand band = BandBetween(bottomBar.get(), topBar.get());
    const float low = band.low, high = band.high;
    const float touch = kHandleTouchSize * unitScale;
    const engine::Affine2D toParent = parentToScreen.Inverse();
    const auto place = [&](const engine::Ref<SceneObject>& button, Vector2 corner) {
        if (!button || !button->activeSelf()) return;
        // Outside the corner, away from the middle, so that the finger's
        // area does not cover even a small sticker.
        const Vector2 out{corner.x - middle.x, corner.y - middle.y};
        const float length = Length(out);
        Vector2 at = corner;
        // A corner that falls on the middle gives no direction, and dividing by its length would
        // give NaN. Otherwise the button's centre moves out by three quarters of its side, 48
        // pixels for a side of 64.
        if (length > 0) {
            at.x += out.x / length * touch * 0.75f;
            at.y += out.y / length * touch * 0.75f;
        }
        for (const auto& panel : avoid) {
            if (!panel || !panel->activeInHierarchy()) continue;
            const engine::Rect r = engine::ScreenRect(*panel);
            // The panel is grown by half a button on each side, so that testing the button's
            // centre is enough. With a side of 64, a panel from x 100 to 300 blocks centres
            // between 68 and 332.
            const float left = r.x - touch / 2, right = r.x + r.width + touch / 2;
            const float below = r.y - touch / 2, above = r.y + r.height + touch / 2;
            if (at.x <= left || at.x >= right || at.y <= below || at.y >= above) continue;
            // Out by the shortest way.
            const float moves[] = {at.x - left, right - at.x, at.y - below, above - at.y};
            const size_t way = size_t(std::min_element(std::begin(moves), std::end(moves)) - moves);
            if (way == 0) at.x = left;
            if (way == 1) at.x = right;
            if (way == 2) at.y = below;
            if (way == 3) at.y = above;
        }
        // Clamping comes after the panels, so staying in the window wins over keeping off a panel.
        // The max keeps the upper limit from falling below the lower one, which std::clamp does
        // not allow: in a band 40 high with a side of 64, both limits lie 32 above its bottom.
        at.x = std::clamp(at.x, touch / 2, std::max(touch / 2, float(e.windowWidth()) - touch / 2));
        at.y = std::clamp(at.y, low + touch / 2, std::max(low + touch / 2, high - touch / 2));
        auto& r = engine::RectTransform::Of(*button);
        r.anchorMin = r.anchorMax = {0, 0};
        r.pivot = {0.5f, 0.5f};
        const engine::Rect parentRect = engine::LocalRect(parent);
        const Vector2 inParent = toParent.Apply(at);
        // The anchor is the parent's bottom left corner, while inParent counts from the parent's
        // origin. If the parent's rectangle starts at -400, a point at 100 becomes 500.
        r.anchoredPosition = {inParent.x - parentRect.x, inParent.y - parentRect.y};
        r.sizeDelta = {kHandleTouchSize, kHandleTouchSize};
        if (SceneObject* drawn = button->FindChild("Face"))
            engine::RectTransform::Of(*drawn).sizeDelta = {face, face};
    };
    place(deleteButton, topLeft);
    place(allowButton, topRight);
    place(colorButton, bottomLeft);
}

}  // namespace stickers
