/*
 * Builds the ads root object and the loading spinner it uses. The spinner's texture is computed
 * pixel by pixel; AddAdsRoot puts it on a canvas template and hands that template to the settings,
 * which instantiate it when loading starts. The caller may still change the returned settings
 * before their OnStart runs.
 */
#include "ads/AdsRoot.h"

#include <algorithm>
#include <cmath>

#include "ads/AdNetworkPump.h"
#include "ads/AdsAccount.h"
#include "ads/AdsSettings.h"
#include "ads/CanvasLoading.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFactory.h"

namespace {

// A three-quarter ring with round ends, anti-aliased, in the app's blue.
engine::TextureHandle SpinnerTexture() {
    constexpr int kSize = 64;
    constexpr float kOuter = 30, kInner = 21, kPi = 3.14159265f;
    auto texture = engine::Texture2D::Create(kSize, kSize, "Loading Spinner");
    std::vector<uint8_t> pixels(size_t(kSize) * kSize * 4);
    // The stroke's centre line has radius 25.5, and half its width is 4.5.
    const float mid = (kOuter + kInner) / 2, half = (kOuter - kInner) / 2;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const float dx = x + 0.5f - kSize / 2.0f, dy = y + 0.5f - kSize / 2.0f;
            float angle = std::atan2(dy, dx);
            // atan2 gives -pi to pi. Shifted to 0 to 2 pi, the gap is the last quarter, and one
            // comparison finds it.
            if (angle < 0) angle += 2 * kPi;
            float distance;  // from the ring's centre line, ends rounded
            if (angle <= 1.5f * kPi) {
                distance = std::fabs(std::hypot(dx, dy) - mid);
            } else {
                const float ex = mid, ey = 0;   // end at angle 0
                const float sx = 0, sy = -mid;  // end at 270 degrees
                // In the gap the nearer end point counts, which draws a half disc of radius 4.5 at
                // each end.
                distance = std::min(std::hypot(dx - ex, dy - ey), std::hypot(dx - sx, dy - sy));
            }
            // Coverage falls off over one pixel at the edge: distance 4 gives 1, 4.5 gives 0.5 and
            // 5 gives 0.
            const float alpha = std::clamp(half - distance + 0.5f, 0.0f, 1.0f);
            uint8_t* p = &pixels[(size_t(y) * kSize + x) * 4];
            p[0] = 51, p[1] = 153, p[2] = 255, p[3] = uint8_t(std::lround(alpha * 255));
        }
    }
    texture->LoadRawTextureData(pixels);
    texture->Apply();
    return texture;
}

}  // namespace

AdsSettings& AddAdsRoot(engine::Scene& scene, const AdsAccount& account) {
    engine::SceneObject& spinner = scene.CreateTemplate("Canvas Loading");
    spinner.AddComponent<engine::Canvas>().sortingOrder = 50;
    spinner.AddComponent<engine::CanvasScaler>();
    // Turns about its centre, inside the screen's bottom margin.
    const engine::Placement place{{0.5f, 0}, {0.5f, 0.5f}, {0, 12}, {20, 20}};
    engine::SceneObject& icon = engine::UiObject("Loading Icon", spinner, place);
    engine::Image& image = engine::AddPicture(icon, SpinnerTexture());
    auto& loading = spinner.AddComponent<CanvasLoading>();
    loading.LoadingIcon = &image;

    engine::SceneObject& root = scene.CreateObject("Ads Settings");
    auto& settings = root.AddComponent<AdsSettings>();
    ApplyAdsAccount(settings, account);
    // Without it StartLoadingJson shows no spinner.
    settings.canvasLoadingTemplate = &spinner;
    root.AddComponent<AdNetworkPump>();
    return settings;
}
