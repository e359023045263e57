/*
 * Runs AdMob banners, interstitials and rewarded ads and passes their outcomes to reports_. Each
 * format keeps one current ad; its callbacks hold the ad or request they belong to and compare it
 * with the current one, so a late answer can't disturb a newer ad. A rewarded ad is shown as soon
 * as it loads, while an interstitial waits for ShowInterstitial. Full-screen shows start a watch
 * in reports_, and OnUpdate runs the usual closing steps if AdMob's own report does not come.
 */
#include "ads/networks/admob/AdmobAds.h"

#include "ads/AdsSettings.h"

namespace PlenkoGames::Admob {

void AdmobAds::OnCreate() {
    instance = this;
    if (AdsSettings* root = AdsSettings::instance.get()) {
        // One switch swaps the three ids together, so test and live units are not mixed.
        const bool test = root->testAds;
        _Banner = test ? idBannerTest : root->Admob.bannerId;
        _Inters = test ? idIntersTest : root->Admob.interstitialId;
        _Reward = test ? idRewardTest : root->Admob.rewardId;
    }
    // A children's app: every request child-directed, under the age of
    // consent, non-personalised and rated G at most.
    sdk_->SetRequestConfiguration(adnetworks::RequestFlags{});
    // Follows the request configuration, so the flags are in place before the SDK starts.
    sdk_->Initialize(guard_.Wrap(reports_.Initialized("Initialize ADMOB")));
}

void AdmobAds::OnDestroy() {
    DestroyBanner();
    DestroyInterstitial();
    DestroyReward();
    if (instance.get() == this) instance.Reset();
}

// HPK1 decides for all five: if it is empty the request goes back unchanged, otherwise the five
// are added as keywords in order.
adnetworks::AdmobRequest AdmobAds::AddHPK(adnetworks::AdmobRequest request) const {
    AdsSettings* root = AdsSettings::instance.get();
    if (!root || root->Units.HPK1.empty()) return request;
    const auto& u = root->Units;
    for (const std::string* k : {&u.HPK1, &u.HPK2, &u.HPK3, &u.HPK4, &u.HPK5})
        request.keywords.push_back(*k);
    return request;
}

// --- banner -------------------------------------------------------------------

void AdmobAds::LoadBanner(bool top) {
    // The old view is removed directly, not through DestroyBanner, so replacing a banner is not
    // reported as a destroyed one.
    if (bannerView) sdk_->network().DestroyBanner(bannerView);
    bannerView = sdk_->CreateBannerView(_Banner, top);
    // The callbacks keep this copy. If view A is loading when a second call creates B, A's late
    // success finds bannerView equal to B and is ignored.
    auto view = bannerView;
    sdk_->LoadBanner(view, AddHPK({}), guard_.Wrap([this, view] {
        if (bannerView == view) reports_.BannerLoaded(*this);
    }),
                     guard_.Wrap([this, view](adnetworks::AdmobError) {
                         // An older load's failure must leave a newer view alone. The view is
                         // dropped before BackupBanner, so if the backup is this network again,
                         // LoadBanner finds no dead view to destroy.
                         if (bannerView == view) {
                             sdk_->network().DestroyBanner(bannerView);
                             bannerView.reset();
                         }
                         reports_.BackupBanner();
                     }));
}

void AdmobAds::ShowBanner() {
    if (!bannerView || cekShowBanner) return;
    sdk_->network().SetBannerVisible(bannerView, true);
    cekShowBanner = true;
}

// The view and its ad are kept, and the cleared flag lets ShowBanner make it visible again without
// a load.
void AdmobAds::HideBanner() {
    if (!bannerView) return;
    sdk_->network().SetBannerVisible(bannerView, false);
    cekShowBanner = false;
}

void AdmobAds::DestroyBanner() {
    // A second call finds no view and reports nothing.
    if (!bannerView) return;
    sdk_->network().DestroyBanner(bannerView);
    bannerView.reset();
    reports_.BannerDestroyed();
}

// --- interstitial -------------------------------------------------------------

void AdmobAds::LoadInterstitial() {
    DestroyInterstitial();
    sdk_->Load(adnetworks::Format::Interstitial, _Inters, AddHPK({}),
               guard_.Wrap([this](std::shared_ptr<adnetworks::FullScreenAd> ad,
                                  std::optional<adnetworks::AdmobError> error) {
                   // An ad that arrives together with an error counts as a failure, in the kept ad
                   // and in the report below.
                   if (ad && !error)
                       interstitial = ad;
                   else
                       DestroyInterstitial();
                   reports_.InterstitialLoaded(ad && !error);
               }));
}

void AdmobAds::ShowInterstitial() {
    // An ad that can't be shown now is reported at once and stays loaded for a later try.
    if (!interstitial ||
        sdk_->network().CheckShow(interstitial) != adnetworks::StandInNetwork::ShowCheck::Ok) {
        reports_.InterstitialShowFailed();
        return;
    }
    auto ad = interstitial;
    adnetworks::AdmobFullScreenCallbacks cb;
    cb.onAdDismissedFullScreenContent = guard_.Wrap([this, ad] { InterstitialClosed(ad); });
    cb.onAdFailedToShowFullScreenContent = guard_.Wrap([this, ad](adnetworks::AdmobError) {
        reports_.interstitial.Cancel();
        if (interstitial == ad) DestroyInterstitial();
    });
    sdk_->Show(ad, cb);
    // Kept for OnUpdate: by the time the watch runs out, interstitial may already be the next ad.
    shownInters_ = ad;
    // Show may fail at once and cancel the watch from its callback. Beginning without this test
    // would then leave a watch running for an ad that is not up.
    if (sdk_->network().IsShowing()) reports_.interstitial.Begin();
}

void AdmobAds::InterstitialClosed(const std::shared_ptr<adnetworks::FullScreenAd>& ad) {
    // A page may have loaded the next one while this one was up.
    if (interstitial == ad) DestroyInterstitial();
    reports_.InterstitialClosed();
}

// --- rewarded -----------------------------------------------------------------

void AdmobAds::LoadReward() {
    DestroyReward();
    // Read after DestroyReward, which has just raised the number. If it went from 4 to 5, this
    // load is 5; another DestroyReward makes it 6, and the answer carrying 5 is ignored.
    const int request = rewardRequest_;
    sdk_->Load(adnetworks::Format::Rewarded, _Reward, AddHPK({}),
               guard_.Wrap([this, request](std::shared_ptr<adnetworks::FullScreenAd> ad,
                                           std::optional<adnetworks::AdmobError> error) {
                   if (request != rewardRequest_) return;  // dropped while loading
                   if (!ad || error) {
                       // Dropped first: the backup may be this network again.
                       DestroyReward();
                       reports_.BackupReward();
                       return;
                   }
                   rewardedAd = ad;
                   reports_.RewardLoaded();
                   ShowReward();
               }));
}

void AdmobAds::DestroyReward() {
    rewardedAd.reset();
    // Raised even when there is no ad, because a load may still be on its way and this is what
    // cancels it.
    ++rewardRequest_;
}

void AdmobAds::ShowReward() {
    if (!rewardedAd ||
        sdk_->network().CheckShow(rewardedAd) != adnetworks::StandInNetwork::ShowCheck::Ok)
        return;
    auto ad = rewardedAd;
    adnetworks::AdmobFullScreenCallbacks cb;
    cb.onAdDismissedFullScreenContent = guard_.Wrap([this, ad] { RewardClosed(ad); });
    cb.onAdFailedToShowFullScreenContent = guard_.Wrap([this, ad](adnetworks::AdmobError) {
        // Dropped before the report, so code that reacts by loading again starts without the
        // failed ad.
        if (rewardedAd == ad) DestroyReward();
        reports_.RewardShowFailed();
    });
    cb.onUserEarnedReward = guard_.Wrap([this](int, std::string) { reports_.RewardEarned(); });
    sdk_->Show(ad, cb);
    shownReward_ = ad;
    if (sdk_->network().IsShowing()) reports_.rewarded.Begin();
}

void AdmobAds::RewardClosed(const std::shared_ptr<adnetworks::FullScreenAd>& ad) {
    // If LoadReward ran while this ad was up, rewardedAd no longer equals ad. Skipping
    // DestroyReward then matters, since it would raise rewardRequest_ and cancel the new load.
    if (rewardedAd == ad) DestroyReward();
    reports_.RewardClosed();
}

// The closers are the ones the SDK's callbacks use, given the ad that was last shown, so a close
// found here leaves the same state as a reported one.
void AdmobAds::OnUpdate() {
    reports_.Watchdog(sdk_->network().IsShowing(),
                      {"AdMob interstitial closed without a report; closing it here.",
                       [this] { InterstitialClosed(shownInters_); }},
                      {"AdMob rewarded ad closed without a report; closing it here.",
                       [this] { RewardClosed(shownReward_); }});
}

}  // namespace PlenkoGames::Admob
