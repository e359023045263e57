// Stickers at the window shapes tablets and desktops give: the sticker panel
// inside the window and clear of the bars, a selected sticker's handles on
// screen and a finger wide, and, on the real binary, a text and a picture
// sticker placed from the panel and found again after a restart. The script
// names the controls, so its taps land where each layout puts them. Each size
// leaves its screenshots.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "engine/io/SettingsStore.h"
#include "stickers/EditText.h"
#include "stickers/TextManager.h"
#include "tests/StickerScreen.h"

namespace {

using scenario::Point;
using scenario::RunAt;
using scenario::SizeText;
using scenario::WindowCase;

constexpr float kSlack = 0.5f;

class StickerShapes : public scenario::StickerScreen {
protected:
    void ExpectInside(const engine::Rect& r, const std::string& what) const {
        EXPECT_GE(r.x, -kSlack) << what;
        EXPECT_GE(r.y, -kSlack) << what;
        EXPECT_LE(r.x + r.width, float(window_.width) + kSlack) << what;
        EXPECT_LE(r.y + r.height, float(window_.height) + kSlack) << what;
    }
    static bool Overlap(const engine::Rect& a, const engine::Rect& b) {
        return a.x + kSlack < b.x + b.width && b.x + kSlack < a.x + a.width &&
               a.y + kSlack < b.y + b.height && b.y + kSlack < a.y + a.height;
    }

