/*
 * Builds a button and the hidden question it opens, with its two answers. The button only
 * activates the question; both answers and the overlay's dismissal run one shared `close` that
 * deactivates it, so the same objects serve every time. Only the tick touches the canvas, and it
 * does so before closing. The click handlers run long after the building function has returned, so
 * they capture Refs and test them before use.
 */
#include "app/painting/StartAgain.h"

#include "app/shared/ButtonAnimation.h"
#include "app/shared/UiKit.h"
#include "canvas/Tintwell.h"
#include "engine/ui/Button.h"
#include "engine/ui/ControlId.h"
#include "engine/ui/Icons.h"
#include "engine/ui/Overlay.h"
#include "engine/ui/Theme.h"
#include "engine/ui/UiFactory.h"
#include "stickers/StickerHistory.h"

namespace app {
namespace {

using engine::At;
using engine::SceneObject;
using engine::TopLeft;

constexpr float kCardW = 560, kCardH = 380;
constexpr float kAnswer = 160;  // the tick and the cross: big enough for any finger
constexpr int kAnswerIcon = 96, kSheetIcon = 112;

// Builds one answer, 184 below the card's top, and leaves onClick to the caller, as the two
// answers differ in what they do.
engine::Button& Answer(const char* name, SceneObject& card, float x, char32_t icon,
                       engine::Color colour, ButtonAnimation::Sound sound) {
    const engine::Theme& theme = engine::Theme::Current();
    engine::Button& button = engine::IconButton(name, card, TopLeft(x, 184, kAnswer, kAnswer), icon,
                                                colour, theme.textOnPrimary);
    // The icon is drawn as text, so it is enlarged through the font size of the button's Text
    // children once the button exists.
    for (engine::Text* text : button.gameObject().GetComponentsInChildren<engine::Text>(true))
        text->fontSize = kAnswerIcon;
    AddPressFeedback(button.gameObject()).sound = sound;
    return button;
}

}  // namespace

void AddStartAgain(SceneObject& controls, SceneObject& parent, const engine::Placement& place,
                   gravlin_Tintwell::Tintwell& canvas) {
    const engine::Theme& theme = engine::Theme::Current();
    SceneObject& question = engine::UiFill("Start Again", controls);
    question.SetActive(false);
    engine::AddShape(question, {0, 0, 0, 0.35f});  // backdrop: touches stop here
    // `close` is copied into several handlers, so it captures this Ref by value; a reference to
    // the local would dangle after the return.
    engine::Ref<SceneObject> questionRef = &question;
    const auto close = [questionRef] {
        if (questionRef) questionRef->SetActive(false);
    };
    engine::Overlay& way = question.AddComponent<engine::Overlay>();
    way.dismissOnBackdropTap = true;
    way.onDismiss = close;

    SceneObject& card =
        engine::UiObject("Start Again Card", question, At({0.5f, 0.5f}, {0, 0}, {kCardW, kCardH}));
    AddCard(card, theme.background);
    engine::UiIcon(engine::UiObject("Empty Sheet", card, TopLeft(0, 16, kCardW, 152)),
                   engine::icon::NewPage, kSheetIcon, theme.text);
    engine::WithId(Answer("Keep Picture", card, 80, engine::icon::Close, theme.danger,
                          ButtonAnimation::Sound::Pok),
                   "dialog.no")
        .onClick.Add(close);
    engine::Ref<gravlin_Tintwell::Tintwell> canvasRef = &canvas;
    // Mirrors the cross: 560 - 80 - 160 puts the tick at 320..480, with the cross at 80..240 and
    // 80 between them.
    engine::WithId(Answer("Clear Picture", card, kCardW - 80 - kAnswer, engine::icon::Check,
                          theme.success, ButtonAnimation::Sound::Glenk),
                   "dialog.yes")
        .onClick.Add([canvasRef, close] {
            // The paint and the stickers, as one undo step.
            if (canvasRef) stickers::StickerHistory::ClearPage(*canvasRef);
            close();
        });

    engine::Button& open =
        engine::IconButton("Start Again Button", parent, place, engine::icon::NewPage, theme.danger,
                           theme.textOnPrimary);
    engine::WithId(open, "drawer.start-again");
    AddPressFeedback(open.gameObject()).sound = ButtonAnimation::Sound::Pok;
    open.onClick.Add([questionRef] {
        if (questionRef) questionRef->SetActive(true);
    });
}

}  // namespace app
