/*
 * Builds a debug scene with a row of buttons for the ads orchestrator and one for each listed
 * network. The first row's buttons go through TestAds::Ask to the AdsManager instance; a network
 * row's buttons look the network up by name and call it directly. Each row leaves a label in
 * TestAds::reports, and OnUpdate rewrites its text every frame, so results appear without the
 * buttons having to pass them on. A click with no manager or no such network does nothing.
 */
#include "app/debug/AdsTestScene.h"

#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include "ads/AdNetworks.h"
#include "ads/AdapterReports.h"
#include "ads/AdsManager.h"
#include "app/shared/SharedUi.h"
#include "app/shared/UiKit.h"
#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/ControlId.h"
#include "engine/ui/Text.h"
#include "engine/ui/Theme.h"

namespace app {
namespace {

using engine::SceneObject;
using engine::TopLeft;
using PlenkoGames::AdsManager::AdNetwork;
using PlenkoGames::AdsManager::AdNetworks;
using PlenkoGames::AdsManager::AdsManager;
using PlenkoGames::AdsManager::Posision;

// The orchestrator's debug handlers, and the networks' last reports each frame.
class TestAds final : public engine::ComponentOf<TestAds> {
public:
    // An empty network name marks the orchestrator's own row, whose label only tells whether the
    // manager is there.
    struct Report {
        std::string network;
        engine::Ref<engine::Text> label;
    };
    std::vector<Report> reports;

    static void Load_Interstitial() {
        Ask([](AdsManager& a) { a.LoadInterstitial(); });
    }
    static void Show_Interstitial() {
        Ask([](AdsManager& a) { a.ShowInterstitial(); });
    }
    static void Load_Banner() {
        Ask([](AdsManager& a) { a.LoadBanner(Posision::TOP); });
    }
    static void Show_Banner() {
        Ask([](AdsManager& a) { a.ShowBanner(); });
    }
    static void HideBAnner() {
        Ask([](AdsManager& a) { a.HideBanner(); });
    }
    static void Destroy_Banner() {
        Ask([](AdsManager& a) { a.DestroyBanner(); });
    }
    static void Load_Reward() {
        Ask([](AdsManager& a) { a.LoadReward(); });
    }

