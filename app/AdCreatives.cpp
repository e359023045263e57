/*
 * Draws the test ads for the networks: banner strips and one full-screen card, all on a single
 * overlay canvas. Install registers the presenter through which the networks reach it. Banners are
 * kept by id so they can be hidden, shown again and removed one by one. The close button of a
 * full-screen ad just calls back; the screen stays until RemoveFullScreen or the next
 * ShowFullScreen.
 */
#include "app/AdCreatives.h"

#include <cmath>

#include "app/OverlayCanvas.h"
#include "app/UiKit.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Icons.h"
#include "engine/ui/Theme.h"

namespace app {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::Theme;

constexpr int kCreativeOrder = 150;  // over screens and toasts, under the consent form

// An unknown network gives an empty title rather than null, because callers build a std::string
// from the result.
const char* NetworkTitle(const std::string& network) {
    if (network == "ADMOB") return "AdMob";
    if (network == "APPLOVIN") return "AppLovin MAX";
    if (network == "UNITY") return "Unity Ads";
    return "";
}

// Counts down in real time, then swaps its label for the close button.
class CloseCountdown final : public engine::ComponentOf<CloseCountdown> {
public:
    // Seconds left; it may run below zero, which counts as done.
    float remaining = 0;
    std::string prefix;
    engine::Ref<engine::Text> label;
    engine::Ref<SceneObject> closeButton;

    void VisitRefs(engine::RefVisitor& v) override {
        v(label);
        v(closeButton);
    }

protected:
    void OnStart() override { Show(); }
    void OnUpdate() override {
        remaining -= engine::Time::unscaledDeltaTime();
        Show();
    }

private:
    void Show() {
        const bool done = remaining <= 0;
        if (closeButton) closeButton->SetActive(done);
        // Rounded up, so 4.2 seconds read as 5 and 0.3 as 1; a zero is never shown.
        if (label) label->text = done ? "" : prefix + std::to_string(int(std::ceil(remaining)));
    }
};

}  // namespace

// The static object lasts until the process ends, so the registered pointer stays valid, and a
// second call registers the same one.
void AdCreatives::Install() {
    static AdCreatives creatives;
    adnetworks::CreativePresenter::current = &creatives;
}

SceneObject& AdCreatives::Layer() {
    if (!layer_) layer_ = &OverlayCanvas("Ad Creatives", kCreativeOrder);
    return *layer_;
}

// A known id whose strip still exists is just made visible again, keeping its old edge and size.
// If the strip is gone, a new one is built and takes over the entry.
void AdCreatives::ShowBanner(int id, const std::string& network, bool top) {
    if (auto it = banners_.find(id); it != banners_.end() && it->second) {
        it->second->SetActive(true);
        return;
    }
    const Theme& theme = Theme::Current();
    // A window 1200 wide gets the 728 by 90 strip, one of 1199 the 320 by 50 strip; without a
    // running engine the small one is used.
    const bool wide =
        engine::Engine::HasCurrent() && engine::Engine::Current().windowWidth() >= 1200;
    const engine::Vector2 size = wide ? engine::Vector2{728, 90} : engine::Vector2{320, 50};
    const engine::Vector2 edge{0.5f, top ? 1.0f : 0.0f};
    SceneObject& strip =
        engine::UiObject("Banner " + network, Layer(), engine::At(edge, {0, 0}, size));
    engine::AddShape(strip, {1, 1, 1, 1});
    SceneObject& frame = engine::UiFill("Frame", strip, 3);
    engine::AddShape(frame, theme.accent).raycastTarget = false;
    SceneObject& label = engine::UiFill("Label", frame);
    engine::UiLabel(label, std::string("Test Ad  ·  ") + NetworkTitle(network),
                    wide ? theme.bodySize : theme.smallSize - 4, theme.text);
    banners_[id] = &strip;
}

void AdCreatives::SetBannerVisible(int id, bool visible) {
    if (auto it = banners_.find(id); it != banners_.end() && it->second)
        it->second->SetActive(visible);
}

// The entry goes even when its strip has already been destroyed.
void AdCreatives::RemoveBanner(int id) {
    auto it = banners_.find(id);
    if (it == banners_.end()) return;
    if (it->second) engine::Engine::Destroy(it->second.get());
    banners_.erase(it);
}

void AdCreatives::ShowFullScreen(const std::string& network, adnetworks::Format format,
                                 float closeAfterSeconds, std::function<void()> userClosed) {
    // Removes an earlier ad first, so at most one full-screen ad is up.
    RemoveFullScreen();
    const Theme& theme = Theme::Current();
    const bool rewarded = format == adnetworks::Format::Rewarded;
    SceneObject& screen = engine::UiFill("Full-screen Test Ad", Layer());
    engine::AddShape(screen, {0.10f, 0.08f, 0.18f, 0.94f});  // takes every tap
    SceneObject& card =
        engine::UiObject("Creative", screen, engine::At({0.5f, 0.5f}, {0, 0}, {760, 440}));
    AddCard(card, rewarded ? theme.secondary : theme.primary);
    engine::Text& title =
        engine::UiLabel(engine::UiObject("Title", card, engine::At({0.5f, 1}, {0, -70}, {700, 90})),
                        "Test Ad", theme.titleSize, theme.textOnPrimary);
    title.font = theme.titleFont;
    engine::UiLabel(
        engine::UiObject("Kind", card, engine::At({0.5f, 0.5f}, {0, 10}, {700, 60})),
        std::string(NetworkTitle(network)) + (rewarded ? " rewarded ad" : " interstitial"),
        theme.bodySize, theme.textOnPrimary);
    engine::Text& countdown = engine::UiLabel(
        engine::UiObject("Countdown", card, engine::At({0.5f, 0}, {0, 70}, {700, 60})), "",
        theme.bodySize, theme.textOnPrimary);

    engine::Button& close = PressIconButton(
        "Close Ad", screen, engine::At({1, 1}, {-20, -20}, {88, 88}), engine::icon::Close);
    // The callback is captured by value because the button outlives this call.
    close.onClick.Add([userClosed] {
        if (userClosed) userClosed();
    });
    auto& timer = screen.AddComponent<CloseCountdown>();
    timer.remaining = closeAfterSeconds;
    timer.prefix = rewarded ? "Your reward in " : "Close in ";
    timer.label = &countdown;
    timer.closeButton = &close.gameObject();
    // Set here as well as in the timer, so the button is not visible before the timer's first
    // update. With a delay of zero or less the ad can be closed at once.
    close.gameObject().SetActive(closeAfterSeconds <= 0);
    fullScreen_ = &screen;
}

void AdCreatives::RemoveFullScreen() {
    if (fullScreen_) engine::Engine::Destroy(fullScreen_.get());
    fullScreen_.Reset();
}

}  // namespace app
