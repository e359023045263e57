#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace gravlin_Tintwell {
class Tintwell;
}
class SheetBacking;

// The part of a sheet that must show between the painting screen's bars, as
// fractions of its size from the bottom-left corner. Rows: from kSheetFrameBottom
// to kSheetFrameTop; the pages are rendered with their drawing inside them
// (content/CMakeLists.txt), and on the 1280 x 800 reference screen they are
// exactly the band between the 88-unit palette and the 112-unit top bar, with
// the sheet filling the window. Columns: the drawing (x 432..1616 of 2048)
// with a margin of 72 sheet pixels, so that a narrow window shows all of the
// drawing rather than all of the paper around it.
inline constexpr float kSheetFrameBottom = 88.0f / 800.0f;
inline constexpr float kSheetFrameTop = 688.0f / 800.0f;
inline constexpr float kSheetFrameLeft = 360.0f / 2048.0f;
inline constexpr float kSheetFrameRight = 1688.0f / 2048.0f;

// Where a sheet of `sheet` pixels shows on the screen (pixels, origin
// bottom-left) so that it keeps its aspect and its frame fits `clear`, the
// part of the band between the bars that no control floats over: the sheet
// as large as that allows, in whole pixels, its frame centred in the band and
// moved only as far as it must to stay in `clear`. What it leaves of the
// window shows the desk behind it.
engine::Rect FitSheet(const engine::Rect& band, const engine::Rect& clear, engine::Vector2 sheet);
inline engine::Rect FitSheet(const engine::Rect& band, engine::Vector2 sheet) {
    return FitSheet(band, band, sheet);
}

// The band with the rectangles cut off: each from the side of the band it
// stands at that leaves the more of it.
engine::Rect ClearOf(engine::Rect band, const std::vector<engine::Rect>& controls);

// Keeps the canvas's quad fitted between two bars (UI objects) and clear of
// the controls that float beside it as the window and the bars change;
// hidden bars count where they would be.
class SheetFit final : public engine::ComponentOf<SheetFit> {
public:
    engine::Ref<gravlin_Tintwell::Tintwell> canvas;
    engine::Ref<engine::SceneObject> topBar, bottomBar;
    std::vector<engine::Ref<engine::SceneObject>> keepClearOf;
    engine::Ref<SheetBacking> backing;  // follows the sheet wherever it is fitted

    // The sheet's rectangle on the screen now; empty while there is no canvas.
    engine::Rect Fitted() const;
    void VisitRefs(engine::RefVisitor& visit) override;

protected:
    // Every frame after the updates: the canvas builds a full-window quad
    // whenever it sets itself up again (a new page).
    void OnStart() override { Apply(); }
    void OnLateUpdate() override { Apply(); }

private:
    void Apply();
};
