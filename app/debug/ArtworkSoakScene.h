#pragma once

namespace engine {
class Scene;
}

namespace app {

// Debug scenes for the artwork store, driven by the scenario tests. Both open a
// 512 x 384 page ("soak_page"), restore its stored artwork and print
// "loaded HASH", then paint one random dab per frame (seeded by what was
// loaded). HASH is the FNV-1a hash of the canvas pixels in hexadecimal.
//
// Soak: saves every 4th frame and prints "saving HASH" when it asks for a save
// and "saved HASH" once that save is committed; the kill test ends it with
// SIGKILL at random moments.
void BuildArtworkSoak(engine::Scene& scene);
// Paint: never saves on its own and prints "painted HASH" after every dab; the
// quit test checks that leaving the app keeps every dab.
//
// Both print "kept HASH" once the app, going to the background or quitting,
// has made its state durable.
void BuildArtworkPaint(engine::Scene& scene);

}  // namespace app
