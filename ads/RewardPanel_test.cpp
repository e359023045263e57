// The rewarded-ad panel over the orchestrator and the stand-in networks, with
// the connectivity probe asking a real HTTPS server on the loopback.
#include "ads/RewardPanel.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "ads/AdsTestRig_test.h"
#include "ads/ConnectivityProbe.h"
#include "engine/io/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "testsupport/HttpsTestServer.h"
#include "testsupport/TempDir.h"
#include "timers/HeldClock_test.h"

namespace adstest {
namespace {

using adnetworks::Quirk;
using engine::SceneObject;
using PlenkoGames::TimeManager::TimeManager;

// The panel and the tests use the same timer name, so a test can start or check the panel's pause
// directly through TimeManager.
constexpr const char* kPause = "Reward Panel Test";

// A panel as a screen builds it: the offer button, the panel with its
// message, watch button and label, and the close button.
struct PanelUi {
    RewardPanel* reward = nullptr;
    SceneObject* panel = nullptr;
    engine::Text *message = nullptr, *label = nullptr;
    engine::Button *offer = nullptr, *watch = nullptr, *close = nullptr;
    int timeOff = 0, timeOn = 0, closed = 0, earnedEvent = 0, earned = 0;

    // The listeners capture this PanelUi, so it must stay in place for as long as the panel can
    // fire events. The panel object is hidden first, as it is before an offer is pressed. The
    // component's fields are filled before the next frame runs, because OnStart reads the buttons
    // and the evaluation reads useTime, timeType, nameTime and time.
    void Build(engine::Scene& scene, bool useTime, TypeTime type = TypeTime::NoJson,
               float minutes = 5) {
        SceneObject& root = scene.CreateObject("Reward");
        offer = &scene.CreateObject("Offer", &root).AddComponent<engine::Button>();
        panel = &scene.CreateObject("Panel", &root);
        message = &scene.CreateObject("Message", panel).AddComponent<engine::Text>();
        watch = &scene.CreateObject("Watch", panel).AddComponent<engine::Button>();
        label = &scene.CreateObject("Label", &watch->gameObject()).AddComponent<engine::Text>();
        close = &scene.CreateObject("Close", panel).AddComponent<engine::Button>();
        panel->SetActive(false);
        reward = &root.AddComponent<RewardPanel>();
        reward->panel = panel;
        reward->textPanel = message;
        reward->buttonShowPanel = offer;
        reward->buttonWatch = watch;
        reward->textButton = label;
        reward->buttonX = close;
        reward->textMessage = "Watch a video for new stickers!";
        reward->useTime = useTime;
        reward->timeType = type;
        reward->nameTime = kPause;
        reward->time = minutes;
        reward->eventTimeOff.Add([this] { ++timeOff; });
        reward->evenTimeOn.Add([this] { ++timeOn; });
        reward->evenOnClosed.Add([this] { ++closed; });
        reward->evenOnEarned.Add([this] { ++earnedEvent; });
        reward->OnEarnedReward.Add([this] { ++earned; });
    }
    // Reads the button object's own flag, the one ShowOffer sets, whatever the state of its
    // parents.
    bool OfferShown() const { return offer->gameObject().activeSelf(); }
};

// Describes one World. Each builder method changes a copy and returns it, so a shared base can
// start many cases: base.UseTime().PauseRunning() leaves base itself with both flags off.
struct PanelSetup {
    bool noAds = false, useTime = false, jsonUseTime = false, pauseRunning = false;
    TypeTime type = TypeTime::NoJson;
    std::string probe;  // "" = the answering server, "portal" = its log-in page
    std::string network = "ADMOB";
    std::function<void()> switches;  // the stand-ins' switches, set in the fresh store
    float pauseMinutes = 5;

