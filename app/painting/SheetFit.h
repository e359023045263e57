#pragma once

#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace gravlin_Tintwell {
class Tintwell;
}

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
// bottom-left) so that it keeps its aspect and its frame fits the band between
// the bars, centred in it: the sheet as large as that allows, in whole
// pixels. What it leaves of the window shows the paper colour behind it.
engine::Rect FitSheet(const engine::Rect& band, engine::Vector2 sheet);

// Keeps the canvas's quad fitted between two bars (UI objects) as the window
// and the bars change; hidden bars count where they would be.
class SheetFit final : public engine::ComponentOf<SheetFit> {
public:
    engine::Ref<gravlin_Tintwell::Tintwell> canvas;
    engine::Ref<engine::SceneObject> topBar, bottomBar;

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
