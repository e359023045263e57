/*
 * Works out where the sheet goes in the window and puts it there. Fitted takes the band between
 * the two bars, ClearOf trims it for floating controls, and FitSheet scales the sheet so that its
 * inner frame fits what is left. Apply hands the result to the canvas. Rectangles are in screen
 * pixels with y growing upwards, and an empty one means there is no fit.
 */
#include "app/painting/SheetFit.h"

#include "app/painting/SheetBacking.h"

#include <algorithm>
#include <cmath>

#include "canvas/Tintwell.h"
#include "engine/core/Engine.h"
#include "engine/ui/RectTransform.h"

engine::Rect FitSheet(const engine::Rect& band, const engine::Rect& clear, engine::Vector2 sheet) {
    if (sheet.x <= 0 || sheet.y <= 0 || clear.width <= 0 || clear.height <= 0) return {};
    const float frameW = (kSheetFrameRight - kSheetFrameLeft) * sheet.x;
    const float frameH = (kSheetFrameTop - kSheetFrameBottom) * sheet.y;
    // The tighter side decides: a 400 by 300 frame in a clear part of 800 by 450 gives ratios 2
    // and 1.5, so 1.5 is used.
    const float scale = std::min(clear.width / frameW, clear.height / frameH);
    const float w = std::round(scale * sheet.x), h = std::round(scale * sheet.y);
    // The frame's middle on the band's middle, then into the clear part.
    const float left = kSheetFrameLeft * w, right = kSheetFrameRight * w;
    const float low = kSheetFrameBottom * h, high = kSheetFrameTop * h;
    float x = band.x + band.width / 2 - (left + right) / 2;
    float y = band.y + band.height / 2 - (low + high) / 2;
    // The lower bound puts the frame's left edge on the clear part's left edge. Rounding can make
    // the frame slightly wider than the clear part, and std::clamp must not get an upper bound
    // below its lower one, hence the max.
    x = std::clamp(x, clear.x - left, std::max(clear.x - left, clear.x + clear.width - right));
    y = std::clamp(y, clear.y - low, std::max(clear.y - low, clear.y + clear.height - high));
    return {std::round(x), std::round(y), w, h};
}

engine::Rect ClearOf(engine::Rect band, const std::vector<engine::Rect>& controls) {
    for (const engine::Rect& r : controls) {
        const float right = band.x + band.width, top = band.y + band.height;
        // A control that only touches the band's border cuts nothing. Each cut works on the band
        // left by the earlier ones, so the order of the controls can matter.
        if (r.width <= 0 || r.height <= 0 || r.x >= right || r.x + r.width <= band.x ||
            r.y >= top || r.y + r.height <= band.y)
            continue;
        // Cut off the side the control stands at, across or along: the cut
        // that keeps the larger band.
        const bool atLeft = r.x + r.width / 2 < band.x + band.width / 2;
        const bool atBottom = r.y + r.height / 2 < band.y + band.height / 2;
        engine::Rect across = band, along = band;
        if (atLeft) {
            across.x = r.x + r.width;
            across.width = right - across.x;
        } else {
            across.width = r.x - band.x;
        }
        if (atBottom) {
            along.y = r.y + r.height;
            along.height = top - along.y;
        } else {
            along.height = r.y - band.y;
        }
        // A control reaching past the far side gives a negative length. It counts as zero here, so
        // two negatives cannot multiply into a large area.
        const auto area = [](const engine::Rect& b) {
            return std::max(b.width, 0.0f) * std::max(b.height, 0.0f);
        };
        // With a 1000 by 600 band and a 100 by 200 control in its low left corner, across keeps
        // 900 by 600 and along 1000 by 400, so across wins. It also wins ties.
        band = area(across) >= area(along) ? across : along;
    }
    return band;
}

engine::Rect SheetFit::Fitted() const {
    const gravlin_Tintwell::Tintwell* sheet = canvas.get();
    if (!sheet || !engine::Engine::HasCurrent()) return {};
    const engine::Engine& e = engine::Engine::Current();
    engine::Rect band{0, 0, float(e.windowWidth()), float(e.windowHeight())};
    if (engine::SceneObject* bar = bottomBar.get()) {
        const engine::Rect r = engine::ScreenRect(*bar);
        // The height must shrink before band.y moves, as it uses the old value. In a window 1000
        // high, a bar from 0 to 120 leaves 880 starting at 120.
        band.height -= r.y + r.height - band.y;
        band.y = r.y + r.height;
    }
    if (engine::SceneObject* bar = topBar.get()) band.height = engine::ScreenRect(*bar).y - band.y;
    std::vector<engine::Rect> floating;
    for (const engine::Ref<engine::SceneObject>& control : keepClearOf)
        if (control && control->activeInHierarchy())
            floating.push_back(engine::ScreenRect(*control));
    return FitSheet(band, ClearOf(band, floating),
                    {float(sheet->texWidth), float(sheet->texHeight)});
}

void SheetFit::Apply() {
    gravlin_Tintwell::Tintwell* sheet = canvas.get();
    if (!sheet) return;
    const engine::Rect fitted = Fitted();
    if (fitted.width > 0) sheet->ShowOnScreenRect(fitted);
    // Runs after the canvas is placed, because the backing reads the canvas's quad. An empty fit
    // leaves the canvas where it was.
    if (backing) backing->Follow();
}

void SheetFit::VisitRefs(engine::RefVisitor& visit) {
    visit(canvas);
    visit(topBar);
    visit(bottomBar);
    visit(keepClearOf);
    visit(backing);
}
