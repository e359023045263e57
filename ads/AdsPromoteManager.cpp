/*
 * Keeps a rotating list of image promotions and puts the current one on screen. At start the list
 * comes from the loaded settings when their version is newer than the stored one, and its pictures
 * are then downloaded one by one; otherwise it comes from what an earlier run stored. Pictures,
 * titles and addresses lie in parallel lists read at one shared index. Show opens a panel only
 * once both pictures are decoded, and closing it moves the index on and starts the pause timer.
 */
#include "ads/AdsPromoteManager.h"

#include <algorithm>

#include "ads/AdsManager.h"
#include "ads/AdsPromotePanel.h"
#include "ads/AdsSettings.h"
#include "ads/DownloadedImage.h"
#include "ads/OutsideLimits.h"
#include "ads/PromotionPictures.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/Prefs.h"
#include "timers/TimeManager.h"

using engine::Prefs;
using PlenkoGames::TimeManager::TimeManager;

namespace {

// What is stored per item, each under an indexed key. DeleteStoredList walks this list, so a new
// per-item entry has to be added here or it stays behind when a list is replaced.
const char* const kItemKeys[] = {AdsPromoteManagerKeys::kTextureIcon,
                                 AdsPromoteManagerKeys::kTextureBanner, AdsPromoteManagerKeys::kUrl,
                                 AdsPromoteManagerKeys::kTitle};

}  // namespace

void AdsPromoteManager::OnCreate() {
    instance = this;
}

void AdsPromoteManager::OnStart() {
    if (AdsSettings* root = AdsSettings::instance.get()) panelTemplate = root->adsPromoteTemplate;
    LoadData();
    // After LoadData, which may just have stored a new Time.
    LoadTime();
}

void AdsPromoteManager::OnUpdate() {
    if (client_) client_->Poll();
    PromotionPictures::Poll();
}

void AdsPromoteManager::OnDestroy() {
    if (instance.get() == this) instance.Reset();
}

int AdsPromoteManager::StoredLength() {
    const int stored = Length.Get();
    // The result lies in 0 to kMaxPromotions, so a negative stored value counts as an empty list.
    // An oversized value goes through CappedPromotionCount once; later calls, such as the one per
    // loop step in GetPictures, just clamp.
    if (stored <= kMaxPromotions || warnedLength_) return std::clamp(stored, 0, kMaxPromotions);
    warnedLength_ = true;
    return CappedPromotionCount(stored, std::string("Stored ") + Length.key);
}

void AdsPromoteManager::ResizeLists(size_t count) {
    iconAds.assign(count, nullptr);
    bannerAds.assign(count, nullptr);
    title.assign(count, "");
    urlAds.assign(count, "");
}

void AdsPromoteManager::LoadData() {
    if (!AdsSettings::Adspromote::UsePromote.Get()) return;
    AdsSettings* root = AdsSettings::instance.get();
    if (root && Version.Get() < root->AdsPromote.Version) {
        const auto& list = root->AdsPromote;
        // Has to come before Length.Set, because DeleteStoredList counts by the old Length. Going
        // from 5 items to 3 clears all five; with an equal count the entries are replaced one by
        // one instead.
        if (Length.Get() != int(list.units.size())) DeleteStoredList();
        Time.Set(list.Time);
        Length.Set(int(list.units.size()));
        Version.Set(list.Version);
        // The lists need their final size before the routines and ApplyUrl start, as those skip a
        // slot outside them.
        ResizeLists(list.units.size());
        StartRoutine(GetIcon());
        StartRoutine(GetBanner());
        ApplyUrl();
        return;
    }
    engine::Log::Info("Load in else");
    const int count = StoredLength();
    ResizeLists(size_t(count));
    for (int i = 0; i < count; ++i) {
        iconAds[size_t(i)] = LoadTexture(IndexedKey(AdsPromoteManagerKeys::kTextureIcon, i));
        bannerAds[size_t(i)] = LoadTexture(IndexedKey(AdsPromoteManagerKeys::kTextureBanner, i));
    }
    LoadUrl();
    DecodeCurrent();
}

void AdsPromoteManager::DecodeCurrent() const {
    PromotionPictures::Decode(IconAds());
    PromotionPictures::Decode(BannerAds());
}

void AdsPromoteManager::ApplyUrl() {
    AdsSettings* root = AdsSettings::instance.get();
    if (!root) return;
    const auto& units = root->AdsPromote.units;
    for (size_t i = 0; i < units.size() && i < urlAds.size(); ++i) {
        Prefs::SetString(IndexedKey(AdsPromoteManagerKeys::kUrl, int(i)), units[i].Url);
        Prefs::SetString(IndexedKey(AdsPromoteManagerKeys::kTitle, int(i)), units[i].Title);
        urlAds[i] = units[i].Url;
        title[i] = units[i].Title;
    }
}

void AdsPromoteManager::LoadUrl() {
    for (size_t i = 0; i < urlAds.size(); ++i) {
        urlAds[i] = CappedAddress(Prefs::GetString(IndexedKey(AdsPromoteManagerKeys::kUrl, int(i))),
                                  "A stored promotion address");
        title[i] =
            CappedCaption(Prefs::GetString(IndexedKey(AdsPromoteManagerKeys::kTitle, int(i))),
                          "A stored promotion title");
    }
}

engine::TextureHandle AdsPromoteManager::LoadTexture(const std::string& name) {
    return PromotionPictures::Get(PictureEntry(name));
}

