/*
 * Gives each stored ads value a named entry, so code can read or write it with a line such as
 * ServerUnits::settings::ads::TestAds.Get(). The nested structs hold no state of their own for
 * these entries: they are constexpr wrappers around a key text, and Get and Set go straight to the
 * settings store. Nesting sorts the names in C++ and plays no part in the key. Entries shared with
 * the library are copied from its own objects, so a write through either name is seen through the
 * other.
 */
#pragma once

#include "ads/AdsConfigKeys.h"
#include "ads/AdsSettings.h"
#include "ads/StoredValue.h"

// Direct access to the ads configuration in the settings store, one entry per
// value. The ads library does not use it; the entries it shares with the
// library are the library's own (AdsSettings.h, AdsConfigKeys.h), so each key
// is spelt once.
struct ServerUnits {
    // The network's name inside the key keeps the three BannerId entries apart: "BannerId Admob
    // AdsManager" and "BannerId Applovin AdsManager" are separate values.
    struct Adsmanager {
        struct AdmobAds {
            static constexpr StoredString BannerId{"BannerId Admob AdsManager"};
            static constexpr StoredString InterstitialId{"InterstitialId Admob AdsManager"};
            static constexpr StoredString RewardId{"RewardId Admob AdsManager"};
        };
        struct ApplovinAds {
            static constexpr StoredString SdkKey{"SdkKey Applovin AdsManager"};
            static constexpr StoredString BannerId{"BannerId Applovin AdsManager"};
            static constexpr StoredString InterstitialId{"InterstitialId Applovin AdsManager"};
            static constexpr StoredString RewardId{"RewardId Applovin AdsManager"};
        };
        struct Unityads {
            static constexpr StoredString GameId{"GameId UnityAds AdsManager"};
            static constexpr StoredString BannerId{"BannerId UnityAds AdsManager"};
            static constexpr StoredString InterstitialId{"InterstitialId UnityAds AdsManager"};
            static constexpr StoredString RewardId{"RewardId UnityAds AdsManager"};
        };
    };
    struct settings {
        struct ads {
            static constexpr StoredBool TestAds{"TestAds server"};
            // Copying the library's entry copies its key, so both names read and write one value.
            static constexpr StoredBool NoAdsMode = AdsSettings::ServerUnit::NoAdsMode;
            // The key text is the address of the saved value. Change one letter and a value saved
            // earlier under the old text reads as missing.
            struct BannerAds {
                static constexpr StoredString First{"Banner Fisrt"};
                static constexpr StoredString Backup1{"Banner Backup1"};
                static constexpr StoredString Backup2{"Banner Backup2"};
            };
            struct Inters {
                static constexpr StoredString First{"Interstitial Fisrt"};
                static constexpr StoredString Backup1{"Interstitial Backup1"};
                static constexpr StoredString Backup2{"Interstitial Backup2"};
            };
            struct RewardAds {
                static constexpr StoredString First{"Reward Fisrt"};
                static constexpr StoredString Backup1{"Reward Backup1"};
                static constexpr StoredString Backup2{"Reward Backup2"};
            };
            // The three keys follow no common pattern ("ads server" in two, "Ads server" in the
            // third), so copy them whole and don't build them from the format's name.
            struct useTime {
                static constexpr StoredBool Banner{"useTimeBanner ads server"};
                static constexpr StoredBool Interstitial{"useTimeInterstitial ads server"};
                static constexpr StoredBool Reward{"useTimeReward Ads server"};
            };
            struct setTime {
                static constexpr StoredFloat Banner{"timeBanner ads server"};
                static constexpr StoredFloat Interstitial{"timeInterstitial ads server"};
                // This key has no "ads" in it, unlike the two above.
                static constexpr StoredFloat Reward{"timeReward server"};
            };
        };
        struct moreapps {
            static constexpr StoredString Url{"Link MoreApps"};
        };
        struct adsPromote {
            static constexpr StoredInt Version = AdsPromoteManagerKeys::Version;
            static constexpr StoredBool UsePromote = AdsSettings::Adspromote::UsePromote;
            struct Item {
                std::string Image, Url;
            };
            static inline std::vector<Item> items;  // declared, never filled
        };
        struct Crosspromote {
            static constexpr StoredInt Version{"Version Promote"};
            static constexpr StoredString Tittle = AdsSettings::Crosspromoteads::Title;
            static constexpr StoredString Short{"Short CrossPromote server"};
            // The library's entry, but this one writes null (as an empty text) too.
            static constexpr StoredOptionalString Message{AdsSettings::Crosspromoteads::Message.key,
                                                          true};
            static constexpr StoredString Icon{"Icon link CrossPromote server"};
            static constexpr StoredString Banner{"Banner link CrossPromote server"};
            static constexpr StoredString Url = AdsSettings::Crosspromoteads::Url;
            // A whole number, unlike the floats in setTime: Set(2.5f) here would store 2.
            static constexpr StoredInt Time = AdsSettings::Crosspromoteads::Time;
        };
    };
};
