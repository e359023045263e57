/*
 * Fills a promotion panel, freezes game time and counts down before the close button appears.
 * ShowAds sets the content, OnUpdate runs the count and hands over to EndTime, and both ways of
 * closing meet in OnCloseButton, which resumes time and tells the listener.
 */
#include "ads/AdsPromotePanel.h"

#include <cmath>

#include "ads/LinkOpener.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void AdsPromotePanel::VisitRefs(engine::RefVisitor& v) {
    v(AdIcon);
    v(AdBanner);
    v(textTitle);
    v(InstallButton);
    v(buttonClose);
    v(countTime);
    v(textTime);
    v(buttonAdImage);
}

void AdsPromotePanel::OnCreate() {
    if (AdIcon) buttonAdImage = AdIcon->gameObject().GetComponent<engine::Button>();
}

void AdsPromotePanel::ShowAds(engine::TextureHandle adsIcon, engine::TextureHandle adsBanner,
                              const std::string& title, const std::string& url) {
    if (AdIcon) AdIcon->texture = std::move(adsIcon);
    if (AdBanner) AdBanner->texture = std::move(adsBanner);
    if (textTitle) textTitle->text = title;
    Url = url;
    engine::Time::SetTimeScale(0);
}

void AdsPromotePanel::OnStart() {
    engine::Ref<AdsPromotePanel> self = this;
    if (buttonClose) {
        buttonClose->onClick.Add([self] {
            if (self) self->OnCloseButton();
        });
    }
    // The install button and the icon, when its object carries a button, both open the address.
    for (const engine::Ref<engine::Button>& button : {InstallButton, buttonAdImage}) {
        if (!button) continue;
        button->onClick.Add([self] {
            if (self) self->LinkUrl();
        });
    }
    if (buttonClose) buttonClose->gameObject().SetActive(false);
    if (countTime) countTime->SetActive(true);
}

void AdsPromotePanel::OnUpdate() {
    // Unscaled time, because ShowAds set the time scale to 0. Starting at 6 and stopping at 1, the
    // count lasts about five seconds; 5.98 shows as 5.
    if (time > 1) {
        time -= engine::Time::unscaledDeltaTime();
        if (textTime) textTime->text = std::to_string(int(std::floor(std::fmod(time, 60.0f))));
    } else {
        EndTime();
    }
}

void AdsPromotePanel::EndTime() {
    if (buttonClose) buttonClose->gameObject().SetActive(true);
    if (countTime) countTime->SetActive(false);
}

void AdsPromotePanel::OnCloseButton() {
    if (closed_) return;
    // Set first, since OnDisable calls this method too and a second pass would report the close
    // twice.
    closed_ = true;
    engine::Time::SetTimeScale(1);
    if (OnCloseAds) OnCloseAds();
    engine::Engine::Destroy(&gameObject());
}

void AdsPromotePanel::OnDisable() {
    OnCloseButton();
}

void AdsPromotePanel::OnDestroy() {
    OnCloseAds = nullptr;
}

void AdsPromotePanel::LinkUrl() {
    LinkOpener::Open(Url);
}