StoredImage AdsPromoteManager::PictureEntry(const std::string& key) {
    // The kind is read off the start of the key: one without the icon prefix gets the banner
    // limits.
    const bool icon = key.starts_with(AdsPromoteManagerKeys::kTextureIcon);
    return StoredImage{key.c_str(), icon ? kPromotionIconLimits : kPromotionBannerLimits};
}

void AdsPromoteManager::DeleteStoredList() {
    // The captions go too: an entry past the new end would otherwise stay for good.
    // Entries past the cap were never written by this app.
    for (int i = 0, count = StoredLength(); i < count; ++i)
        for (const char* key : kItemKeys) {
            Prefs::DeleteKey(IndexedKey(key, i));
            PromotionPictures::Forget(IndexedKey(key, i));
        }
}

engine::Routine AdsPromoteManager::GetIcon() {
    return GetPictures(true);
}

engine::Routine AdsPromoteManager::GetBanner() {
    return GetPictures(false);
}

engine::Routine AdsPromoteManager::GetPictures(bool icons) {
    AdsSettings* root = AdsSettings::instance.get();
    if (!root) co_return;
    if (!client_) client_ = root->Http();
    const engine::HttpOptions options = root->imageRequest;
    // A copy, since the routine is suspended during each download and OnLoadDataJson may replace
    // the root's list meanwhile; url below refers into this copy.
    const auto units = root->AdsPromote.units;
    const char* base =
        icons ? AdsPromoteManagerKeys::kTextureIcon : AdsPromoteManagerKeys::kTextureBanner;
    for (int i = 0; i < StoredLength() && size_t(i) < units.size(); ++i) {
        const std::string key = IndexedKey(base, i);
        const std::string& url = icons ? units[size_t(i)].Icon : units[size_t(i)].Banner;
        bool stored = false;
        // key and stored live in the routine's frame, so the pointer in the entry and the
        // reference in the callback stay valid across the wait.
        co_await FetchStoredPicture(*client_, url, options, PictureEntry(key),
                                    "<color=red> Error Load Image </color>", "",
                                    [&stored](bool ok) { stored = ok; });
        // A picture of the item that was here before must not show under the
        // new item's caption and address.
        if (!stored) PictureEntry(key).Delete();
        auto& list = icons ? iconAds : bannerAds;
        if (size_t(i) < list.size()) list[size_t(i)] = stored ? LoadTexture(key) : nullptr;
        if (i == index) DecodeCurrent();
    }
}

void AdsPromoteManager::LoadTime() {
    const float minutes = Time.Get();
    // A Time of 0 means no pause: no timer is registered, and Show and OnCloseAds leave the timer
    // alone.
    useTime = minutes != 0;
    if (useTime)
        if (TimeManager* timers = TimeManager::instance.get())
            timers->AddTimeWithDate(NameTime, minutes);
}

void AdsPromoteManager::Show() {
    if (!AdsSettings::Adspromote::UsePromote.Get() || !panelTemplate) return;
    TimeManager* timers = TimeManager::instance.get();
    if (useTime && timers && timers->CheckTimeWithDate(NameTime)) return;
    // OnClose is true while no panel is open, so a second call can't stack another one. A missing
    // picture, or an index outside the lists, gives null and shows nothing.
    if (!OnClose || !IconAds() || !BannerAds()) return;
    if (!PromotionPictures::Ready(IconAds()) || !PromotionPictures::Ready(BannerAds())) {
        // Decoded off the main thread: shown once they are there, if they
        // turn out to be pictures.
        DecodeCurrent();
        StartRoutine(ShowWhenDecoded());  // a second Show then finds it on screen
        return;
    }
    OnClose = false;
    engine::SceneObject& copy = engine::Engine::Instantiate(*panelTemplate, nullptr, true);
    AdsPromotePanel* panel = copy.GetComponent<AdsPromotePanel>();
    if (!panel) panel = copy.GetComponentInChildren<AdsPromotePanel>();
    if (!panel) {
        // No panel will report back, so the flag is released here or Show would stay blocked.
        OnClose = true;
        return;
    }
    panel->ShowAds(IconAds(), BannerAds(), Title(), UrlAds());
    engine::Ref<AdsPromoteManager> self = this;
    panel->OnCloseAds = [self] {
        if (self) self->OnCloseAds();
    };
}

void AdsPromoteManager::OnCloseAds() {
    OnClose = true;
    LoadIndex();
    if (useTime)
        if (TimeManager* timers = TimeManager::instance.get()) timers->StartTimeWithDate(NameTime);
}

void AdsPromoteManager::LoadIndex() {
    // With three items the index runs 0, 1, 2, 0. With none the limit is -1 and the index goes to
    // 0.
    index = index < StoredLength() - 1 ? index + 1 : 0;
    DecodeCurrent();  // ready by the next time
}

engine::Routine AdsPromoteManager::ShowWhenDecoded() {
    const engine::WaitUntil decoded{[this] {
        PromotionPictures::Poll();
        return !PromotionPictures::Decoding(IconAds()) && !PromotionPictures::Decoding(BannerAds());
    }};
    // Decoding also ends when it fails, hence the Ready test afterwards: Show is called only with
    // both pictures usable and so does not start this routine again. Show repeats its own tests,
    // as a panel may have opened during the wait.
    co_await decoded;
    if (PromotionPictures::Ready(IconAds()) && PromotionPictures::Ready(BannerAds())) Show();
}