    // The same length goes to a pause started before the panel exists and to the panel's own time
    // field.
    PanelSetup Pause(float minutes) const {
        PanelSetup s = *this;
        s.pauseMinutes = minutes;
        return s;
    }
    PanelSetup Switches(std::function<void()> set) const {
        PanelSetup s = *this;
        s.switches = std::move(set);
        return s;
    }
    PanelSetup NoAds() const { return With(&PanelSetup::noAds); }
    PanelSetup UseTime() const { return With(&PanelSetup::useTime); }
    PanelSetup RootUseTime() const { return With(&PanelSetup::jsonUseTime); }
    PanelSetup PauseRunning() const { return With(&PanelSetup::pauseRunning); }
    // Makes the panel take its pause rule from the root's settings, so jsonUseTime decides and
    // useTime is overwritten on load.
    PanelSetup FromRoot() const {
        PanelSetup s = *this;
        s.type = TypeTime::Json;
        return s;
    }
    PanelSetup Probe(std::string url) const {
        PanelSetup s = *this;
        s.probe = std::move(url);
        return s;
    }
    PanelSetup Network(std::string name) const {
        PanelSetup s = *this;
        s.network = std::move(name);
        return s;
    }

private:
    // Takes a pointer to a bool member, so the flag builders above share one copy-and-set step.
    PanelSetup With(bool PanelSetup::*flag) const {
        PanelSetup s = *this;
        s.*flag = true;
        return s;
    }
};

// The first scene with start-up ended, a probe server, and the panel.
struct World {
    AdsRig rig;
    testsupport::HttpsTestServer server{LoopbackCertificates().certFile,
                                        LoopbackCertificates().keyFile};
    PanelUi ui;

