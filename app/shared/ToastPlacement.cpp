#include "app/shared/ToastPlacement.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/shared/PopUps.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerTrigger.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace {

// Narrower widths a long toast tries when it finds no free spot (canvas units).
constexpr float kNarrowerStep = 40, kNarrowest = 280;

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

bool IsOrHolds(const engine::SceneObject* holder, const engine::SceneObject* object) {
    for (; object; object = object->parent())
        if (object == holder) return true;
    return false;
}

// Controls that a finger reaches: on top at their middle, so a control under
// a pop-up's backdrop does not count, nor a backdrop under its card.
std::vector<engine::Rect> ReachableControls(engine::EventSystem* events) {
    std::vector<engine::SceneObject*> controls;
    for (engine::Selectable* s : engine::Engine::FindObjectsOfType<engine::Selectable>())
        if (s->isActiveAndEnabled()) controls.push_back(&s->gameObject());
    for (engine::PointerTrigger* t : engine::Engine::FindObjectsOfType<engine::PointerTrigger>())
        if (t->isActiveAndEnabled()) controls.push_back(&t->gameObject());
    std::vector<engine::Rect> rects;
    for (engine::SceneObject* control : controls) {
        const engine::Rect r = engine::ScreenRect(*control);
        if (r.width <= 0 || r.height <= 0) continue;
        const engine::Vector2 middle{r.x + r.width / 2, r.y + r.height / 2};
        if (!events || IsOrHolds(control, events->RaycastAt(middle))) rects.push_back(r);
    }
    return rects;
}

// The cards of the pop-ups that are up: a toast goes beside them if it can.
std::vector<engine::Rect> PopUpCards() {
    std::vector<engine::Rect> rects;
    for (PopUp* popUp : PopUp::Open())
        for (const auto& part : popUp->owner().children())
            if (part->activeSelf() && part->name() != "Backdrop")
                rects.push_back(engine::ScreenRect(*part));
    return rects;
}

}  // namespace

void ToastPlacement::OnLateUpdate() {
    engine::SceneObject* canvasObject = owner().parent();
    while (canvasObject && !canvasObject->GetComponent<engine::Canvas>())
        canvasObject = canvasObject->parent();
    if (!canvasObject || !engine::Engine::HasCurrent()) return;
    const float scale = canvasObject->GetComponent<engine::Canvas>()->scaleFactor();
    const engine::Engine& engine = engine::Engine::Current();
    const float windowW = float(engine.windowWidth()), windowH = float(engine.windowHeight());
    if (scale <= 0 || windowW <= 0 || windowH <= 0) return;

    engine::RectTransform& rect = engine::RectTransform::Of(owner());
    const float textWidth = label ? label->PreferredSize().x : maxWidth;
    const float naturalWidth = std::min(maxWidth, textWidth + 2 * padding);
    const float h = rect.sizeDelta.y * scale, below = slide * scale;

    engine::EventSystem* events = engine::EventSystem::current();
    if (events) events->Process();
    std::vector<engine::Rect> obstacles = ReachableControls(events);
    // Older toasts keep their spots.
    for (const auto& sibling : owner().parent()->children()) {
        if (sibling.get() == &owner()) break;
        if (auto* other = sibling->GetComponent<ToastPlacement>())
            if (other->placed_) obstacles.push_back(*other->placed_);
    }
    const std::vector<engine::Rect> cards = PopUpCards();
    const auto clear = [&](const std::vector<engine::Rect>& rects, const engine::Rect& path) {
        for (const engine::Rect& o : rects)
            if (Overlap(path, o)) return false;
        return true;
    };

    // Spots on a grid through home over the window, nearest home first:
    // clear of the pop-ups' cards too if there is such a spot.
    const float homeY = home * scale;
    const float step = std::max(8.0f, 16 * scale);
    const auto first = [&](float from, float low) {
        return from - std::floor((from - low) / step) * step;
    };
    struct Spot {
        float x, y;
    };
    const auto nearestFree = [&](float w) -> std::optional<Spot> {
        const float homeX = (windowW - w) / 2;
        for (bool besideCards : {true, false}) {
            std::optional<Spot> best;
            float bestDistance = 0;
            for (float y = first(homeY, below); y + h <= windowH; y += step) {
                for (float x = first(homeX, 0); x + w <= windowW; x += step) {
                    const float dx = x - homeX, dy = y - homeY;
                    const float distance = dx * dx + dy * dy;
                    if (best && distance >= bestDistance) continue;
                    const engine::Rect path{x, y - below, w, h + below};
                    if (!clear(obstacles, path) || (besideCards && !clear(cards, path))) continue;
                    best = Spot{x, y}, bestDistance = distance;
                }
            }
            if (best) return best;
        }
        return std::nullopt;
    };
    // A long text that finds no free spot at its width tries narrower ones:
    // its label wraps and fits itself. Only when none is free does it stay home.
    float width = naturalWidth;
    std::optional<Spot> spot = nearestFree(width * scale);
    for (float narrower = naturalWidth - kNarrowerStep; !spot && narrower >= kNarrowest;
         narrower -= kNarrowerStep) {
        if ((spot = nearestFree(narrower * scale))) width = narrower;
    }
    const float w = width * scale, homeX = (windowW - w) / 2;
    const float bestX = spot ? spot->x : homeX, bestY = spot ? spot->y : homeY;
    rect.sizeDelta.x = width;
    rect.anchoredPosition = {(bestX - homeX) / scale, bestY / scale};
    placed_ = engine::Rect{bestX, bestY, w, h};
}
