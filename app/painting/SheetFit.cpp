#include "app/painting/SheetFit.h"

#include <algorithm>
#include <cmath>

#include "canvas/Tintwell.h"
#include "engine/core/Engine.h"
#include "engine/ui/RectTransform.h"

engine::Rect FitSheet(const engine::Rect& band, engine::Vector2 sheet) {
    if (sheet.x <= 0 || sheet.y <= 0 || band.width <= 0 || band.height <= 0) return {};
    const float frameW = (kSheetFrameRight - kSheetFrameLeft) * sheet.x;
    const float frameH = (kSheetFrameTop - kSheetFrameBottom) * sheet.y;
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
        const engine::Rect r = engine::ScreenRect(*bar);
        band.height -= r.y + r.height - band.y;
        band.y = r.y + r.height;
    }
    if (engine::SceneObject* bar = topBar.get()) band.height = engine::ScreenRect(*bar).y - band.y;
    return FitSheet(band, {float(sheet->texWidth), float(sheet->texHeight)});
}

void SheetFit::Apply() {
    gravlin_Tintwell::Tintwell* sheet = canvas.get();
    if (!sheet) return;
    const engine::Rect fitted = Fitted();
    if (fitted.width > 0) sheet->ShowOnScreenRect(fitted);
}

void SheetFit::VisitRefs(engine::RefVisitor& visit) {
    visit(canvas);
    visit(topBar);
    visit(bottomBar);
}
