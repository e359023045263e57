#include "app/menu/MenuLayout.h"

#include "app/ads/BannerSpace.h"

#include "engine/ui/RectTransform.h"

namespace {

// Puts the object's bottom-left corner at (x, y) of its parent, whatever its
// pivot (press feedback moves pivots to the middle).
void PlaceCorner(engine::SceneObject* object, float x, float y) {
    if (!object) return;
    engine::RectTransform& r = engine::RectTransform::Of(*object);
    r.anchorMin = r.anchorMax = {0, 0};
    r.anchoredPosition = {x + r.pivot.x * r.sizeDelta.x, y + r.pivot.y * r.sizeDelta.y};
}

// The difficulty chips' row scales from its bottom-left corner.
void SetScale(engine::SceneObject* object, float scale) {
    if (object) object->transform().localScale = {scale, scale, 1};
}

void PlaceBox(engine::SceneObject* object, float x, float y, float w, float h) {
    if (!object) return;
    engine::RectTransform::Of(*object).sizeDelta = {w, h};
    PlaceCorner(object, x, y);
}

}  // namespace

void MenuLayout::PlaceMode(engine::SceneObject* button, engine::SceneObject* mark, float x,
                           float y) {
    PlaceCorner(button, x, y);
    PlaceCorner(mark, x - kModeRing, y - kModeRing);
}

void MenuLayout::Apply() {
    if (!canvas) return;
    // A banner may take most of the bottom margin, not the last 8 units.
    app::KeepClearOfBanners(*canvas, kMargin - 8);
    const engine::Rect area = engine::LocalRect(*canvas);
    const bool bannerShown = storeBanner && storeBanner->activeSelf();
    if (area.width == width_ && area.height == height_ && bannerShown == storeBannerShown_) return;
    width_ = area.width;
    height_ = area.height;
    storeBannerShown_ = bannerShown;
    const float galleryBottom = GalleryBottom();
    const float W = area.width, H = area.height;
    const float headerY = H - kMargin - kHeaderHeight;

    if (H > W) {
        // Upright, the canvas has fewer units to the pixel than the painting
        // screen's: the header's controls grow a little to stay finger-sized.
        const float grow = kUprightChipScale;
        const float left = (W - kGalleryWidth) / 2;
        const float soundSide = grow * kSoundButton;
        PlaceBox(sound.get(), left + kGalleryWidth - soundSide, H - kMargin - soundSide, soundSide,
                 soundSide);
        PlaceBox(rate.get(), left, H - kMargin - soundSide, soundSide, soundSide);
        const float lockSide = grow * kGrownUpsButton;
        PlaceBox(grownUps.get(), left + kGalleryWidth - soundSide - kGap - lockSide,
                 H - kMargin - (soundSide + lockSide) / 2, lockSide, lockSide);
        // The title stays in the middle, clear of the buttons on both sides.
        const float sideButtons = soundSide + kGap + lockSide + kGap;
        PlaceBox(title.get(), left + sideButtons, headerY, kGalleryWidth - 2 * sideButtons,
                 kHeaderHeight);
        const float modesLeft = (W - 2 * kSideWidth - 2 * kMargin) / 2;
        const float modeY = headerY - kMargin - kModeHeight;
        PlaceMode(coloring.get(), coloringMark.get(), modesLeft, modeY);
        PlaceMode(drawing.get(), drawingMark.get(), modesLeft + kSideWidth + 2 * kMargin, modeY);
        const float rowY = modeY - kMargin - kModeRing - grow * kHeaderHeight;
        PlaceBox(heading.get(), left + 8, rowY, kGalleryWidth - grow * kDifficultyWidth - 24,
                 grow * kHeaderHeight);
        SetScale(difficulty.get(), grow);
        PlaceCorner(difficulty.get(), left + kGalleryWidth - grow * kDifficultyWidth, rowY);
        for (auto* gallery : {pages.get(), slots.get()})
            PlaceBox(gallery, left, galleryBottom, kGalleryWidth, rowY - kMargin - galleryBottom);
        PlaceStoreBanner(left);
        return;
    }

    // The 1280 x 800 design, centred across extra width; extra height goes to
    // the gallery, and the mode buttons keep to the middle of their column.
    const float left = (W - 1280) / 2, extra = H - 800;
    PlaceBox(title.get(), left + kMargin, headerY, kSideWidth, kHeaderHeight);
    PlaceMode(coloring.get(), coloringMark.get(), left + kMargin,
              800 - 2 * kMargin - kHeaderHeight - kModeHeight + extra / 2);
    PlaceMode(drawing.get(), drawingMark.get(), left + kMargin, kMargin + 30 + extra / 2);
    PlaceBox(heading.get(), left + kGalleryX + 8, headerY, kHeadingWidth, kHeaderHeight);
    PlaceBox(sound.get(), left + kSoundX, headerY, kSoundButton, kHeaderHeight);
    PlaceBox(rate.get(), left + kRateX, headerY, kSoundButton, kHeaderHeight);
    PlaceBox(grownUps.get(), left + kGrownUpsX, headerY + (kHeaderHeight - kGrownUpsButton) / 2,
             kGrownUpsButton, kGrownUpsButton);
    SetScale(difficulty.get(), 1);
    PlaceCorner(difficulty.get(), left + kDifficultyX, headerY);
    for (auto* gallery : {pages.get(), slots.get()})
        PlaceBox(gallery, left + kGalleryX, galleryBottom, kGalleryWidth,
                 H - 2 * kMargin - kHeaderHeight - galleryBottom);
    PlaceStoreBanner(left + kGalleryX);
}

float MenuLayout::GalleryBottom() const {
    return storeBannerShown_ ? kMargin + kStoreBannerHeight + kStoreBannerGap : kMargin;
}

void MenuLayout::PlaceStoreBanner(float galleryLeft) {
    PlaceBox(storeBanner.get(), galleryLeft + kStoreBannerInset, kMargin, kStoreBannerWidth,
             kStoreBannerHeight);
}

void MenuLayout::VisitRefs(engine::RefVisitor& visit) {
    visit(canvas);
    visit(title);
    visit(heading);
    visit(difficulty);
    visit(sound);
    visit(rate);
    visit(grownUps);
    visit(coloring);
    visit(coloringMark);
    visit(drawing);
    visit(drawingMark);
    visit(pages);
    visit(slots);
    visit(storeBanner);
}