    // The order follows what each step reads. The stored switches, no-ads mode and probe address
    // are set before the rig starts. A running pause and the end of start-up come before the panel
    // is built, so its first evaluation already sees both. With endStartUp false, that evaluation
    // is left to the OnEndLoading listener.
    explicit World(const PanelSetup& setup = {}, bool endStartUp = true) {
        EXPECT_TRUE(server.Listening());
        server.Serve("/generate_204", {204, ""});
        // Answers successfully but with a page instead of the empty 204, as a captive portal does,
        // so the probe must tell the two apart.
        server.Serve("/portal", {200, "<html><body>Sign in</body></html>"});
        AdsSettings::ServerUnit::NoAdsMode.Set(setup.noAds);
        if (setup.switches) setup.switches();
        ConnectivityProbe::Url.Set(setup.probe.empty()       ? server.Url("/generate_204")
                                   : setup.probe == "portal" ? server.Url("/portal")
                                                             : setup.probe);
        rig.Start([&](AdsSettings& ads) {
            ads.documentRequest.caFile = LoopbackCertificates().caFile.string();
            ads.settings.useTimeReward = setup.jsonUseTime;
            ads.settings.timeReward = 5;
            ads.Units.RewardFirst = setup.network;
        });
        // Load adds a time under this name again when the panel starts, and the cases expect the
        // pause begun here to be still running after that.
        if (setup.pauseRunning) {
            TimeManager::instance->AddTimeWithDate(kPause, setup.pauseMinutes);
            TimeManager::instance->StartTimeWithDate(kPause);
        }
        if (endStartUp) AdsSettings::instance->EndLoadingJson();
        ui.Build(rig.engine.scenes().activeScene(), setup.useTime, setup.type, setup.pauseMinutes);
        // Lets the new component start and evaluate its offer before a test looks at it.
        rig.Frames(2);
    }
    // Frames, as the frame loop runs them, until done (or 10 s passed).
    void WaitUntil(const std::function<bool()>& done) {
        // Uses real time because the probe goes through a real socket, and sleeps between frames
        // to give the server a chance to answer. A timeout returns without failing, so the caller
        // has to check the result itself.
        const auto start = std::chrono::steady_clock::now();
        while (!done() && std::chrono::steady_clock::now() - start < std::chrono::seconds(10)) {
            rig.Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    int Requests() {
        int n = 0;
        for (const char* name : kNetworks) n += int(AdsRig::Network(name).requests.size());
        return n;
    }
    // Presses both buttons with no frame in between, so on return the slots are filled but the
    // watch has not yet seen a frame.
    void Watch() {
        ui.offer->onClick.Invoke();
        ui.watch->onClick.Invoke();
    }
};

TEST(RewardPanel, TheOfferFollowsTheNoAdsAndPauseRules) {
    struct Case {
        const char* name;
        PanelSetup setup;
        bool shown;
        int timeOff, timeOn;
    };
    const PanelSetup base;
    // The last case shows the replacement: the panel asks for the pause rule and its timer runs,
    // but the root's useTimeReward is false. Load copies that false into useTime, the running
    // timer is ignored, and the offer is shown with eventTimeOff fired once. The timer case with
    // the rule off takes the same branch without the root's part.
    const Case cases[] = {
        {"no-ads mode stored", base.NoAds(), false, 1, 0},
        {"no-ads mode before the pause rule", base.NoAds().UseTime(), false, 1, 0},
        {"pause on and running", base.UseTime().PauseRunning(), false, 1, 0},
        {"pause on, not running", base.UseTime(), true, 0, 1},
        {"pause off", base, true, 1, 0},
        {"pause off, its timer still running", base.PauseRunning(), true, 1, 0},
        {"the root's pause, running", base.FromRoot().RootUseTime().PauseRunning(), false, 1, 0},
        {"the root's settings replace the panel's", base.FromRoot().UseTime().PauseRunning(), true,
         1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World world(c.setup);
        EXPECT_EQ(world.ui.OfferShown(), c.shown);
        EXPECT_EQ(world.ui.timeOff, c.timeOff);
        EXPECT_EQ(world.ui.timeOn, c.timeOn);
    }
}

using PlenkoGames::TimeManager::HeldClock;

TEST(RewardPanel, AfterThePauseTheOfferComesBackOnlyWithTheNextEvaluation) {
    // Created before the World, so the pause that its constructor starts is already measured on
    // the held clock.
    HeldClock clock;
    World world(PanelSetup{}.UseTime().PauseRunning().Pause(2.0f / 60));  // two seconds
    ASSERT_FALSE(world.ui.OfferShown());
    clock.Advance(std::chrono::milliseconds(1900));
    world.rig.Frames(10);
    EXPECT_TRUE(TimeManager::instance->CheckTimeWithDate(kPause)) << "still within the pause";
    // 1.9 s and 1.3 s make 3.2 s, past the two-second pause, while the first step stopped just
    // short of it.
    clock.Advance(std::chrono::milliseconds(1300));
    world.rig.Frames(10);
    EXPECT_FALSE(TimeManager::instance->CheckTimeWithDate(kPause)) << "the pause is over";
    EXPECT_FALSE(world.ui.OfferShown()) << "not by itself while the screen is open";
    // Stands for the next evaluation. Load adds the time but does not start it, so the timer reads
    // as not running and the offer returns with evenTimeOn.
    world.ui.reward->Load();
    EXPECT_TRUE(world.ui.OfferShown());
    EXPECT_EQ(world.ui.timeOn, 1);
}

TEST(RewardPanel, EvaluatesItsOfferWhenStartUpEndsOrAtOnceIfItHasEnded) {
    World world({}, /*endStartUp=*/false);
    // Each evaluation fires one of the two events, so a sum of zero means that none has run.
    EXPECT_EQ(world.ui.timeOff + world.ui.timeOn, 0) << "start-up has not ended yet";
    AdsSettings::instance->EndLoadingJson();
    world.rig.Frames(1);
    EXPECT_EQ(world.ui.timeOff, 1) << "evaluated when start-up ends";

    // This second panel finds checkEndLoading already set when it starts, and needs no further
    // OnEndLoading to evaluate.
    PanelUi later;
    later.Build(world.rig.engine.scenes().activeScene(), false);
    world.rig.Frames(2);
    EXPECT_EQ(later.timeOff, 1) << "a panel that starts later evaluates at once";
}

TEST(RewardPanel, WatchingShowsEachFailureInThePanel) {
    struct Case {
        const char* name;
        std::string probe;
        std::initializer_list<std::string> filling;
        std::string message;
        bool asksNetworks;
    };
    // ADMOB could fill in the first two cases, so the absence of requests proves that the failed
    // probe stopped the watch before AdsManager was asked. In the third the probe succeeds and the
    // networks are asked, but none has an ad.
    const Case cases[] = {
        {"offline", "https://127.0.0.1:1/generate_204", {"ADMOB"}, "Internet Not Connected", false},
        {"captive portal", "portal", {"ADMOB"}, "Internet Not Connected", false},
        {"no network fills", "", {}, "Ad Failed To Load", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World world(PanelSetup{}.Probe(c.probe).Switches(
            [&] { AdsRig::OnlyFill(Format::Rewarded, c.filling); }));
        PanelUi& ui = world.ui;
        ui.offer->onClick.Invoke();
        EXPECT_TRUE(ui.panel->activeSelf());
        EXPECT_EQ(ui.message->text, "Watch a video for new stickers!");
        EXPECT_EQ(ui.label->text, "WATCH");
        ui.watch->onClick.Invoke();
        EXPECT_EQ(ui.message->text, "Loading Ads...");
        EXPECT_FALSE(ui.watch->interactable) << "a second press is impossible while loading";
        EXPECT_FALSE(ui.close->interactable);
        // Loading locks the watch button and every failure unlocks it, which makes it the sign
        // that the watch has ended.
        world.WaitUntil([&] { return ui.watch->interactable; });
        // Extra frames give a late request or a changed text time to appear before the checks.
        world.rig.Frames(20);
        EXPECT_EQ(ui.message->text, c.message);
        EXPECT_EQ(ui.label->text, "TRY AGAIN!");
        EXPECT_TRUE(ui.close->interactable);
        EXPECT_EQ(world.Requests() > 0, c.asksNetworks);
        EXPECT_EQ(ui.earned, 0);
        EXPECT_FALSE(TimeManager::instance->CheckTimeWithDate(kPause)) << "no pause, no reward";
    }
}

TEST(RewardPanel, AFailedShowSaysSoAndTryAgainStartsFromTheFirstNetwork) {
    World world(PanelSetup{}.Switches([] { AdsRig::OnlyFill(Format::Rewarded, {}); }));
    world.Watch();
    world.WaitUntil([&] { return world.ui.watch->interactable; });
    ASSERT_EQ(world.ui.message->text, "Ad Failed To Load");
    // A failed load leaves the slots in place, so the show failure can be fired straight through
    // them without an ad on screen.
    PlenkoGames::AdsManager::Fire(AdsManager::CallBack.Reward.OnFailedShow);
    EXPECT_EQ(world.ui.message->text, "Failed to Show Ads");
    EXPECT_EQ(world.ui.label->text, "TRY AGAIN!");

    // Only the fill changes here. The press on the same button goes through LoadReward again, with
    // a new probe and a new request.
    AdsRig::OnlyFill(Format::Rewarded, {"ADMOB"});
    world.ui.watch->onClick.Invoke();
    world.WaitUntil([&] { return !AdsRig::Showing().empty(); });
    EXPECT_EQ(AdsRig::Showing(), "ADMOB");
}

TEST(RewardPanel, AWatchedAdGrantsTheRewardOnceWhateverTheNetworkReports) {
    struct Case {
        const char* network;
        Quirk quirk;
        bool useTime;
    };
    // The quirks reach different guards. RewardTwice relies on earnedThisWatch_, and
    // RewardAfterClose on OnClosed keeping the OnEarned slot. CloseNeverFires needs the close
    // watchdog to end the watch. The useTime column also says whether the pause must be running at
    // the end.
    const Case cases[] = {
        {"ADMOB", Quirk::None, false},
        {"ADMOB", Quirk::RewardTwice, false},
        {"ADMOB", Quirk::RewardAfterClose, true},
        {"ADMOB", Quirk::CloseNeverFires, false},
        {"APPLOVIN", Quirk::RewardTwice, true},
        {"UNITY", Quirk::None, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.network) + " quirk " + std::to_string(int(c.quirk)));
        PanelSetup setup = PanelSetup{}.Network(c.network).Switches([&] {
            AdsRig::OnlyFill(Format::Rewarded, {c.network});
            StandInSwitches::SetQuirk(c.network, c.quirk);
        });
        World world(c.useTime ? setup.UseTime() : setup);
        PanelUi& ui = world.ui;
        world.Watch();
        world.WaitUntil([&] { return AdsRig::Showing() == c.network; });
        ASSERT_EQ(AdsRig::Showing(), c.network);
        AdsRig::Network(c.network).CloseShown(true);
        world.rig.Frames(150);  // past the close watchdog's grace
        EXPECT_EQ(ui.earned, 1);
        EXPECT_EQ(ui.earnedEvent, 1);
        EXPECT_EQ(ui.closed, 1);
        EXPECT_FALSE(ui.panel->activeSelf());
        EXPECT_FALSE(ui.OfferShown()) << "the offer goes until the next evaluation";
        // OnClosed restores the label and message even though the panel is then hidden, so no
        // loading text is left in it.
        EXPECT_EQ(ui.label->text, "WATCH");
        EXPECT_EQ(ui.message->text, "Watch a video for new stickers!");
        EXPECT_EQ(TimeManager::instance->CheckTimeWithDate(kPause), c.useTime)
            << "the pause starts only with the pause rule on";
    }
}

// The child says no while the ad is on its way: the offer closes (Escape, a
// tap beside it) before the probe answered or while a network loads. No ad
// comes for that watch; the next watch works as usual.
TEST(RewardPanel, ClosingTheOfferWhileTheAdLoadsCancelsTheWatch) {
    struct Case {
        const char* network;
        bool probeAnswered;
    };
    // Each network is closed at two points. While probing, CheckInternet must find watching_ false
    // and never ask for an ad; while loading, the request is already out and
    // AdsManager::CancelReward has to stop its ad from showing.
    const Case cases[] = {
        {"ADMOB", false},   {"ADMOB", true},  {"APPLOVIN", false},
        {"APPLOVIN", true}, {"UNITY", false}, {"UNITY", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.network) + (c.probeAnswered ? " loading" : " probing"));
        World world(PanelSetup{}.Network(c.network).Switches([&] {
            AdsRig::OnlyFill(Format::Rewarded, {c.network});
            StandInSwitches::SetMaxLatency(1.0f);  // the load outlasts the close
        }));
        PanelUi& ui = world.ui;
        // The count is compared with its value before the watch, so requests made earlier do not
        // pass for this watch's own.
        const int before = world.Requests();
        world.Watch();
        if (c.probeAnswered) world.WaitUntil([&] { return world.Requests() > before; });
        // Confirms that the case really is at its intended point: no new request while probing, at
        // least one while loading.
        ASSERT_EQ(world.Requests() > before, c.probeAnswered);
        ASSERT_EQ(ui.message->text, "Loading Ads...");
        // Hides the object directly, because the close button is locked during loading. The panel
        // notices in its next OnUpdate, hence the single frame before the checks.
        ui.panel->SetActive(false);
        world.rig.Frames(1);
        EXPECT_EQ(ui.label->text, "WATCH");
        EXPECT_TRUE(ui.watch->interactable);
        // 40 rounds of 5 frames give 200 frames and at least 200 ms of real time, so both the
        // probe's answer and the delayed load have room to arrive. Checking in each round catches
        // an ad that shows only briefly.
        for (int i = 0; i < 40; ++i) {
            world.rig.Frames(5);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            ASSERT_EQ(AdsRig::Showing(), "") << "frame " << i * 5;
        }
        EXPECT_EQ(ui.earned, 0);

        // A cancelled watch must not spoil the next: LoadReward sets watching_ again and refills
        // the slots, and this time the ad has to appear.
        world.Watch();
        world.WaitUntil([&] { return AdsRig::Showing() == c.network; });
        EXPECT_EQ(AdsRig::Showing(), c.network) << "the next watch";
    }
}

TEST(RewardPanel, TheCloseButtonHidesThePanelAndADestroyedPanelLeavesNothingBehind) {
    World world;
    world.ui.offer->onClick.Invoke();
    world.ui.close->onClick.Invoke();
    EXPECT_FALSE(world.ui.panel->activeSelf());
    world.Watch();
    // The slots are filled during the press itself, so there is no need to wait for the probe. The
    // panel is then destroyed in the middle of a watch, when its handlers are still registered.
    EXPECT_TRUE(AdsManager::CallBack.Reward.OnEarned);
    engine::Engine::Destroy(&world.ui.reward->gameObject());
    world.rig.Frames(1);
    const auto& slots = AdsManager::CallBack.Reward;
    EXPECT_FALSE(slots.OnEarned || slots.OnClosed || slots.OnFailedLoad || slots.OnFailedShow);
    // The panel is the only listener expected here, so an empty event shows that OnDestroy removed
    // it by its stored id.
    EXPECT_TRUE(AdsSettings::instance->OnEndLoading.Empty());
}

}  // namespace
}  // namespace adstest
