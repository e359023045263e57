#include "engine/ui/Overlay.h"

#include <algorithm>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/ui/EventSystem.h"

namespace engine {
namespace {

// Open overlays, the last opened at the back.
std::vector<Ref<Overlay>>& Open() {
    static std::vector<Ref<Overlay>> open;
    return open;
}

void Forget(const Overlay* overlay) {
    auto& open = Open();
    std::erase_if(open, [overlay](const Ref<Overlay>& o) { return !o || o.get() == overlay; });
}

// One key press dismisses one overlay, however many update after it: the
// press already used, by the overlay it went to (absent once that overlay's
// run, or a test's engine, is gone) and its frame.
struct KeyHandled {
    Ref<Overlay> overlay;
    int64_t frame = -1;
};
KeyHandled& HandledPress() {
    static KeyHandled handled;
    return handled;
}

bool BackKeyDown() {
    const Input& input = Engine::Current().input();
    return input.GetKeyDown("escape") || input.GetKeyDown("ac back");
}

}  // namespace

Overlay* Overlay::Topmost() {
    auto& open = Open();
    std::erase_if(open, [](const Ref<Overlay>& o) { return !o; });
    return open.empty() ? nullptr : open.back().get();
}

void Overlay::Dismiss() {
    if (!onDismiss) return;
    std::function<void()> dismiss = onDismiss;  // it may destroy this overlay
    dismiss();
}

void Overlay::OnPointerClick(const PointerEventData& data) {
    if (!dismissOnBackdropTap) return;
    // A tap on the panel over the backdrop bubbles up here: only one that
    // both began and ended on the backdrop itself counts.
    const EventSystem* events = EventSystem::current();
    if (!events || events->RaycastAt(data.position) != &owner() ||
        events->RaycastAt(data.pressPosition) != &owner())
        return;
    Dismiss();
}

void Overlay::OnEnable() {
    Forget(this);
    Open().push_back(this);
}

void Overlay::OnDisable() {
    Forget(this);
}

void Overlay::OnUpdate() {
    if (Topmost() != this || !BackKeyDown()) return;
    const int64_t frame = Time::frameCount();
    KeyHandled& handled = HandledPress();
    if (handled.overlay && handled.frame == frame) return;
    handled = {this, frame};
    Dismiss();
}

}  // namespace engine
