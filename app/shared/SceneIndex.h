#pragma once

namespace app {

inline constexpr int kMenuScene = 0;
inline constexpr int kPaintingScene = 1;
// Debug scenes, reached with --scene N.
inline constexpr int kCanvasDemoScene = 2;
inline constexpr int kControlsGalleryScene = 3;
inline constexpr int kArtworkSoakScene = 4;
inline constexpr int kArtworkPaintScene = 5;
inline constexpr int kAdsTestScene = 6;

}  // namespace app
