#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ads/AdsConfigKeys.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/io/HttpClient.h"
#include "engine/render/Texture2D.h"

// The publisher's image promotions: a list of other apps, shown one at a time
// in a full-screen panel when no interstitial network could show, at most
// once per interval. A newer list is downloaded and stored item by item, so
// the promotions work offline afterwards. Attached to the root at the end of
// start-up.
class AdsPromoteManager final : public engine::ComponentOf<AdsPromoteManager> {
public:
    static inline engine::Ref<AdsPromoteManager> instance;
    static constexpr StoredInt Version = AdsPromoteManagerKeys::Version;
    static constexpr StoredFloat Time = AdsPromoteManagerKeys::Time;
    static constexpr StoredInt Length = AdsPromoteManagerKeys::Length;

    std::vector<engine::TextureHandle> iconAds, bannerAds;  // by item; null when missing
    std::vector<std::string> title, urlAds;
    engine::Ref<engine::SceneObject> panelTemplate;
    bool OnClose = true;
    bool useTime = false;
    std::string NameTime = AdsTimerNames::kAdsPromote;
    int index = 0;

    engine::TextureHandle IconAds() const { return At(iconAds); }
    engine::TextureHandle BannerAds() const { return At(bannerAds); }
    std::string Title() const { return At(title); }
    std::string UrlAds() const { return At(urlAds); }

    void Show();
    void LoadData();
    void LoadTime();
    void ApplyUrl();
    void LoadUrl();
    // A stored item picture, decoded off the main thread for the item about
    // to show (see PromotionPictures).
    static engine::TextureHandle LoadTexture(const std::string& name);
    void DeleteStoredList();
    void OnCloseAds();
    void LoadIndex();
    engine::Routine GetIcon();
    engine::Routine GetBanner();

    void VisitRefs(engine::RefVisitor& v) override { v(panelTemplate); }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    template <class T>
    T At(const std::vector<T>& list) const {
        return index >= 0 && size_t(index) < list.size() ? list[size_t(index)] : T{};
    }
    engine::Routine GetPictures(bool icons);
    // The current item's pictures are asked for; Show waits for them.
    void DecodeCurrent() const;
    engine::Routine ShowWhenDecoded();
    // The entry of an item picture under `key`, with the limits of its kind;
    // `key` outlives it.
    static StoredImage PictureEntry(const std::string& key);
    void ResizeLists(size_t count);
    // The stored Length, capped: the store is outside data.
    int StoredLength();

    std::shared_ptr<engine::HttpClient> client_;
    bool warnedLength_ = false;
};
