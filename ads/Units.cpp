/*
 * Fills the Units structs from the JSON configuration, with one FromJson overload for each struct.
 * A parent's overload reads its nested structs by key, and the overload for the nested type does
 * the rest, down to single fields. Text passes through the caps of OutsideLimits.h on its way in,
 * and the list of image promotions is cut to a permitted count. Nothing is stored or applied here;
 * the result is just the filled struct.
 */
#include "ads/Units.h"

#include <algorithm>

#include "ads/OutsideLimits.h"

using engine::JsonObjectReader;

namespace {

// Identifiers, names and addresses: bounded, as anything from outside.
void ReadAddress(const JsonObjectReader& in, std::string_view key, std::string& field) {
    // The field is read first and capped in place, so an absent key caps the default the field
    // already had. The description names the key alone: a BannerId of any network is reported as
    // "The document's BannerId".
    in.Read(key, field);
    field = CappedAddress(std::move(field), "The document's " + std::string(key));
}

}  // namespace

void FromJson(const JsonObjectReader& in, Units& out) {
    in.Read("AdsManager", out.AdsManager);
    in.Read("Settings", out.Settings);
}

void FromJson(const JsonObjectReader& in, Units::adsManager& out) {
    in.Read("Admob", out.Admob);
    in.Read("Applovin", out.Applovin);
    in.Read("UnityAds", out.UnityAds);
}

void FromJson(const JsonObjectReader& in, Units::adsManager::admob& out) {
    ReadAddress(in, "BannerId", out.BannerId);
    ReadAddress(in, "InterstitialId", out.InterstitialId);
    ReadAddress(in, "RewardId", out.RewardId);
}

void FromJson(const JsonObjectReader& in, Units::adsManager::applovin& out) {
    ReadAddress(in, "SdkKey", out.SdkKey);
    ReadAddress(in, "BannerId", out.BannerId);
    ReadAddress(in, "InterstitialId", out.InterstitialId);
    ReadAddress(in, "RewardId", out.RewardId);
}

void FromJson(const JsonObjectReader& in, Units::adsManager::unityAds& out) {
    ReadAddress(in, "GameId", out.GameId);
    ReadAddress(in, "BannerId", out.BannerId);
    ReadAddress(in, "InterstitialId", out.InterstitialId);
    ReadAddress(in, "RewardId", out.RewardId);
}

void FromJson(const JsonObjectReader& in, Units::setting& out) {
    in.Read("Ads", out.Ads);
    in.Read("HpkAdmob", out.HpkAdmob);
    in.Read("MoreApps", out.MoreApps);
    in.Read("AdsPromote", out.AdsPromote);
    in.Read("CrossPromote", out.CrossPromote);
}

void FromJson(const JsonObjectReader& in, Units::setting::ads& out) {
    in.Read("TestAds", out.TestAds);
    in.Read("NoAdsMode", out.NoAdsMode);
    in.Read("Banner", out.Banner);
    in.Read("Interstitial", out.Interstitial);
    in.Read("Reward", out.Reward);
    in.Read("UseTime", out.UseTime);
    in.Read("SetTime", out.SetTime);
    in.Read("SkipFirst", out.SkipFirst);
}

// The three values are names of networks, such as "ADMOB", but they come from the document too and
// get the same cap as an address.
void FromJson(const JsonObjectReader& in, Units::setting::ads::waterfall& out) {
    ReadAddress(in, "First", out.First);
    ReadAddress(in, "Backup1", out.Backup1);
    ReadAddress(in, "Backup2", out.Backup2);
}

// The targets are optionals, so a key that is absent leaves no value, which differs from a false
// that was sent.
void FromJson(const JsonObjectReader& in, Units::setting::ads::useTime& out) {
    in.Read("Banner", out.Banner);
    in.Read("Interstitial", out.Interstitial);
    in.Read("Reward", out.Reward);
}

void FromJson(const JsonObjectReader& in, Units::setting::ads::setTime& out) {
    in.Read("Banner", out.Banner);
    in.Read("Interstitial", out.Interstitial);
    in.Read("Reward", out.Reward);
}

void FromJson(const JsonObjectReader& in, Units::setting::ads::skipFirst& out) {
    in.Read("Interstitial", out.Interstitial);
}

void FromJson(const JsonObjectReader& in, Units::setting::hpkAdmob& out) {
    ReadAddress(in, "HPK1", out.HPK1);
    ReadAddress(in, "HPK2", out.HPK2);
    ReadAddress(in, "HPK3", out.HPK3);
    ReadAddress(in, "HPK4", out.HPK4);
    ReadAddress(in, "HPK5", out.HPK5);
}

void FromJson(const JsonObjectReader& in, Units::setting::moreApps& out) {
    ReadAddress(in, "Url", out.Url);
}

// Entries are parsed and their texts capped before the list is cut, so the cut limits what is
// kept, not what is read. The first entries stay, in document order.
void FromJson(const JsonObjectReader& in, Units::setting::Adspromote& out) {
    in.Read("Version", out.Version);
    in.Read("Time", out.Time);
    in.Read("UsePromote", out.UsePromote);
    in.Read("Ads", out.Ads);
    const size_t count = size_t(CappedPromotionCount(static_cast<long long>(out.Ads.size()),
                                                     "The document's list of image promotions"));
    // The smaller of the two sizes is used because resize with a larger count would add blank
    // promotions. With 3 entries and a count of 10 the list stays at 3.
    out.Ads.resize(std::min(out.Ads.size(), count));
}

void FromJson(const JsonObjectReader& in, Units::setting::Adspromote::Imageads& out) {
    // A title is shown text, so it takes the caption cap, while the other three fields take the
    // address cap.
    in.Read("Title", out.Title);
    out.Title = CappedCaption(std::move(out.Title), "An image promotion's title");
    ReadAddress(in, "Icon", out.Icon);
    ReadAddress(in, "Banner", out.Banner);
    ReadAddress(in, "Url", out.Url);
}

void FromJson(const JsonObjectReader& in, Units::setting::crossPromote& out) {
    in.Read("Version", out.Version);
    in.Read("Title", out.Title);
    out.Title = CappedCaption(std::move(out.Title), "The cross-promotion's title");
    in.Read("Message", out.Message);
    // A missing message must stay without a value: StoredOptionalString::Set skips nullopt, and an
    // empty text in its place would overwrite the stored message. Reading *out.Message without a
    // value would also be undefined.
    if (out.Message)
        out.Message = CappedCaption(std::move(*out.Message), "The cross-promotion's message");
    ReadAddress(in, "Url", out.Url);
    ReadAddress(in, "Icon", out.Icon);
    ReadAddress(in, "Banner", out.Banner);
    in.Read("Time", out.Time);
}
