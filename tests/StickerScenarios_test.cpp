// Stickers as a child manages them, on the real binary at 1280 x 800,
// 1280 x 720, 1024 x 768 and 800 x 1280: a picture placed, zoomed with the
// page and reopened at another window shape on the same spot of the page; the
// tick giving back the brush, which then paints; an older sticker selected
// while the panel is open; undo and redo walking through sticker steps and
// strokes; start again clearing paint and stickers as one undo step. The
// scripts name the controls; where the page lies, and so the points on it,
// are read off the screen built here at each size. Each size leaves its
// screenshots (sticker_steps_<what>_<size>.png).
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "app/painting/SheetFit.h"
#include "engine/io/SettingsStore.h"
#include "stickers/EditImage.h"
#include "stickers/ImageManager.h"
#include "tests/AppScript.h"
#include "tests/StickerScreen.h"

namespace {

using scenario::DragBetween;
using scenario::Point;
using scenario::RunAt;
using scenario::SizeText;
using scenario::WindowCase;

// A rectangle of a screenshot, from its top-left corner.
struct Box {
    int x0, y0, x1, y1;
};

// The apple sticker's red skin, and the brush's red paint.
bool AppleRed(const scenario::Rgba& p) {
    return p[0] > 200 && p[1] > 50 && p[1] < 130 && p[2] > 50 && p[2] < 130;
}
bool PaintRed(const scenario::Rgba& p) {
    return p == scenario::kRed;
}
// The green of the confirm handle's face.
bool HandleGreen(const scenario::Rgba& p) {
    return p[0] == 77 && p[1] == 179 && p[2] == 89;
}

struct Found {
    int count = 0;
    float x = 0, y = 0;  // their middle
};

Found Count(const engine::RgbaImage& image, Box box,
            const std::function<bool(const scenario::Rgba&)>& is) {
    Found found;
    for (int y = std::max(box.y0, 0); y < std::min(box.y1, image.height); ++y)
        for (int x = std::max(box.x0, 0); x < std::min(box.x1, image.width); ++x)
            if (is(scenario::PixelAt(image, x, y))) {
                ++found.count;
                found.x += float(x);
                found.y += float(y);
            }
    if (found.count) found.x /= float(found.count), found.y /= float(found.count);
    return found;
}

Box Around(Point p, int half) {
    return {p.x - half, p.y - half, p.x + half, p.y + half};
}

std::string TapId(const char* id, int wait = 3) {
    return "tap @" + std::string(id) + "\nwait " + std::to_string(wait) + "\n";
}

// Where the page and the points on it lie, at one window size.
struct Screen {
    WindowCase window;
    Point brush;                 // the brush's toggle, whose ring is looked for
    Point newSticker;            // where a new picture sticker appears
    Point movedTo;               // clear of the open panel
    Point strokeFrom, strokeTo;  // a stroke across the lower right of the page
    engine::Rect sheet;          // the page on the screen, from the bottom left
    float pixelsPerUnit = 1;     // screen pixels per pixel of the page
    int appleSide = 0;           // a new apple's side on the screen

    // A point of the page, from its bottom-left corner in fractions of its size.
    Point OnPage(float fx, float fy) const {
        return {int(sheet.x + fx * sheet.width), window.height - int(sheet.y + fy * sheet.height)};
    }
    // A screen point back in fractions of the page.
    std::pair<float, float> Fraction(float x, float y) const {
        return {(x - sheet.x) / sheet.width, (float(window.height) - y - sheet.y) / sheet.height};
    }
    static std::string OpenSlot() {
        return "wait 3\n" + TapId("menu.drawing") + TapId("menu.slot.0", 90);
    }
    static std::string OpenPanel() {
        return TapId("paint.drawer", 30) + TapId("drawer.stickers", 30);
    }
    static std::string PlaceApple() { return OpenPanel() + TapId("stickers.picture.0", 5); }
    std::string Shot(const char* what) const {
        return scenario::Screenshot("sticker_steps_" + std::string(what) + "_" + SizeText(window) +
                                    ".png");
    }
    engine::RgbaImage Read(const char* what) const {
        return scenario::Shot("sticker_steps_" + std::string(what) + "_" + SizeText(window) +
                              ".png");
    }
};

class StickerScenarios : public scenario::StickerScreen {
protected:
    Screen LayOut(const WindowCase& w) {
        Screen s;
        s.window = w;
        OpenMenu(w);
        OpenPainting();
        s.brush = Centre(Find("Brush"));
        const SheetFit* fit = engine::Engine::FindObjectOfType<SheetFit>();
        EXPECT_NE(fit, nullptr);
        if (fit) s.sheet = fit->Fitted();
        s.pixelsPerUnit = s.sheet.width / 2048;
        s.appleSide = int(stickers::kNewPictureSize * s.pixelsPerUnit);
        s.strokeFrom = s.OnPage(0.62f, 0.3f);
        s.strokeTo = s.OnPage(0.78f, 0.3f);
        Click(Find("Drawer Handle"), 40);
        Click(Find("Stickers"), 20);  // the drawer slides away
        // Where a sticker lies clear of the open panel: above it where the
        // window is tall enough, else left of it.
        const engine::Rect panel = engine::ScreenRect(Find("Sticker Panel"));
        const float barBottom = engine::ScreenRect(Find("Top Bar")).y;
        const float room = barBottom - (panel.y + panel.height);
        const float side = float(s.appleSide);
        const engine::Vector2 clear =
            room > side + 20
                ? engine::Vector2{float(w.width) * 0.3f, panel.y + panel.height + room / 2}
                : engine::Vector2{panel.x - side / 2 - 10, panel.y + panel.height / 2};
        Click(Find("Picture 1"), 3);
        stickers::EditImage* apple = stickers::ImageManager::instance->SelectedImage();
        EXPECT_NE(apple, nullptr);
        if (apple) {
            s.newSticker = Centre(apple->gameObject());
            s.movedTo = {int(clear.x), w.height - int(clear.y)};
        }
        return s;
    }

