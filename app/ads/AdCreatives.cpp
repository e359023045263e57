/*
 * Draws the test banners and full-screen ads on overlay canvases of their own. Install() registers
 * one shared object as the creative display. Banner calls find their record by id through Entry(),
 * and ShowBanner() also notes the height its edge gives up, which BannerStrips() turns into pixels
 * for the screens' layouts. A full-screen ad exists one at a time; its CloseCountdown reveals the
 * close button, whose tap only reports to the caller, and RemoveFullScreen() takes the ad down.
 */
#include "app/ads/AdCreatives.h"

#include <algorithm>
#include <cmath>

#include "app/shared/OverlayCanvas.h"
#include "app/shared/UiKit.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ControlId.h"
#include "engine/ui/Icons.h"
#include "engine/ui/Theme.h"

namespace app {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::Theme;

constexpr int kCreativeOrder = 150;  // over screens and toasts, under the consent form

// Counts down in real time, then swaps its label for the close button.
class CloseCountdown final : public engine::ComponentOf<CloseCountdown> {
public:
    // Seconds left. It is set after the component is added and may run below zero, which still
    // counts as done.
    float remaining = 0;
    std::string prefix;
    engine::Ref<engine::Text> label;
    engine::Ref<SceneObject> closeButton;

    void VisitRefs(engine::RefVisitor& v) override {
        v(label);
        v(closeButton);
    }

protected:
    // Shows the full count at once rather than an empty label until the first update.
    void OnStart() override { Show(); }
    void OnUpdate() override {
        // Unscaled, so the count goes on while the game's time is slowed or stopped.
        remaining -= engine::Time::unscaledDeltaTime();
        Show();
    }

private:
    void Show() {
        const bool done = remaining <= 0;
        if (closeButton) closeButton->SetActive(done);
        // Rounded up, so 4.2 seconds left reads "5" and the last fraction reads "1"; "0" is never
        // shown, as the label empties at that moment.
        if (label) label->text = done ? "" : prefix + std::to_string(int(std::ceil(remaining)));
    }
};

// 728 x 90 on wide windows, else 320 x 50, as the networks' banner sizes.
engine::Vector2 BannerSize() {
    // Window pixels, unlike the sizes returned, which are canvas units. Without an engine the
    // small size is used.
    const bool wide =
        engine::Engine::HasCurrent() && engine::Engine::Current().windowWidth() >= 1200;
    return wide ? engine::Vector2{728, 90} : engine::Vector2{320, 50};
}

}  // namespace

// The object is a function static, so installed_ stays valid until the program ends. Installing
// again reuses it and clears only the reserved heights: banners still recorded stay.
void AdCreatives::Install() {
    static AdCreatives creatives;
    creatives.reserved_[0] = creatives.reserved_[1] = 0;  // a new run
    installed_ = &creatives;
    ads::CreativeDisplay::Install(&creatives);
}

AdCreatives::Strips AdCreatives::BannerStrips() {
    Strips strips;
    if (!installed_) return strips;
    const float* tallest = installed_->reserved_;
    // Returns before Layer(), so merely asking for the strips doesn't create a banner canvas.
    if (tallest[0] == 0 && tallest[1] == 0) return strips;
    // The heights are kept in canvas units and scaled at each call, so they follow a resized
    // window: 50 units at a scale of 0.8 are 40 pixels.
    const float scale = installed_->Layer(installed_->bannerLayer_, "Ad Banners", kBannerOrder)
                            .GetComponent<engine::Canvas>()
                            ->scaleFactor();
    strips.bottom = tallest[0] * scale;
    strips.top = tallest[1] * scale;
    return strips;
}

// Edge and size are settled when an id is first seen. A later call with another `top`, or after
// the window has crossed the wide limit, gets the old values until RemoveBanner() drops the entry.
AdCreatives::Banner& AdCreatives::Entry(int id, bool top) {
    auto [it, added] = banners_.try_emplace(id);
    if (added) {
        it->second.top = top;
        it->second.size = BannerSize();
    }
    return it->second;
}

// Creates the canvas on first use and stores it in the caller's ref, so an emptied ref gets a new
// canvas at the next call.
SceneObject& AdCreatives::Layer(engine::Ref<SceneObject>& layer, const char* name, int order) {
    if (!layer) {
        layer = &OverlayCanvas(name, order);
        // As the screens' controls scale: a banner keeps its size beside them
        // on every window shape rather than growing with the width alone.
        layer->GetComponent<engine::CanvasScaler>()->scaling = FitInside({1280, 720}, {720, 1280});
    }
    return *layer;
}

void AdCreatives::RequestBanner(int id, bool top) {
    Entry(id, top);
}

