/*
 * Holds the ad configuration and steers start-up. In Json mode OnStart adds a JsonServer; the
 * document then reaches OnLoadDataJson, and EndLoadingJson marks loading as over. OnEnd attaches
 * the ad parts through the seams, called from here when consent allows or later by the consent
 * flow. In the other mode the ads manager is attached at once and works from the built-in values.
 */
#include "ads/AdsSettings.h"

#include "ads/CanvasLoading.h"
#include "ads/JsonServer.h"
#include "engine/core/Engine.h"

void AdsSettings::VisitRefs(engine::RefVisitor& v) {
    v(canvasLoadingTemplate);
    v(adsPromoteTemplate);
}

std::shared_ptr<engine::HttpClient> AdsSettings::Http() {
    if (!http_) http_ = std::make_shared<engine::HttpClient>();
    return http_;
}

void AdsSettings::OnCreate() {
    // The first root wins: a later one destroys its own object and returns before touching
    // instance.
    if (instance && instance.get() != this) {
        engine::Engine::Destroy(&gameObject());
        return;
    }
    instance = this;
    if (!gameObject().parent()) engine::Engine::DontDestroyOnLoad(gameObject());
}

void AdsSettings::OnStart() {
    if (ModeAds == Mode::Json) {
        if (!JsonServer::adUnitsLoaded) gameObject().AddComponent<JsonServer>();
    } else if (seams.attachAdsManager) {
        seams.attachAdsManager(gameObject());
    }
    if (JsonServer::adUnitsLoaded && CanvasLoading::instance)
        CanvasLoading::instance->DestroySelf();
    if (screenNeverSleep && seams.keepScreenOn) seams.keepScreenOn();
}

void AdsSettings::StartLoadingJson() {
    if (canvasLoadingTemplate && !CanvasLoading::instance)
        engine::Engine::Instantiate(*canvasLoadingTemplate);
}

// Three rules apply to the document's values: a pause or skip setting it leaves out keeps the
// current value, an empty id keeps the current id, and the unit choices and promotions are taken
// over even when empty.
void AdsSettings::OnLoadDataJson(const ::Units& units) {
    if (ModeAds != Mode::Json) return;
    const auto& ads = units.Settings.Ads;
    testAds = ads.TestAds;
    // A pause the document does not name keeps its built-in value.
    settings.useTimeBanner = ads.UseTime.Banner.value_or(settings.useTimeBanner);
    settings.useTimeInterstitial = ads.UseTime.Interstitial.value_or(settings.useTimeInterstitial);
    settings.useTimeReward = ads.UseTime.Reward.value_or(settings.useTimeReward);
    settings.timeBanner = ads.SetTime.Banner.value_or(settings.timeBanner);
    // Only absence keeps the old value: with 3 minutes built in, a missing entry leaves 3, while
    // an explicit 0 becomes 0.
    settings.timeInterstitial = ads.SetTime.Interstitial.value_or(settings.timeInterstitial);
    settings.timeReward = ads.SetTime.Reward.value_or(settings.timeReward);
    settings.skipFirstInterstitial =
        ads.SkipFirst.Interstitial.value_or(settings.skipFirstInterstitial);

    auto replace = [](std::string& field, const std::string& value) {
        if (!value.empty()) field = value;
    };
    const auto& ids = units.AdsManager;
    replace(Admob.bannerId, ids.Admob.BannerId);
    replace(Admob.interstitialId, ids.Admob.InterstitialId);
    replace(Admob.rewardId, ids.Admob.RewardId);
    replace(Applovin.sdkKey, ids.Applovin.SdkKey);
    replace(Applovin.bannerId, ids.Applovin.BannerId);
    replace(Applovin.interstitialId, ids.Applovin.InterstitialId);
    replace(Applovin.rewardId, ids.Applovin.RewardId);
    replace(UnityAds.GameId, ids.UnityAds.GameId);
    replace(UnityAds.bannerId, ids.UnityAds.BannerId);
    replace(UnityAds.interstitialId, ids.UnityAds.InterstitialId);
    replace(UnityAds.rewardId, ids.UnityAds.RewardId);

    ServerUnit::NoAdsMode.Set(ads.NoAdsMode);

    Units.BannerFirst = ads.Banner.First;
    Units.BannerBackup1 = ads.Banner.Backup1;
    Units.BannerBackup2 = ads.Banner.Backup2;
    Units.InterstitialFirst = ads.Interstitial.First;
    Units.InterstitialBackup1 = ads.Interstitial.Backup1;
    Units.InterstitialBackup2 = ads.Interstitial.Backup2;
    Units.RewardFirst = ads.Reward.First;
    Units.RewardBackup1 = ads.Reward.Backup1;
    Units.RewardBackup2 = ads.Reward.Backup2;
    const auto& hpk = units.Settings.HpkAdmob;
    Units.HPK1 = hpk.HPK1;
    Units.HPK2 = hpk.HPK2;
    Units.HPK3 = hpk.HPK3;
    Units.HPK4 = hpk.HPK4;
    Units.HPK5 = hpk.HPK5;

    const auto& cross = units.Settings.CrossPromote;
    Crosspromoteads::Title.Set(cross.Title);
    Crosspromoteads::Message.Set(cross.Message);
    Crosspromote.Icon = cross.Icon;
    Crosspromote.Banner = cross.Banner;
    Crosspromoteads::Url.Set(cross.Url);
    Crosspromoteads::Time.Set(cross.Time);

    const auto& promote = units.Settings.AdsPromote;
    // The promotion manager compares Version with its stored one when it starts, so all this must
    // be filled in before OnEnd attaches that manager.
    Adspromote::UsePromote.Set(promote.UsePromote);
    AdsPromote.Time = promote.Time;
    AdsPromote.Version = promote.Version;
    AdsPromote.units = promote.Ads;
}

void AdsSettings::EndLoadingJson() {
    if (seams.crossPromoteEndLoadJson) seams.crossPromoteEndLoadJson();
    checkEndLoading = true;
    // Having no consent flow counts as consent. While consent is still open the spinner stays and
    // the flow has to call OnEnd itself; if it ended without ads, only the spinner goes.
    if (!seams.consentAllowsAds || seams.consentAllowsAds()) {
        OnEnd();
    } else if (seams.consentEndedWithoutAds && seams.consentEndedWithoutAds() &&
               CanvasLoading::instance) {
        CanvasLoading::instance->DestroySelf();
    }
}

void AdsSettings::OnEnd() {
    // The consent flow may finish before the document does; its call then does nothing, and
    // EndLoadingJson comes here later. Consent is not tested here, so the caller must have done
    // that.
    if (!checkEndLoading) return;
    if (CanvasLoading::instance) CanvasLoading::instance->DestroySelf();
    if (seams.attachAdsManager) seams.attachAdsManager(gameObject());
    if (seams.attachPromoteManager) seams.attachPromoteManager(gameObject());
    if (!OnEndLoading.Empty()) OnEndLoading.Invoke();
}

void AdsSettings::InitializeAds() {
    ++initializeValue;
    // Reports count even without a listener. The third one calls it, and so does a later one; a
    // listener set after the third hears nothing until another report.
    if (initializeValue >= 3 && OnInitializeAds) OnInitializeAds();
}