    // The labels' Refs sit in a vector of plain structs, so each is passed to the visitor by hand;
    // a Ref added to Report has to be passed here too.
    void VisitRefs(engine::RefVisitor& visit) override {
        for (Report& r : reports) visit(r.label);
    }

protected:
    // Paired with the call in OnDestroy: both pass this component, so the banner screen is ended
    // for the same object it was started for.
    void OnStart() override { AdsManager::BannerScreen(true, this); }
    void OnDestroy() override { AdsManager::BannerScreen(false, this); }
    void OnUpdate() override {
        for (Report& r : reports) {
            if (!r.label) continue;
            if (r.network.empty()) {
                r.label->text = AdsManager::instance ? "" : "The ads have not started";
                continue;
            }
            const std::string last = AdapterReports::Last(r.network);
            // Being attached is tested first, so a network that can't be found shows "Not
            // attached" even if a report of it is stored.
            r.label->text = !AdNetworks::Find(r.network) ? "Not attached"
                            : last.empty()               ? "No report yet"
                                                         : "Last report: " + last;
        }
    }

private:
    static void Ask(const std::function<void(AdsManager&)>& call) {
        if (AdsManager::instance) call(*AdsManager::instance);
    }
};

struct Action {
    const char* label;
    const char* id;  // adstest.<row>.<id>
    std::function<void()> run;
};

// One row: its name, a button for each action, and the label of its last report.
engine::Text& AddRow(SceneObject& canvas, const std::string& name, const std::string& row, float y,
                     const std::vector<Action>& actions) {
    const engine::Theme& theme = engine::Theme::Current();
    Caption(canvas, name, TopLeft(24, y, 180, 64)).fontSize = theme.smallSize;
    // Buttons are 140 wide in steps of 150: the seventh starts at 200 + 6 x 150 = 1100 and ends at
    // 1240, just inside the report label's right edge at 1250. An eighth would start only there.
    float x = 200;
    for (const Action& a : actions) {
        // The id joins row and action, as in adstest.waterfall.load-banner; the object's name
        // joins the row's shown name and the label.
        engine::Button& button = engine::WithId(
            PressTextButton(name + " " + a.label, canvas, TopLeft(x, y, 140, 64), a.label),
            "adstest." + row + "." + a.id);
        button.gameObject().GetComponentInChildren<engine::Text>(true)->fontSize =
            theme.smallSize - 8;
        button.onClick.Add(a.run);
        x += 150;
    }
    // Starts 4 below the 64-high buttons and ends at y + 104, which leaves 26 before the next row,
    // 130 further down.
    engine::Text& report = Caption(canvas, "", TopLeft(200, y + 68, 1050, 36));
    report.fontSize = theme.smallSize - 4;
    return report;
}

// What a network row asks, straight to that network.
std::vector<Action> NetworkActions(const std::string& network) {
    // The handler keeps the name, not a pointer, and looks it up on each click, so a network that
    // is attached after the scene was built is reached too.
    const auto ask = [network](void (AdNetwork::*call)()) {
        return [network, call] {
            if (AdNetwork* n = AdNetworks::Find(network)) (n->*call)();
        };
    };
    return {{"Load banner", "load-banner", ask(&AdNetwork::LoadBannerTop)},
            {"Show banner", "show-banner", ask(&AdNetwork::ShowBanner)},
            {"Hide banner", "hide-banner", ask(&AdNetwork::HideBanner)},
            {"Destroy banner", "destroy-banner", ask(&AdNetwork::DestroyBanner)},
            {"Load inters.", "load-interstitial", ask(&AdNetwork::LoadInterstitial)},
            {"Show inters.", "show-interstitial", ask(&AdNetwork::ShowInterstitial)},
            {"Load reward", "load-reward", ask(&AdNetwork::LoadReward)}};
}

}  // namespace

void BuildAdsTest(engine::Scene& scene) {
    const engine::Theme& theme = engine::Theme::Current();
    engine::Camera::MakeMain(scene.CreateObject("Main Camera")).backgroundColor = theme.background;
    AddEventSystem(scene);
    SceneObject& canvas = AddScreenCanvas(scene, "Ads Test Canvas");
    engine::UiLabel(engine::UiObject("Title", canvas, TopLeft(24, 8, 1232, 56)), "Ads test",
                    theme.titleSize, theme.text, engine::TextAnchor::MiddleLeft)
        .font = theme.titleFont;

    auto& test = scene.CreateObject("Test Ads").AddComponent<TestAds>();
    float y = 100;
    test.reports.push_back(
        {"", &AddRow(canvas, "Waterfall", "waterfall", y,
                     {{"Load banner", "load-banner", TestAds::Load_Banner},
                      {"Show banner", "show-banner", TestAds::Show_Banner},
                      {"Hide banner", "hide-banner", TestAds::HideBAnner},
                      {"Destroy banner", "destroy-banner", TestAds::Destroy_Banner},
                      {"Load inters.", "load-interstitial", TestAds::Load_Interstitial},
                      {"Show inters.", "show-interstitial", TestAds::Show_Interstitial},
                      {"Load reward", "load-reward", TestAds::Load_Reward}})});
    for (const AdNetworks::Entry& network : AdNetworks::All()) {
        y += 130;
        std::string row = network.name;  // its ids' part: the name in lower case
        // tolower is undefined for negative values other than EOF, so a char, which may be signed,
        // goes through unsigned char first.
        for (char& c : row) c = char(std::tolower(static_cast<unsigned char>(c)));
        test.reports.push_back(
            {network.name, &AddRow(canvas, network.title, row, y, NetworkActions(network.name))});
    }
    AddToastLayer(scene);
}

}  // namespace app