void AdCreatives::ShowBanner(int id, const std::string& network, bool top) {
    Banner& banner = Entry(id, top);
    // From the first banner that shows, its strip stays kept for the run:
    // the screens move once, not with every request, failure or hiding.
    reserved_[banner.top] = banner.size.y;
    // An id that already has a strip gets it back as it was, with the network title from its first
    // showing.
    if (banner.strip) {
        banner.strip->SetActive(true);
        return;
    }
    const Theme& theme = Theme::Current();
    const bool wide = banner.size.x > 320;
    // The middle of the window's top or bottom edge.
    const engine::Vector2 edge{0.5f, banner.top ? 1.0f : 0.0f};
    SceneObject& strip = engine::WithId(
        engine::UiObject("Banner " + network, Layer(bannerLayer_, "Ad Banners", kBannerOrder),
                         engine::At(edge, {0, 0}, banner.size)),
        "ad.banner");
    engine::AddShape(strip, {1, 1, 1, 1});
    SceneObject& frame = engine::UiFill("Frame", strip, 3);
    // The frame takes no taps, so they reach the strip beneath it, which carries the control id.
    // Its inset of 3 leaves the strip's white as a border.
    engine::AddShape(frame, theme.accent).raycastTarget = false;
    SceneObject& label = engine::UiFill("Label", frame);
    engine::UiLabel(label, "Test Ad  ·  " + network, wide ? theme.bodySize : theme.smallSize - 4,
                    theme.text);
    banner.strip = &strip;
}

// Acts only on a strip that exists. Hiding a banner before it is shown isn't remembered, and
// ShowBanner() will still show it.
void AdCreatives::SetBannerVisible(int id, bool visible) {
    auto it = banners_.find(id);
    if (it == banners_.end()) return;
    if (it->second.strip) it->second.strip->SetActive(visible);
}

// reserved_ is left alone, so the screens don't move when a banner goes.
void AdCreatives::RemoveBanner(int id) {
    auto it = banners_.find(id);
    if (it == banners_.end()) return;
    if (it->second.strip) engine::Engine::Destroy(it->second.strip.get());
    banners_.erase(it);
}

void AdCreatives::ShowFullScreen(const std::string& network, bool rewarded, float closeAfterSeconds,
                                 std::function<void()> userClosed) {
    // A second ad replaces the first, whose userClosed isn't called.
    RemoveFullScreen();
    const Theme& theme = Theme::Current();
    SceneObject& screen = engine::UiFill("Full-screen Test Ad",
                                         Layer(fullScreenLayer_, "Ad Creatives", kCreativeOrder));
    engine::AddShape(screen, {0.10f, 0.08f, 0.18f, 0.94f});  // takes every tap
    SceneObject& card =
        engine::UiObject("Creative", screen, engine::At({0.5f, 0.5f}, {0, 0}, {760, 440}));
    AddCard(card, rewarded ? theme.secondary : theme.primary);
    engine::Text& title =
        engine::UiLabel(engine::UiObject("Title", card, engine::At({0.5f, 1}, {0, -70}, {700, 90})),
                        "Test Ad", theme.titleSize, theme.textOnPrimary);
    title.font = theme.titleFont;
    engine::UiLabel(engine::UiObject("Kind", card, engine::At({0.5f, 0.5f}, {0, 10}, {700, 60})),
                    network + (rewarded ? " rewarded ad" : " interstitial"), theme.bodySize,
                    theme.textOnPrimary);
    engine::Text& countdown = engine::UiLabel(
        engine::UiObject("Countdown", card, engine::At({0.5f, 0}, {0, 70}, {700, 60})), "",
        theme.bodySize, theme.textOnPrimary);

    engine::Button& close = PressIconButton(
        "Close Ad", screen, engine::At({1, 1}, {-20, -20}, {88, 88}), engine::icon::Close);
    engine::WithId(close, "ad.close");
    // Leaves the ad up: whoever asked for it gets the call and ends it with RemoveFullScreen().
    close.onClick.Add([userClosed] {
        if (userClosed) userClosed();
    });
    auto& timer = screen.AddComponent<CloseCountdown>();
    timer.remaining = closeAfterSeconds;
    timer.prefix = rewarded ? "Your reward in " : "Close in ";
    timer.label = &countdown;
    timer.closeButton = &close.gameObject();
    // Hidden from the start if there is a wait, so it can't be tapped before the timer's first
    // Show().
    close.gameObject().SetActive(closeAfterSeconds <= 0);
    fullScreen_ = &screen;
}

void AdCreatives::RemoveFullScreen() {
    if (fullScreen_) engine::Engine::Destroy(fullScreen_.get());
    // Emptied at once, so a repeated call does nothing.
    fullScreen_.Reset();
}

}  // namespace app
