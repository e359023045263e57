/*
 * Places the painting's texture so that its frame, the part between the kSheetFrame fractions,
 * fills the screen left between two bars. Fitted() starts from the whole window, cuts the bars off
 * with OnScreen() and lets FitSheet() centre the frame in what remains; Apply() hands the result
 * to the canvas. Nothing is cached, so Apply() has to run again after the window, the bars or the
 * texture size change.
 */
#include "app/SheetFit.h"

#include <algorithm>
#include <cmath>

#include "canvas/Tintwell.h"
#include "engine/core/Engine.h"
#include "engine/ui/RectTransform.h"

namespace {

// A UI object's rectangle in screen pixels.
engine::Rect OnScreen(engine::SceneObject& object) {
    const engine::Rect r = engine::LocalRect(object);
    const engine::Affine2D toScreen = engine::LocalToScreen(object);
    const engine::Vector2 a = toScreen.Apply({r.x, r.y});
    const engine::Vector2 b = toScreen.Apply({r.x + r.width, r.y + r.height});
    // The transform may flip an axis, so either corner can be the lower one; min and abs keep the
    // size positive.
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

}  // namespace

engine::Rect FitSheet(const engine::Rect& band, engine::Vector2 sheet) {
    // An empty rectangle means "no fit", and also keeps zero sizes out of the divisions below.
    if (sheet.x <= 0 || sheet.y <= 0 || band.width <= 0 || band.height <= 0) return {};
    const float frameW = (kSheetFrameRight - kSheetFrameLeft) * sheet.x;
    const float frameH = (kSheetFrameTop - kSheetFrameBottom) * sheet.y;
    // The smaller ratio, so the frame fits both ways: a 500 x 400 frame in a 1000 x 600 band gives
    // min(2, 1.5) = 1.5.
    const float scale = std::min(band.width / frameW, band.height / frameH);
    const float w = std::round(scale * sheet.x), h = std::round(scale * sheet.y);
    // The frame's middle on the band's middle.
    const float x =
        std::round(band.x + band.width / 2 - (kSheetFrameLeft + kSheetFrameRight) / 2 * w);
    const float y =
        std::round(band.y + band.height / 2 - (kSheetFrameBottom + kSheetFrameTop) / 2 * h);
    return {x, y, w, h};
}

engine::Rect SheetFit::Fitted() const {
    const gravlin_Tintwell::Tintwell* sheet = canvas.get();
    if (!sheet || !engine::Engine::HasCurrent()) return {};
    const engine::Engine& e = engine::Engine::Current();
    engine::Rect band{0, 0, float(e.windowWidth()), float(e.windowHeight())};
    if (engine::SceneObject* bar = bottomBar.get()) {
        const engine::Rect r = OnScreen(*bar);
        // The height goes first, as it needs the old band.y. With an 800 high window and a bar
        // from 0 to 100, the band becomes 700 high from y = 100.
        band.height -= r.y + r.height - band.y;
        band.y = r.y + r.height;
    }
    // Measured from the band's raised bottom, so the bottom bar has to be handled first. Bars that
    // meet leave no height, and FitSheet() then returns an empty rectangle.
    if (engine::SceneObject* bar = topBar.get()) band.height = OnScreen(*bar).y - band.y;
    return FitSheet(band, {float(sheet->texWidth), float(sheet->texHeight)});
}

void SheetFit::Apply() {
    gravlin_Tintwell::Tintwell* sheet = canvas.get();
    if (!sheet) return;
    const engine::Rect fitted = Fitted();
    // Without a fit the sheet stays where it was.
    if (fitted.width > 0) sheet->ShowOnScreenRect(fitted);
}

void SheetFit::VisitRefs(engine::RefVisitor& visit) {
    visit(canvas);
    visit(topBar);
    visit(bottomBar);
}
