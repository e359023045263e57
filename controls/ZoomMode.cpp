/*
 * Switches the canvas between drawing and zooming. The toggle calls SetMode, which sets the draw
 * mode aside or puts it back, and the hint's button stores a key that SetMode reads at each change
 * to decide whether to show the hint.
 */
#include "controls/ZoomMode.h"

#include "controls/CanvasLookup.h"
#include "controls/DrawModePaint.h"
#include "engine/io/Prefs.h"

using gravlin_Tintwell::DrawMode;

void ZoomMode::OnStart() {
    tintwell_ = TakeCanvas(gameObject());
    if (auto* toggle = GetComponent<engine::Toggle>())
        toggle->onValueChanged.Add([this](bool on) { SetMode(on); });
    if (buttonOKAnimation) buttonOKAnimation->onClick.Add([this] { OnAnimationZoom(); });
}

void ZoomMode::SetMode(bool value) {
    if (tintwell_) {
        if (value) {
            // Has to be saved before the next line overwrites it.
            previousMode = tintwell_->drawMode;
            tintwell_->drawMode = DrawMode::NoDraw;
        } else if (tintwell_->drawMode == DrawMode::NoDraw) {
            // A mode picked while zooming, such as Eraser, is not NoDraw and so is left alone.
            tintwell_->drawMode = previousMode;
        }
        tintwell_->SetPanZoomMode(value);
    }
    if (DrawModePaint::allowStickers) DrawModePaint::allowStickers(DrawMode::NoDraw);
    // A key that was never stored reads as 0, so the hint keeps coming until OnAnimationZoom
    // writes 1.
    if (engine::Prefs::GetInt(kAnimZoomKey) == 0 && canvasAnimZoom) canvasAnimZoom->SetActive(true);
}

void ZoomMode::OnAnimationZoom() {
    if (canvasAnimZoom) canvasAnimZoom->SetActive(false);
    engine::Prefs::SetInt(kAnimZoomKey, 1);
}

void ZoomMode::VisitRefs(engine::RefVisitor& v) {
    v(canvasAnimZoom);
    v(buttonOKAnimation);
    v(tintwell_);
}
