#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// Places the menu's parts for the window's shape, on a canvas of at least
// 1280 x 800 units held wide and 960 x 1536 upright. Wide: the title and the
// two mode buttons in a column on the left, the heading, the grown-ups'
// button, the difficulty chips, the rate and sound buttons and the gallery on
// the right, the whole centred across extra width and the gallery taking
// extra height.
// Upright: the title between the rate button and the grown-ups' and sound
// buttons, the two mode buttons side by side, then the heading and chips, and
// the gallery down to the bottom.
class MenuLayout final : public engine::ComponentOf<MenuLayout> {
public:
    static constexpr float kMargin = 24, kSideWidth = 300, kHeaderHeight = 80;
    static constexpr float kModeHeight = 290, kModeRing = 8, kDifficultyWidth = 416;
    static constexpr float kGalleryX = kMargin + kSideWidth + kMargin;
    static constexpr float kGalleryWidth = 1280 - kGalleryX - kMargin;
    // The sound button ends the header, the rate button, the chips and the
    // grown-ups' button left of it: nothing lies over the galleries.
    static constexpr float kSoundButton = 80, kGap = 16, kGrownUpsButton = 80;
    static constexpr float kSoundX = 1280 - kMargin - kSoundButton;
    static constexpr float kRateX = kSoundX - kGap - kSoundButton;
    static constexpr float kDifficultyX = kRateX - kGap - kDifficultyWidth;
    static constexpr float kGrownUpsX = kDifficultyX - kGap - kGrownUpsButton;
    static constexpr float kHeadingWidth = kGrownUpsX - kGap - (kGalleryX + 8);
    static constexpr float kUprightChipScale = 1.1f;
    // The store's banner, while it shows, lies under the gallery, whose foot
    // moves up to make room: it covers no thumbnail, and the gallery scrolls.
    static constexpr float kStoreBannerInset = 44, kStoreBannerWidth = 820;
    static constexpr float kStoreBannerHeight = 64, kStoreBannerGap = 8;

    engine::Ref<engine::SceneObject> canvas;  // the menu's screen canvas
    engine::Ref<engine::SceneObject> title, heading, difficulty, sound, rate, grownUps;
    engine::Ref<engine::SceneObject> coloring, coloringMark, drawing, drawingMark;
    engine::Ref<engine::SceneObject> pages, slots;  // the two galleries
    engine::Ref<engine::SceneObject> storeBanner;

    void VisitRefs(engine::RefVisitor& visit) override;

protected:
    void OnStart() override { Apply(); }
    void OnUpdate() override { Apply(); }

private:
    void Apply();
    void PlaceMode(engine::SceneObject* button, engine::SceneObject* mark, float x, float y);
    void PlaceStoreBanner(float galleryLeft);
    // The galleries' foot: up over the store's banner while it shows.
    float GalleryBottom() const;
    float width_ = -1, height_ = -1;
    bool storeBannerShown_ = false;
};