    void ForEachShape(const std::function<void(const Screen&, const Screen&)>& check) {
        std::vector<Screen> screens;
        for (const WindowCase& w : scenario::kStickerWindows) screens.push_back(LayOut(w));
        for (size_t i = 0; i < screens.size(); ++i) {
            SCOPED_TRACE(SizeText(screens[i].window));
            check(screens[i], screens[(i + 1) % screens.size()]);
        }
    }
};

// The apple lies on the page: zoomed twice as close it covers four times the
// screen, and reopened at the next window shape it lies on the same spot of
// the page at that shape's size.
TEST_F(StickerScenarios, AStickerZoomsWithThePageAndReopensOnItsSpotAtAnotherShape) {
    ForEachShape([&](const Screen& s, const Screen& other) {
        testsupport::TempDir data;
        const auto run =
            RunAt(s.window, data / "data",
                  s.OpenSlot() + s.PlaceApple() + TapId("sticker.confirm") + s.Shot("placed") +
                      TapId("paint.zoom-in", 20) + TapId("paint.zoom-in", 20) + s.Shot("zoomed") +
                      TapId("paint.back", 30) + "quit\n");
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const auto again = RunAt(other.window, data / "data",
                                 other.OpenSlot() + other.Shot("reopened") + "quit\n");
        ASSERT_EQ(again.exitCode, 0) << again.err;

        const Found placed = Count(s.Read("placed"), Around(s.newSticker, s.appleSide), AppleRed);
        const Found zoomed =
            Count(s.Read("zoomed"), Around(s.newSticker, s.appleSide * 3 / 2), AppleRed);
        ASSERT_GT(placed.count, s.appleSide * s.appleSide / 4);
        EXPECT_NEAR(float(zoomed.count) / float(placed.count), 4, 0.6) << "zoomed with the page";

        const auto [fx, fy] = s.Fraction(placed.x, placed.y);
        const Found reopened =
            Count(other.Read("reopened"), Around(other.OnPage(fx, fy), other.appleSide), AppleRed);
        const auto [ox, oy] = other.Fraction(reopened.x, reopened.y);
        EXPECT_NEAR(ox, fx, 0.01) << "the same spot across the page";
        EXPECT_NEAR(oy, fy, 0.01) << "the same spot up the page";
        const float scale = other.pixelsPerUnit / s.pixelsPerUnit;
        EXPECT_NEAR(float(reopened.count), float(placed.count) * scale * scale,
                    0.1f * float(placed.count) * scale * scale)
            << "the same size on the page";
        auto store = engine::SettingsStore::Open(data / "data" / engine::kSettingsFileName);
        EXPECT_EQ(store->GetString("Sticker Unitsblank_sheet0"), "Picture");
    });
}

// The tick gives back the brush, ringed, and a drag then paints. With the
// panel open a tap selects the older sticker (its handles show). Undo takes
// back the stroke, the move and the placing in turn, and redo puts them back.
TEST_F(StickerScenarios, TickPaintSelectAnOlderStickerThenUndoAndRedo) {
    ForEachShape([&](const Screen& s, const Screen&) {
        testsupport::TempDir data;
        const std::string script =
            s.OpenSlot() + s.Shot("start") + s.PlaceApple() + "drag @sticker.picture " +
            s.movedTo.Text() + " 10\nwait 2\n" + TapId("sticker.confirm") + s.Shot("ticked") +
            DragBetween(s.strokeFrom, s.strokeTo) + s.Shot("painted") + s.OpenPanel() +
            TapId("sticker.picture") + s.Shot("older_selected") + TapId("stickers.close") +
            TapId("sticker.confirm") + TapId("paint.undo") + s.Shot("undo1") + TapId("paint.undo") +
            s.Shot("undo2") + TapId("paint.undo") + s.Shot("undo3") + TapId("paint.redo") +
            TapId("paint.redo") + TapId("paint.redo") + s.Shot("redo3") + "quit\n";
        const auto run = RunAt(s.window, data / "data", script);
        ASSERT_EQ(run.exitCode, 0) << run.err;

        const int side = s.appleSide;
        const Box strokeBox{s.strokeFrom.x - 20, s.strokeFrom.y - 20, s.strokeTo.x + 20,
                            s.strokeTo.y + 20};
        // The brush's ring, as the screen showed it before any sticker.
        const Box ring{s.brush.x - 48, s.brush.y - 48, s.brush.x + 48, s.brush.y + 48};
        const auto ringed = [](const scenario::Rgba& p) {  // the theme's dark text colour
            return std::abs(p[0] - 51) <= 4 && std::abs(p[1] - 41) <= 4 && std::abs(p[2] - 77) <= 4;
        };
        const int ringAtStart = Count(s.Read("start"), ring, ringed).count;
        ASSERT_GT(ringAtStart, 50);
        EXPECT_EQ(Count(s.Read("ticked"), ring, ringed).count, ringAtStart) << "brush ringed";
        EXPECT_GT(Count(s.Read("painted"), strokeBox, PaintRed).count, 100) << "the brush paints";
        EXPECT_GT(Count(s.Read("older_selected"), Around(s.movedTo, side), HandleGreen).count, 100)
            << "the older sticker's handles";

        const auto appleAt = [&](const char* shot, Point where) {
            return Count(s.Read(shot), Around(where, side * 2 / 3), AppleRed).count >
                   side * side / 4;
        };
        const auto painted = [&](const char* shot) {
            return Count(s.Read(shot), strokeBox, PaintRed).count > 100;
        };
        EXPECT_FALSE(painted("undo1"));
        EXPECT_TRUE(appleAt("undo1", s.movedTo));
        EXPECT_TRUE(appleAt("undo2", s.newSticker)) << "moved back";
        EXPECT_FALSE(appleAt("undo2", s.movedTo));
        EXPECT_FALSE(appleAt("undo3", s.newSticker)) << "placing undone";
        EXPECT_TRUE(appleAt("redo3", s.movedTo));
        EXPECT_TRUE(painted("redo3"));
    });
}

// Start again clears the paint and the stickers; one undo brings both back,
// redo clears them again, and the cleared page is what is stored.
TEST_F(StickerScenarios, StartAgainClearsPaintAndStickersAsOneUndoStep) {
    ForEachShape([&](const Screen& s, const Screen&) {
        testsupport::TempDir data;
        const std::string startAgain = TapId("paint.drawer", 30) + TapId("drawer.start-again", 5) +
                                       TapId("dialog.yes", 5) + TapId("paint.drawer", 30);
        const auto run =
            RunAt(s.window, data / "data",
                  s.OpenSlot() + s.PlaceApple() + TapId("sticker.confirm") +
                      DragBetween(s.strokeFrom, s.strokeTo) + startAgain + s.Shot("cleared") +
                      TapId("paint.undo") + s.Shot("cleared_undone") + TapId("paint.redo") +
                      TapId("paint.back", 30) + "quit\n");
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const auto again =
            RunAt(s.window, data / "data", s.OpenSlot() + s.Shot("cleared_reopened") + "quit\n");
        ASSERT_EQ(again.exitCode, 0) << again.err;

        const Box apple = Around(s.newSticker, s.appleSide * 2 / 3);
        const Box stroke{s.strokeFrom.x - 20, s.strokeFrom.y - 20, s.strokeTo.x + 20,
                         s.strokeTo.y + 20};
        const int enough = s.appleSide * s.appleSide / 4;
        for (const char* shot : {"cleared", "cleared_reopened"}) {
            SCOPED_TRACE(shot);
            EXPECT_LT(Count(s.Read(shot), apple, AppleRed).count, 10);
            EXPECT_LT(Count(s.Read(shot), stroke, PaintRed).count, 10);
        }
        EXPECT_GT(Count(s.Read("cleared_undone"), apple, AppleRed).count, enough);
        EXPECT_GT(Count(s.Read("cleared_undone"), stroke, PaintRed).count, 100);
        auto store = engine::SettingsStore::Open(data / "data" / engine::kSettingsFileName);
        EXPECT_EQ(store->GetInt("Child Count Imageblank_sheet0"), 0);
    });
}

}  // namespace
