/*
 * Describes the remote ad configuration as plain nested structs, which the FromJson overloads fill
 * from JSON. The nesting follows the document: the first banner network is at Settings, Ads,
 * Banner, First. Plain fields fall back to their defaults, while optional ones keep "not sent"
 * apart from a value that was sent. The keys are literals in Units.cpp, so a new or renamed field
 * has to be changed there as well.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/io/Json.h"

// The remote ad configuration document. Every key is the field's name; a key
// that is absent (or of another type) leaves the field empty: "", false, 0,
// or for the pauses no value, so that the built-in one stays.
struct Units {
    struct adsManager {
        struct admob {
            std::string BannerId, InterstitialId, RewardId;
        } Admob;
        struct applovin {
            std::string SdkKey, BannerId, InterstitialId, RewardId;
        } Applovin;
        struct unityAds {
            std::string GameId, BannerId, InterstitialId, RewardId;
        } UnityAds;
    } AdsManager;

    struct setting {
        struct ads {
            bool TestAds = false;
            bool NoAdsMode = false;
            // One type serves the three formats, so a change to it or to its overload affects them
            // together.
            struct waterfall {
                std::string First, Backup1, Backup2;
            } Banner, Interstitial, Reward;
            // Optional, since a plain bool would read false both for a false that was sent and for
            // a missing key.
            struct useTime {
                std::optional<bool> Banner, Interstitial, Reward;
            } UseTime;
            // A pause of 0 that was sent is a real value here and differs from no value.
            struct setTime {
                std::optional<float> Banner, Interstitial, Reward;
            } SetTime;
            // True: no interstitial on the first page a child opens in a run.
            struct skipFirst {
                std::optional<bool> Interstitial;
            } SkipFirst;
        } Ads;
        struct hpkAdmob {
            std::string HPK1, HPK2, HPK3, HPK4, HPK5;
        } HpkAdmob;
        struct moreApps {
            std::string Url;
        } MoreApps;
        struct Adspromote {
            struct Imageads {
                std::string Title, Icon, Banner, Url;
            };
            // An absent key gives 0, the same number a missing StoredInt entry reads.
            int Version = 0;
            float Time = 0;
            bool UsePromote = false;
            std::vector<Imageads> Ads;
        } AdsPromote;
        struct crossPromote {
            int Version = 0;
            std::string Title;
            std::optional<std::string> Message;  // absent or null: the stored one stays
            std::string Url, Icon, Banner;
            int Time = 0;
        } CrossPromote;
    } Settings;
};

// The type of the second argument picks the overload. They stand in the global namespace beside
// Units, where argument-dependent lookup finds them from engine code. A new nested struct needs
// its own overload and a Read in its parent's.
void FromJson(const engine::JsonObjectReader& in, Units& out);
void FromJson(const engine::JsonObjectReader& in, Units::adsManager& out);
void FromJson(const engine::JsonObjectReader& in, Units::adsManager::admob& out);
void FromJson(const engine::JsonObjectReader& in, Units::adsManager::applovin& out);
void FromJson(const engine::JsonObjectReader& in, Units::adsManager::unityAds& out);
void FromJson(const engine::JsonObjectReader& in, Units::setting& out);
void FromJson(const engine::JsonObjectReader& in, Units::setting::ads& out);
void FromJson(const engine::JsonObjectReader& in, Units::setting::ads::waterfall& out);
void FromJson(const engine::JsonObjectReader& in, Units::setting::ads::useTime& out);
void FromJson(const engine::JsonObjectReader& in, Units::setting::ads::setTime& out);
void FromJson(const engine::JsonObjectReader& in, Units::setting::ads::skipFirst& out);
void FromJson(const engine::JsonObjectReader& in, Units::setting::hpkAdmob& out);
void FromJson(const engine::JsonObjectReader& in, Units::setting::moreApps& out);
void FromJson(const engine::JsonObjectReader& in, Units::setting::Adspromote& out);
void FromJson(const engine::JsonObjectReader& in, Units::setting::Adspromote::Imageads& out);
void FromJson(const engine::JsonObjectReader& in, Units::setting::crossPromote& out);
