#pragma once

#include <functional>
#include <vector>

#include "engine/base/Color32.h"
#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

inline constexpr const char* kStarPreviewDoneKey = "StarPreviewDone";

// The star-rating prompt: from the second start of its scene in a run it
// shows its panel after timeShow seconds, until the user confirms a rating
// (for good) or chooses later (for this run). A rating of limitStarSend or
// more opens the store page.
class StarPreview final : public engine::ComponentOf<StarPreview> {
public:
    engine::Ref<engine::SceneObject> background;  // the panel
    int limitStarSend = 0;
    float timeShow = 0.5f;
    engine::Color nopeStar{0.8f, 0.8f, 0.8f, 1};
    engine::Color selectStar{1, 0.8f, 0.1f, 1};
    std::vector<engine::Ref<engine::Image>> stars;  // lowest rating first
    int star = 0;

    static inline bool Preview = false;  // "later" was chosen in this run
    static inline bool Show = false;     // a prompt was disabled once in this run
    // Shows the panel; the app sets it to wait for other pop-ups. Unset, the
    // panel shows at once.
    // hook: StarPreview::showPanel
    static inline std::function<void(engine::SceneObject& panel)> showPanel;

    void StarButton(int indexStar);
    void SendButton();
    void LaterButton();
    void ShowBG();

    void VisitRefs(engine::RefVisitor& visit) override {
        visit(background);
        for (auto& s : stars) visit(s);
    }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDisable() override;

private:
    engine::Routine ShowAfterDelay();
    void Hide();
};

// A button that opens the store page of the app.
class RateUs final : public engine::ComponentOf<RateUs> {
public:
    std::string PakageName;  // read at creation

    void RateUS();

protected:
    void OnCreate() override;
};
