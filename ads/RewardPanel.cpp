/*
 * Runs one rewarded-ad offer from its button to its payout. An evaluation after the settings have
 * loaded shows or hides the offer button. A watch press fills the reward slots shared through
 * AdsManager, locks the panel and probes the connection, and an ad is requested only if the probe
 * succeeds. The slots then report failure, reward or close. watching_ links these steps: it is
 * true from the press until a failure, a close or a cancellation, and the code that resumes after
 * the probe stops when it finds it false.
 */
#include "ads/RewardPanel.h"

#include "ads/AdsManager.h"
#include "ads/AdsSettings.h"
#include "ads/ConnectivityProbe.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "timers/TimeManager.h"

using PlenkoGames::AdsManager::AdsManager;
using PlenkoGames::TimeManager::TimeManager;

namespace {

constexpr const char* kWatch = "WATCH";
constexpr const char* kTryAgain = "TRY AGAIN!";

}  // namespace

void RewardPanel::VisitRefs(engine::RefVisitor& v) {
    v(panel);
    v(textPanel);
    v(buttonShowPanel);
    v(buttonWatch);
    v(textButton);
    v(buttonX);
}

void RewardPanel::OnCreate() {
    instance = this;
}

void RewardPanel::OnStart() {
    AdsSettings* root = AdsSettings::instance.get();
    // Start-up may have ended before this panel starts, so the offer is evaluated here as well as
    // in the listener below. Without a settings root neither happens, and the offer button keeps
    // the state its scene gave it.
    if (root && root->checkEndLoading) Load();
    // The buttons may outlive the panel: they reach it through a handle.
    engine::Ref<RewardPanel> self = this;
    if (root) {
        endLoadingListener_ = root->OnEndLoading.Add([self] {
            if (self) self->LoadOnEnLoading();
        });
    }
    if (buttonWatch) {
        buttonWatch->onClick.Add([self] {
            if (self) self->LoadReward();
        });
    }
    if (buttonX) {
        buttonX->onClick.Add([self] {
            if (!self) return;
            self->ClosePanel();
            if (AdsManager::instance) AdsManager::instance->ShowBanner();
        });
    }
    if (buttonShowPanel) {
        buttonShowPanel->onClick.Add([self] {
            if (self) self->OnButtonShowPanel();
        });
    }
}

void RewardPanel::OnUpdate() {
    if (client_) client_->Poll();
    // activeInHierarchy also catches a hidden parent, and a missing panel counts as closed.
    // OnClosed clears watching_ before it hides the panel, so an ordinary close does not end up
    // here.
    if (watching_ && !(panel && panel->activeInHierarchy())) CancelWatch();
}

void RewardPanel::CancelWatch() {
    watching_ = false;
    // The slots stay: an ad already up still closes and rewards as usual.
    if (AdsManager::instance) AdsManager::instance->CancelReward();
    // OnButtonShowPanel resets the texts but not the interactable flags, so without this call a
    // reopened panel would still have its buttons locked.
    RewardUICondition(textMessage, kWatch, true);
}

void RewardPanel::OnDestroy() {
    // The offer goes with its screen: an ad still loading for it must not
    // come up over the next one.
    if (watching_ && AdsManager::instance) AdsManager::instance->CancelReward();
    watching_ = false;
    // The slots capture a bare this, so they must be emptied before the panel is gone.
    DestroyDelegateAds();
    if (AdsSettings* root = AdsSettings::instance.get())
        root->OnEndLoading.Remove(endLoadingListener_);
    // A panel created later has taken over instance in OnCreate, and its handle must survive this
    // one's end.
    if (instance.get() == this) instance.Reset();
}

void RewardPanel::Load() {
    // With Json the root's values overwrite the panel's own useTime and time on each load. With
    // NoJson, or without a root, the panel's fields stand.
    if (timeType == TypeTime::Json) {
        if (AdsSettings* root = AdsSettings::instance.get()) {
            useTime = root->settings.useTimeReward;
            time = root->settings.timeReward;
        }
    }
    if (TimeManager* timers = TimeManager::instance.get()) timers->AddTimeWithDate(nameTime, time);
    TimeReward();
}

// The order of the tests matters: no-ads wins over the pause, and a running timer counts only
// while useTime is set. evenTimeOn fires only for an offer shown under the pause rule; the other
// three outcomes fire eventTimeOff.
void RewardPanel::TimeReward() {
    TimeManager* timers = TimeManager::instance.get();
    const bool pauseRunning = timers && timers->CheckTimeWithDate(nameTime);
    // Without networks for this run the offer could never be kept.
    if (AdsSettings::ServerUnit::NoAdsMode.Get() || AdsManager::networksOff) {
        ShowOffer(false);
        eventTimeOff.Invoke();
    } else if (useTime && pauseRunning) {
        ShowOffer(false);
        eventTimeOff.Invoke();
    } else if (useTime) {
        ShowOffer(true);
        evenTimeOn.Invoke();
    } else {
        ShowOffer(true);
        eventTimeOff.Invoke();
    }
}

