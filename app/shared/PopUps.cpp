/*
 * Tracks which pop-ups are up and makes self-opening panels take turns. PopUp's enable and disable
 * callbacks keep one shared list, and AnyOpen, Open and IsTopmost answer from it. ShowWhenFree
 * activates a panel straight away or leaves it with the queue, which looks at the same list on
 * each update and activates one panel once the list is empty.
 */
#include "app/shared/PopUps.h"

#include <algorithm>
#include <deque>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"

namespace {

// The pop-ups that are up, in the order they opened.
std::vector<engine::Ref<PopUp>>& OpenPopUps() {
    static std::vector<engine::Ref<PopUp>> open;
    // A reference to a destroyed pop-up reads as empty; swept here, it can't keep AnyOpen true or
    // reach callers as a null pointer.
    std::erase_if(open, [](const engine::Ref<PopUp>& p) { return !p; });
    return open;
}

// The screen's waiting pop-ups, shown one at a time once nothing is up; it
// goes with its screen and the waiting ones with it.
class PopUpQueue final : public engine::ComponentOf<PopUpQueue> {
public:
    static inline engine::Ref<PopUpQueue> instance;
    std::deque<engine::Ref<engine::SceneObject>> waiting;

    void VisitRefs(engine::RefVisitor& visit) override {
        for (auto& panel : waiting) visit(panel);
    }

protected:
    void OnUpdate() override {
        std::erase_if(waiting, [](const engine::Ref<engine::SceneObject>& p) { return !p; });
        if (waiting.empty() || PopUp::AnyOpen()) return;
        engine::Ref<engine::SceneObject> next = waiting.front();
        waiting.pop_front();
        next->SetActive(true);
    }
    void OnDestroy() override {
        if (instance.get() == this) instance.Reset();
    }
};

}  // namespace

bool PopUp::AnyOpen() {
    return !OpenPopUps().empty();
}

std::vector<PopUp*> PopUp::Open() {
    std::vector<PopUp*> open;
    for (const auto& popUp : OpenPopUps()) open.push_back(popUp.get());
    return open;
}

bool PopUp::IsTopmost() const {
    const auto& open = OpenPopUps();
    return !open.empty() && open.back().get() == this;
}

void PopUp::OnEnable() {
    auto& open = OpenPopUps();
    // Erased before it is added, so a pop-up is listed once and enabling it moves it to the top.
    std::erase(open, engine::Ref<PopUp>(this));
    open.push_back(this);
}

void PopUp::OnDisable() {
    // Off the list before the event, so a handler asking AnyOpen no longer counts this one.
    std::erase(OpenPopUps(), engine::Ref<PopUp>(this));
    onClosed.Invoke();
}

namespace app {

void ShowWhenFree(engine::SceneObject& panel) {
    PopUpQueue* queue = PopUpQueue::instance.get();
    // Even with nothing up, a panel may not overtake those already waiting.
    const bool othersWaiting = queue && !queue->waiting.empty();
    if (!PopUp::AnyOpen() && !othersWaiting) {
        panel.SetActive(true);
        return;
    }
    if (!queue) {
        queue = &engine::Engine::CreateObject("Pop-up Queue").AddComponent<PopUpQueue>();
        PopUpQueue::instance = queue;
    }
    engine::Ref<engine::SceneObject> ref = &panel;
    if (std::find(queue->waiting.begin(), queue->waiting.end(), ref) == queue->waiting.end())
        queue->waiting.push_back(ref);
}

}  // namespace app
