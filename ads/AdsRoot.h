#pragma once

#include "ads/AdsAccount.h"

class AdsSettings;
namespace engine {
class Scene;
}

// The ads root object ("Ads Settings") for an app's first scene: AdsSettings
// with the account settings, and the spinner template it shows while the
// configuration loads. The spinner sits over the banner's place at the bottom
// centre of the screen and never takes a tap.
AdsSettings& AddAdsRoot(engine::Scene& scene, const AdsAccount& account = {});