void RewardPanel::ShowOffer(bool shown) {
    if (buttonShowPanel) buttonShowPanel->gameObject().SetActive(shown);
}

void RewardPanel::ClosePanel() {
    if (panel) panel->SetActive(false);
}

void RewardPanel::OnButtonShowPanel() {
    if (textPanel) textPanel->text = textMessage;
    if (textButton) textButton->text = kWatch;
    if (panel) panel->SetActive(true);
}

void RewardPanel::LoadReward() {
    auto& slots = AdsManager::CallBack.Reward;
    slots.OnClosed = [this] { OnClosed(); };
    slots.OnEarned = [this] { OnEarned(); };
    slots.OnFailedLoad = [this] { OnFailedLoad(); };
    slots.OnFailedShow = [this] { OnFailedShow(); };
    // Cleared for each watch, or a second watch would earn nothing.
    earnedThisWatch_ = false;
    watching_ = true;
    if (AdsManager::instance) AdsManager::instance->HideBanner();
    // Set before the probe starts, so that its answer is never overwritten.
    RewardUICondition("Loading Ads...", kWatch, false);
    StartRoutine(CheckInternet());
}

engine::Routine RewardPanel::CheckInternet() {
    AdsSettings* root = AdsSettings::instance.get();
    if (!client_) client_ = root ? root->Http() : std::make_shared<engine::HttpClient>();
    std::shared_ptr<engine::HttpRequest> request =
        ConnectivityProbe::Start(*client_, root ? root->documentRequest : engine::HttpOptions{});
    // Everything below runs in a later frame, so watching_ and AdsManager::instance are read only
    // after this point.
    co_await request->completion;
    const engine::HttpResponse& response = request->response();
    const bool connected = ConnectivityProbe::Connected(response, ConnectivityProbe::Answer.Get());
    if (!connected)
        engine::Log::Info(
            "Connectivity probe: " +
            (response.ok ? "an unexpected answer (HTTP " + std::to_string(response.status) + ")"
                         : response.error));
    // response refers to the request's answer and must not be used from here on; connected already
    // holds the verdict.
    request.reset();
    if (!watching_) co_return;  // the child closed the offer meanwhile
    if (!connected) {
        watching_ = false;
        RewardUICondition("Internet Not Connected", kTryAgain, true);
        co_return;
    }
    // Nothing could ever answer: say so rather than wait for ever.
    if (!AdsManager::instance) {
        OnFailedLoad();
        co_return;
    }
    AdsManager::instance->LoadReward();
}

void RewardPanel::RewardUICondition(const std::string& PanelText, const std::string& ButtonText,
                                    bool interactable) {
    if (textButton) textButton->text = ButtonText;
    if (textPanel) textPanel->text = PanelText;
    if (buttonWatch) buttonWatch->SetInteractable(interactable);
    if (buttonX) buttonX->SetInteractable(interactable);
}

void RewardPanel::OnFailedLoad() {
    watching_ = false;
    RewardUICondition("Ad Failed To Load", kTryAgain, true);
}

void RewardPanel::OnFailedShow() {
    watching_ = false;
    RewardUICondition("Failed to Show Ads", kTryAgain, true);
}

void RewardPanel::OnEarned() {
    // Some networks report the reward twice: the child earns it once a watch.
    if (earnedThisWatch_) return;
    // Set before the events fire, so a report arriving from inside a handler is ignored too.
    earnedThisWatch_ = true;
    evenOnEarned.Invoke();
    OnEarnedReward.Invoke();
    if (useTime)
        if (TimeManager* timers = TimeManager::instance.get()) timers->StartTimeWithDate(nameTime);
}

void RewardPanel::OnClosed() {
    watching_ = false;
    RewardUICondition(textMessage, kWatch, true);
    ClosePanel();
    evenOnClosed.Invoke();
    // The offer goes even if no reward came, and returns only when TimeReward runs again.
    ShowOffer(false);
    // The reward may still come after the close (some networks report it
    // so): only that slot stays until the next watch or the panel's end.
    auto& slots = AdsManager::CallBack.Reward;
    slots.OnClosed = slots.OnFailedLoad = slots.OnFailedShow = nullptr;
    if (AdsManager::instance) AdsManager::instance->ShowBanner();
}

void RewardPanel::DestroyDelegateAds() {
    AdsManager::DestroyRewardCallBack();
}