    // Opens the menu and the painting screen at the size and checks the panel
    // and a selected sticker's handles.
    void LayOut(const WindowCase& w) {
        OpenMenu(w);
        OpenPainting();
        Click(Find("Drawer Handle"), 40);
        Click(Find("Stickers"), 20);  // the drawer slides away
        engine::SceneObject& panel = Find("Sticker Panel");
        EXPECT_TRUE(panel.activeInHierarchy());
        const engine::Rect panelRect = engine::ScreenRect(panel);
        ExpectInside(panelRect, "sticker panel");
        EXPECT_FALSE(Overlap(panelRect, engine::ScreenRect(Find("Palette")))) << "panel / palette";
        EXPECT_FALSE(Overlap(panelRect, engine::ScreenRect(Find("Top Bar")))) << "panel / top bar";

        // A new text sticker, selected in the middle of what the screen shows
        // above the panel, which keeps only its first row for typing: the
        // sticker is seen, its handles are on screen, clear of the bars, and
        // take a finger.
        Click(Find("Font 1"), 2);
        EXPECT_TRUE(panel.activeInHierarchy()) << "the first row stays for typing";
        EXPECT_FALSE(Find("Body").activeInHierarchy()) << "the rest makes way";
        stickers::EditText* text = stickers::TextManager::instance->SelectedText();
        EXPECT_NE(text, nullptr);
        if (text) {
            EXPECT_FALSE(Overlap(engine::ScreenRect(text->gameObject()), engine::ScreenRect(panel)))
                << "the new text is seen";
            // 64 px at 1280 x 720 held wide or 720 x 1280 upright, in proportion elsewhere.
            const float wide = float(w.width), tall = float(w.height);
            const float finger = 64 * (tall > wide ? std::min(wide / 720, tall / 1280)
                                                   : std::min(wide / 1280, tall / 720)) -
                                 kSlack;
            for (const char* name : {"Delete", "Allow", "Color"}) {
                engine::SceneObject* handle = &Find(name, "Sticker Handles");
                EXPECT_TRUE(handle->activeInHierarchy()) << name;
                const engine::Rect r = engine::ScreenRect(*handle);
                ExpectInside(r, handle->name());
                EXPECT_GE(r.width, finger) << handle->name();
                EXPECT_GE(r.height, finger) << handle->name();
                for (const char* bar : {"Top Bar", "Palette"})
                    EXPECT_FALSE(Overlap(r, engine::ScreenRect(Find(bar))))
                        << handle->name() << " under " << bar;
            }
            text->OnDeleteButton();
        }
        Frame();
    }
};

bool SameRegion(const engine::RgbaImage& a, const engine::RgbaImage& b, Point centre, int half) {
    for (int y = std::max(0, centre.y - half); y < std::min(a.height, centre.y + half); ++y)
        for (int x = std::max(0, centre.x - half); x < std::min(a.width, centre.x + half); ++x)
            if (scenario::PixelAt(a, x, y) != scenario::PixelAt(b, x, y)) return false;
    return true;
}

int NotPaper(const engine::RgbaImage& image, Point centre, int half) {
    int count = 0;
    for (int y = centre.y - half; y < centre.y + half; ++y)
        for (int x = centre.x - half; x < centre.x + half; ++x)
            count += scenario::PixelAt(image, x, y) != scenario::kPaper;
    return count;
}

TEST_F(StickerShapes, PanelAndStickersAtEveryWindowShape) {
    for (const WindowCase& w : scenario::kStickerWindows) {
        SCOPED_TRACE(SizeText(w));
        LayOut(w);
        const std::string size = SizeText(w);
        const auto shot = [&](const char* what) {
            return scenario::ScreenshotDir() /
                   ("stickers_" + std::string(what) + "_" + size + ".png");
        };
        const Point textAt{int(w.width * 0.32f), int(w.height * 0.42f)};
        const Point pictureAt{int(w.width * 0.68f), int(w.height * 0.58f)};
        const std::string openPanel = "tap @paint.drawer\nwait 30\ntap @drawer.stickers\nwait 30\n";
        const std::string openSlot =
            "wait 3\ntap @menu.drawing\nwait 3\ntap @menu.slot.0\nwait 90\n";
        const auto screenshot = [&](const char* what) {
            return "screenshot " + shot(what).string() + "\n";
        };
        const auto tap = [](const char* id) { return "tap @" + std::string(id) + "\nwait 2\n"; };
        // A new sticker is dragged from where it appears.
        const std::string first = openSlot + openPanel + screenshot("panel") +
                                  tap("stickers.font.0") + screenshot("text_selected") +
                                  "drag @sticker.text " + textAt.Text() + " 10\nwait 2\n" +
                                  tap("paint.brush") + openPanel + tap("stickers.picture.9") +
                                  screenshot("picture_selected") + "drag @sticker.picture " +
                                  pictureAt.Text() + " 10\nwait 2\n" + tap("paint.brush") +
                                  screenshot("placed") + "tap @paint.back\nwait 30\nquit\n";
        testsupport::TempDir data;
        const auto run = RunAt(w, data / "data", first);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const auto again = RunAt(w, data / "data", openSlot + screenshot("reopened") + "quit\n");
        ASSERT_EQ(again.exitCode, 0) << again.err;

        const engine::RgbaImage placed = scenario::ReadScreenshot(shot("placed"));
        const engine::RgbaImage reopened = scenario::ReadScreenshot(shot("reopened"));
        ASSERT_EQ(placed.width, w.width);
        ASSERT_EQ(reopened.height, w.height);
        const int half = int(60 * std::min(w.width / 1280.0f, w.height / 720.0f));
        EXPECT_GT(NotPaper(placed, textAt, half), 0) << "the text sticker";
        EXPECT_GT(NotPaper(placed, pictureAt, half), 0) << "the picture sticker";
        EXPECT_TRUE(SameRegion(placed, reopened, textAt, half)) << "the text sticker again";
        EXPECT_TRUE(SameRegion(placed, reopened, pictureAt, half)) << "the picture sticker again";
    }
}

// A page full of pictures (100, piled in a corner): choosing one more shows
// the note over the panel, and its pill holds its whole line at every window
// shape, the letters ending well inside its right end.
TEST(FullPageNote, HoldsItsLineInItsPillAtEveryWindowShape) {
    constexpr scenario::Rgba kAccent{255, 204, 26, 255};
    for (const WindowCase& w : scenario::kStickerWindows) {
        SCOPED_TRACE(SizeText(w));
        testsupport::TempDir data;
        std::filesystem::create_directories(data / "data");
        {
            auto store = engine::SettingsStore::Open(data / "data" / engine::kSettingsFileName);
            for (int i = 0; i < 100; ++i) {
                const std::string name = i == 0 ? "Image" : "Image" + std::to_string(i);
                store->SetString("Posisition" + name + "blank_sheet0", "-900,-560");
                store->SetInt("Image Index" + name + "blank_sheet0", 0);
            }
            store->SetInt("Child Count Imageblank_sheet0", 100);
            store->SetString("Sticker Unitsblank_sheet0", "Picture");
        }
        const auto shot =
            scenario::ScreenshotDir() / ("stickers_full_note_" + SizeText(w) + ".png");
        const auto run = RunAt(w, data / "data",
                               "wait 3\ntap @menu.drawing\nwait 3\ntap @menu.slot.0\nwait 90\n"
                               "tap @paint.drawer\nwait 30\ntap @drawer.stickers\nwait 30\n"
                               "tap @stickers.picture.0\nwait 5\nscreenshot " +
                                   shot.string() + "\nquit\n");
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const engine::RgbaImage image = scenario::ReadScreenshot(shot);
        ASSERT_EQ(image.width, w.width);
        // The pill: the rows with a long run of its colour, above and below its line.
        int top = -1, bottom = -1, left = 0, right = 0;
        for (int y = 0; y < image.height; ++y) {
            int run = 0;
            for (int x = 0; x < image.width; ++x) {
                run = scenario::PixelAt(image, x, y) == kAccent ? run + 1 : 0;
                if (run < 200) continue;
                if (top < 0) top = y;
                bottom = y;
                if (run > right - left) left = x - run + 1, right = x;
            }
        }
        ASSERT_GE(top, 0) << "no note";
        ASSERT_GT(bottom - top, 30);
        int lastLetter = -1;  // the rightmost dark pixel in the pill's rows
        for (int y = top; y <= bottom; ++y)
            for (int x = left; x < std::min(image.width, right + 60); ++x) {
                const scenario::Rgba p = scenario::PixelAt(image, x, y);
                if (p[0] + p[1] + p[2] < 240) lastLetter = std::max(lastLetter, x);
            }
        EXPECT_GT(lastLetter, left + (right - left) / 2) << "the line is there";
        EXPECT_LE(lastLetter, right - 8) << "the line ends inside its pill";
    }
}

}  // namespace
