/*
 * Fills a pop-up and a corner button from the stored promotion values and decides when the pop-up
 * may appear. Load is the centre: it runs at start if the settings are ready, when the document
 * has loaded, and again after pictures were downloaded. Each run restarts the delay that leads to
 * Show, which checks the pause, the install flag and the pictures. OnUpdate drives downloads and
 * decoding, so neither moves on without frames.
 */
#include "ads/CrossPromote.h"

#include "ads/AdsSettings.h"
#include "ads/DownloadedImage.h"
#include "ads/LinkOpener.h"
#include "ads/OutsideLimits.h"
#include "ads/PromotionPictures.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "timers/TimeManager.h"

using PlenkoGames::TimeManager::TimeManager;

void CrossPromote::VisitRefs(engine::RefVisitor& v) {
    v(panel);
    v(iconButton);
    v(iconBUttonObjt);
    v(icon);
    v(banner);
    v(textTitle);
    v(textMessage);
}

void CrossPromote::OnCreate() {
    instance = this;
}

void CrossPromote::OnStart() {
    if (iconBUttonObjt) iconBUttonObjt->SetActive(false);
    // If the settings are still loading, nothing is filled in yet; OnEndLoadJson does it later.
    if (AdsSettings::instance && AdsSettings::instance->checkEndLoading) Load();
}

void CrossPromote::OnUpdate() {
    if (client_) client_->Poll();
    PromotionPictures::Poll();
    // The corner button once both pictures are there (a broken one never shows it).
    if (showIconWhenReady_ && PromotionPictures::Ready(iconImage_) &&
        PromotionPictures::Ready(bannerImage_)) {
        showIconWhenReady_ = false;
        if (iconBUttonObjt) iconBUttonObjt->SetActive(true);
    }
}

void CrossPromote::OnDestroy() {
    // Another object may have taken over the static instance, and that one must stay registered.
    if (instance.get() == this) instance.Reset();
}

void CrossPromote::OnEndLoadJson() {
    // One missing picture fetches both again. Load does not wait for them: it uses what is stored
    // now, and GetImage calls it once more afterwards.
    if (!ServerImage::Icon.IsStored() || !ServerImage::Banner.IsStored()) GetTexImage();
    Load();
}

void CrossPromote::GetTexImage() {
    AdsSettings* root = AdsSettings::instance.get();
    if (root && !root->Crosspromote.Icon.empty() && !root->Crosspromote.Banner.empty())
        StartRoutine(GetImage());
}

// Fetches the icon, then the banner; a failed icon does not stop the banner. Addresses and options
// are copied before the first wait, so the routine does not need the settings object while
// suspended, and client_ keeps the HTTP client alive for it.
engine::Routine CrossPromote::GetImage() {
    AdsSettings* root = AdsSettings::instance.get();
    if (!root) co_return;
    if (!client_) client_ = root->Http();
    const engine::HttpOptions options = root->imageRequest;
    const std::string iconUrl = root->Crosspromote.Icon, bannerUrl = root->Crosspromote.Banner;
    co_await FetchStoredPicture(*client_, iconUrl, options, ServerImage::Icon,
                                "<color=red> Icon Failed Laoding </color>",
                                "<color=green> Loaded Icon Image </color>");
    co_await FetchStoredPicture(*client_, bannerUrl, options, ServerImage::Banner,
                                "<color=red> Banner Failed Laoding </color>",
                                "<color=green> Loaded Banner Image </color>");
    if (ServerImage::Icon.IsStored() || ServerImage::Banner.IsStored()) Load();
}

// A newer version makes the promotion eligible again: with 2 stored and 3 announced, 3 is stored
// and the install flag is cleared. An equal or lower number changes nothing.
void CrossPromote::VersionCheck() {
    const int server = AdsSettings::Crosspromoteads::Version.Get();
    if (Version.Get() < server) {
        Version.Set(server);
        InstallClick.Set(false);
    }
}

void CrossPromote::Load() {
    VersionCheck();
    if (textTitle)
        textTitle->text = CappedCaption(AdsSettings::Crosspromoteads::Title.Get(),
                                        "The stored cross-promotion title");
    const std::string message = CappedCaption(AdsSettings::Crosspromoteads::Message.Get(),
                                              "The stored cross-promotion message");
    // An empty message leaves the text already on the label.
    if (!message.empty()) {
        if (textMessage) textMessage->text = message;
        engine::Log::Info("Message");
    }
    LinkUrl = CappedAddress(AdsSettings::Crosspromoteads::Url.Get(),
                            "The stored cross-promotion address");
    timeWait = AdsSettings::Crosspromoteads::Time.Get();
    // One texture each, decoded off the main thread, shared by the pop-up and the corner button.
    iconImage_ = PromotionPictures::Get(ServerImage::Icon);
    bannerImage_ = PromotionPictures::Get(ServerImage::Banner);
    PromotionPictures::Decode(iconImage_);
    PromotionPictures::Decode(bannerImage_);
    if (icon) icon->texture = iconImage_;
    if (banner) banner->texture = bannerImage_;
    if (iconButton) iconButton->texture = iconImage_;
    showIconWhenReady_ = iconImage_ && bannerImage_ && iconBUttonObjt;
    if (TimeManager* timers = TimeManager::instance.get())
        timers->AddTimeWithDate(nameTime, float(timeWait));
    StartShow();
}

void CrossPromote::StartShow() {
    // Load can run several times in a row; cancelling first leaves one pending Show, counted from
    // the latest call.
    CancelInvoke();
    Invoke([this] { Show(); }, float(timeShow));
}

bool CrossPromote::PauseRunning() const {
    TimeManager* timers = TimeManager::instance.get();
    return timers && timers->CheckTimeWithDate(nameTime);
}

void CrossPromote::Show() {
    const bool pictures = icon && icon->texture && banner && banner->texture;
    if (!panel || PauseRunning() || InstallClick.Get() || !pictures) return;
    if (!PromotionPictures::Ready(icon->texture) || !PromotionPictures::Ready(banner->texture)) {
        // Still decoding: a little later. A picture that did not decode shows nothing.
        if (PromotionPictures::Decoding(icon->texture) ||
            PromotionPictures::Decoding(banner->texture))
            Invoke([this] { Show(); }, kDecodeRetrySeconds);
        return;
    }
    if (showPanel)
        showPanel(*panel);
    else
        panel->SetActive(true);
}

void CrossPromote::InstallButton() {
    if (LinkUrl.empty()) {
        engine::Log::Info("No URL!");
        return;
    }
    // From here on Show returns early, until VersionCheck sees a higher version.
    InstallClick.Set(true);
    LinkOpener::Open(LinkUrl);
}

void CrossPromote::Xbutton() {
    // Closing starts the pause between two showings; pressing again while it runs does not start
    // it anew.
    if (TimeManager* timers = TimeManager::instance.get())
        if (!timers->CheckTimeWithDate(nameTime)) timers->StartTimeWithDate(nameTime);
}
