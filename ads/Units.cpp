#include "ads/Units.h"

using engine::JsonObjectReader;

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
    in.Read("BannerId", out.BannerId);
    in.Read("InterstitialId", out.InterstitialId);
    in.Read("RewardId", out.RewardId);
}

void FromJson(const JsonObjectReader& in, Units::adsManager::applovin& out) {
    in.Read("SdkKey", out.SdkKey);
    in.Read("BannerId", out.BannerId);
    in.Read("InterstitialId", out.InterstitialId);
    in.Read("RewardId", out.RewardId);
}

void FromJson(const JsonObjectReader& in, Units::adsManager::unityAds& out) {
    in.Read("GameId", out.GameId);
    in.Read("BannerId", out.BannerId);
    in.Read("InterstitialId", out.InterstitialId);
    in.Read("RewardId", out.RewardId);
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

void FromJson(const JsonObjectReader& in, Units::setting::ads::waterfall& out) {
    in.Read("First", out.First);
    in.Read("Backup1", out.Backup1);
    in.Read("Backup2", out.Backup2);
}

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
    in.Read("HPK1", out.HPK1);
    in.Read("HPK2", out.HPK2);
    in.Read("HPK3", out.HPK3);
    in.Read("HPK4", out.HPK4);
    in.Read("HPK5", out.HPK5);
}

void FromJson(const JsonObjectReader& in, Units::setting::moreApps& out) {
    in.Read("Url", out.Url);
}

void FromJson(const JsonObjectReader& in, Units::setting::Adspromote& out) {
    in.Read("Version", out.Version);
    in.Read("Time", out.Time);
    in.Read("UsePromote", out.UsePromote);
    in.Read("Ads", out.Ads);
}

void FromJson(const JsonObjectReader& in, Units::setting::Adspromote::Imageads& out) {
    in.Read("Title", out.Title);
    in.Read("Icon", out.Icon);
    in.Read("Banner", out.Banner);
    in.Read("Url", out.Url);
}

void FromJson(const JsonObjectReader& in, Units::setting::crossPromote& out) {
    in.Read("Version", out.Version);
    in.Read("Title", out.Title);
    in.Read("Message", out.Message);
    in.Read("Url", out.Url);
    in.Read("Icon", out.Icon);
    in.Read("Banner", out.Banner);
    in.Read("Time", out.Time);
}
