#include "app/shared/ModalPanel.h"

#include <algorithm>

#include "app/shared/PopUps.h"
#include "app/shared/UiKit.h"
#include "engine/core/Scene.h"
#include "engine/ui/ControlId.h"
#include "engine/ui/Icons.h"
#include "engine/ui/Overlay.h"
#include "engine/ui/Theme.h"

namespace app {

ModalPanel AddModalPanel(engine::Scene& scene, const std::string& name, const std::string& title,
                         int sortingOrder, engine::Vector2 cardSize,
                         std::optional<engine::CanvasScaling> scaling) {
    const engine::Theme& theme = engine::Theme::Current();
    if (!scaling) {
        // Upright, the narrow side holds the card and a margin.
        const float narrow = std::max(720.0f, cardSize.x + 64);
        scaling = FitInside({1280, 720}, {narrow, narrow * 16 / 9});
    }
    engine::SceneObject& canvas = AddScreenCanvas(scene, name + " Canvas", sortingOrder, *scaling);
    engine::SceneObject& panel = engine::UiFill(name, canvas);
    panel.SetActive(false);
    PopUp& popUp = panel.AddComponent<PopUp>();
    engine::Ref<engine::SceneObject> panelRef = &panel;
    auto close = [panelRef] {
        if (panelRef) panelRef->SetActive(false);
    };
    // Escape and the back key: one of the overlays the screen has open (its
    // panels and pop-ups alike) closes, the one opened last; under a pop-up
    // that keys do not close (the consent form), none.
    engine::Ref<PopUp> popUpRef = &popUp;
    panel.AddComponent<engine::Overlay>().onDismiss = [popUpRef, close] {
        if (popUpRef && popUpRef->IsTopmost()) close();
    };
    // The card is the backdrop's sibling, so a tap on it never reaches the backdrop.
    engine::SceneObject& backdrop = engine::UiFill("Backdrop", panel);
    engine::AddShape(backdrop, {theme.text.r, theme.text.g, theme.text.b, 0.45f});
    backdrop.AddComponent<engine::Button>().onClick.Add(close);

    engine::SceneObject& card =
        engine::UiObject(title + " Card", panel, engine::At({0.5f, 0.5f}, {0, 0}, cardSize));
    AddCard(card, theme.background);
    engine::Text& heading = engine::AddLineText(
        engine::UiObject("Title", card, engine::TopLeft(32, 24, cardSize.x - 160, 72)), title,
        theme.titleSize, theme.text, engine::TextAnchor::MiddleLeft);
    heading.font = theme.titleFont;
    engine::WithId(PressIconButton("Close", card, engine::At({1, 1}, {-24, -24}, {80, 80}),
                                   engine::icon::Close),
                   "dialog.close")
        .onClick.Add(close);
    return {&panel, &card, &popUp};
}

}  // namespace app
