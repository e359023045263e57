/*
 * Moves a loading bar on by one step and checks it against the advert point.
 */
#include "app/shared/TimedBar.h"

#include "app/shared/LoaderAds.h"
#include "engine/ui/Slider.h"

namespace {
constexpr float kAdPoint = 0.65f;
}  // namespace

bool PastAdPoint(engine::Slider* bar, float fallbackFraction) {
    return (bar ? bar->normalizedValue() : fallbackFraction) >= kAdPoint;
}

bool AdvanceTimedBar(float& count, float time, engine::Slider* bar) {
    if (count >= 100) return false;
    // The last step may overshoot: 99.5 plus 1 gives 100.5 and still returns true; the next call
    // returns false.
    count += time;
    if (bar) bar->SetValue(count);
    if (PastAdPoint(bar, count / 100)) LoaderAds::ShowInterstitial();
    return true;
}
