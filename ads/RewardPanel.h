#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/io/HttpClient.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

// Where the pause between rewards comes from.
enum class TypeTime { Json = 0, NoJson = 1 };

// An offer to watch an ad for a reward: the offer button opens the panel, the
// watch button checks the connection, asks the orchestrator for a rewarded
// ad and keeps the panel's texts in step with what happens; a reward fires
// the reward events and starts the pause before the next offer. What the
// reward is belongs to the screen (OnEarnedReward, evenOnEarned). However the
// panel goes while the ad is still on its way (the close button, Escape, a
// tap beside it, its screen closing), the watch ends with it: an ad that
// loads afterwards is never shown for it.
class RewardPanel final : public engine::ComponentOf<RewardPanel> {
public:
    using Earned = engine::Event<>;

    static inline engine::Ref<RewardPanel> instance;

    engine::Ref<engine::SceneObject> panel;
    engine::Ref<engine::Text> textPanel;
    engine::Ref<engine::Button> buttonShowPanel;
    engine::Ref<engine::Button> buttonWatch;
    engine::Ref<engine::Text> textButton;
    engine::Ref<engine::Button> buttonX;
    std::string textMessage;
    bool useTime = false;
    TypeTime timeType = TypeTime::Json;
    std::string nameTime = "Reward Panel";
    float time = 0;  // minutes
    engine::Event<> eventTimeOff, evenTimeOn, evenOnClosed, evenOnEarned;
    Earned OnEarnedReward;

    void Load();
    void LoadOnEnLoading() { Load(); }
    void TimeReward();
    void OnButtonShowPanel();
    void LoadReward();
    void RewardUICondition(const std::string& PanelText, const std::string& ButtonText,
                           bool interactable);
    void OnFailedShow();
    void OnFailedLoad();
    void OnClosed();
    void OnEarned();
    void DestroyDelegateAds();
    void CancelWatch();
    engine::Routine CheckInternet();

    void VisitRefs(engine::RefVisitor& v) override;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void ShowOffer(bool shown);
    void ClosePanel();

    std::shared_ptr<engine::HttpClient> client_;
    uint64_t endLoadingListener_ = 0;
    bool earnedThisWatch_ = false;
    bool watching_ = false;  // from the watch button until the ad's outcome
};
