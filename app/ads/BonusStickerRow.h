#pragma once

#include <functional>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/UiFactory.h"

namespace app {

// A picture button of the sticker panel at `place`: the picture on a clear
// cell, a press feedback, `chosen` on a click.
engine::SceneObject& StickerPictureButton(engine::SceneObject& card, const std::string& name,
                                          const engine::Placement& place,
                                          const engine::TextureHandle& picture,
                                          std::function<void()> chosen);

// The sticker panel's bonus row, `cell` units to a picture from (left, top)
// of the card: the bonus pictures as buttons (choose(firstIndex + i)) once
// unlocked; until then the same pictures dimmed under an offer button that
// opens a pop-up to watch a rewarded ad. A reward unlocks the row for good,
// there and then. Nothing is added while BonusRowShown() is false.
struct BonusRow {
    float left = 0, top = 0, cell = 72;
    int firstIndex = 0;  // of the first bonus picture among the panel's pictures
};
void AddBonusStickerRow(engine::Scene& scene, engine::SceneObject& card, const BonusRow& row,
                        const std::vector<engine::TextureHandle>& pictures,
                        std::function<void(int index)> choose);
// Whether the bonus row has a place in the panel: unlocked, or ads run this
// time (so that the row can be earned).
bool BonusRowShown();

}  // namespace app
