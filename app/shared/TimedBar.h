#pragma once

namespace engine {
class Slider;
}

// One physics step of a timed loading bar, shared by the loaders: while count
// is below 100 it adds time, shows count on the bar and, from 65 % of the
// bar on (of 100 without a bar), asks for an interstitial; it returns false
// once count has reached 100, when the scene is due.
bool AdvanceTimedBar(float& count, float time, engine::Slider* bar);

// Whether a bar stands at 65 % or more: the point where the loaders start
// asking for an interstitial.
bool PastAdPoint(engine::Slider* bar, float fallbackFraction);
