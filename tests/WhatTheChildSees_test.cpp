// The painting screen shows a child what is going on: the straight line
// follows the finger, the soft-paint toggle tells the truth, see-through paint
// lies on white paper, the tool buttons show pictures, "start again" asks with
// a tick and a cross, and the save is shown on the menu the child returns to.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "engine/io/Base64.h"
#include "engine/io/Png.h"
#include "engine/io/SettingsStore.h"
#include "tests/AppScript.h"
#include "tests/Screenshots.h"

namespace {

using namespace scenario;

const Rgba kAccent{255, 204, 26, 255}, kCross{255, 89, 77, 255};
const Rgba kInk{51, 41, 77, 255};      // the theme's text colour: rings
const Rgba kOutline{43, 45, 66, 255};  // the tool pictures' outlines

// A stored slot picture that is see-through everywhere (small: the canvas
// scales stored artwork to its size).
std::string SeeThroughPicture() {
    const std::vector<uint8_t> pixels(16 * 10 * 4, 0);
    auto png =
        engine::EncodePng(pixels, 16, 10, engine::RowOrder::BottomFirst, engine::PngSpeed::Fast);
    return engine::EncodeBase64(*png);
}

int CountPixels(const engine::RgbaImage& image, int x0, int y0, int x1, int y1, Rgba colour) {
    int count = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) count += PixelAt(image, x, y) == colour;
    return count;
}

TEST(WhatTheChildSees, LineSoftPaintPaperIconsStartAgainAndTheSave) {
    scenario::AppRun run;
    {
        std::filesystem::create_directories(run.data());
        auto store = engine::SettingsStore::Open(run.data() / engine::kSettingsFileName);
        store->SetString("blank_sheet1", SeeThroughPicture());
        store->Save();
    }
    RunApp(run,
           "wait 2\n"
           "tap @menu.drawing\n"
           "wait 3\n"
           "tap @menu.slot.1\n"  // see-through artwork
           "wait 90\n" +
               Screenshot("child_paper.png") +
               "tap @paint.back\n"  // to the menu
               "wait 3\n"
               "tap @menu.slot.0\n"  // never painted
               "wait 90\n" +
               Screenshot("child_tools.png") +
               "tap @paint.line\n"  // a line dragged and held
               "down 0 300 300\n"
               "move 0 400 325\n"
               "move 0 500 350\n"
               "move 0 700 400\n"
               "wait 2\n" +
               Screenshot("child_line_drag.png") +
               "up 0 700 400\n"
               "wait 2\n" +
               Screenshot("child_line_drawn.png") +
               "tap @paint.drawer\n"
               "wait 30\n"
               "tap @drawer.soft\n"   // on
               "tap @paint.eraser\n"  // it paints solid
               "tap @paint.brush\n"   // back to the brush
               "wait 2\n" +
               Screenshot("child_soft_after_eraser.png") +
               "tap @drawer.soft\n"  // on again
               "wait 2\n" +
               Screenshot("child_soft_on.png") +
               "tap @paint.drawer\n"  // the drawer shut and opened again
               "wait 30\n"
               "tap @paint.drawer\n"
               "wait 30\n" +
               Screenshot("child_soft_reopened.png") +
               "tap @paint.swatch.9\n"  // blue
               "tap @drawer.start-again\n"
               "wait 2\n" +
               Screenshot("child_start_again.png") +
               "tap @dialog.no\n"  // the cross
               "wait 2\n"
               "tap @drawer.start-again\n"
               "wait 2\n"
               "key escape\n"
               "wait 2\n"
               "tap @drawer.start-again\n"
               "wait 2\n"
               "tap 100 300\n"  // beside the card
               "wait 2\n" +
               Screenshot("child_start_again_kept.png") +
               "tap @drawer.start-again\n"
               "wait 2\n"
               "tap @dialog.yes\n"  // the tick
               "wait 2\n" +
               Screenshot("child_start_again_cleared.png") +
               "tap @paint.undo\n"  // brings the picture back
               "wait 2\n" +
               Screenshot("child_start_again_undone.png") +
               "tap @drawer.start-again\n"
               "wait 2\n"
               "tap @dialog.yes\n"
               "wait 2\n"
               "tap @paint.back\n"  // saves the cleared slot
               "wait 30\n" +
               Screenshot("child_menu_saved.png") + "quit\n");
    ASSERT_EQ(run.result.exitCode, 0) << run.result.err;

    ExpectPixels(Shot("child_paper.png"), {
                                              {"see-through canvas on paper", 640, 400, kPaper},
                                              {"see-through canvas, low", 1000, 650, kPaper},
                                          });

    const engine::RgbaImage tools = Shot("child_tools.png");
    ExpectPixels(tools, {
                            {"brush dot: red paint", 176, 56, kRed},
                            {"brush dot: ringed", 176, 44, kInk},
                            {"handle round the dot", 140, 56, kAccent},
                        });
    // Pictures instead of the font's dash and drop: each button shows the
    // pictures' dark outline, the font icons have none.
    for (const auto& [what, x] : {std::pair{"line", 546}, {"fill", 654}, {"more colours", 1104}})
        EXPECT_GT(CountPixels(tools, x - 40, 16, x + 40, 96, kOutline), 0) << what;

    // Held: the strip in the paint colour from the start to the finger, a
    // ringed dot at each end, nothing painted yet.
    const engine::RgbaImage drag = Shot("child_line_drag.png");
    ExpectPixels(drag, {
                           {"strip a quarter along", 400, 325, kRed},
                           {"strip half way", 500, 350, kRed},
                           {"start dot", 300, 300, kRed},
                           {"end dot under the finger", 700, 400, kRed},
                           {"paper off the line", 500, 250, kPaper},
                       });
    EXPECT_GT(CountPixels(drag, 670, 370, 730, 430, kInk), 0) << "the end dot's ring";
    const engine::RgbaImage drawn = Shot("child_line_drawn.png");
    ExpectPixels(drawn, {{"the line painted", 500, 350, kRed}});
    EXPECT_EQ(CountPixels(drawn, 670, 370, 730, 430, kInk), 0)
        << "the markers went with the finger";

    // The toggle's dark ring shows while it is on.
    ExpectPixels(Shot("child_soft_after_eraser.png"),
                 {{"soft paint off after the eraser", 46, 544, kCream}});
    ExpectPixels(Shot("child_soft_on.png"), {{"soft paint on", 46, 544, kInk}});
    // Reopened, the drawer's opacity slider (at its top) makes the brush solid
    // again: the toggle says so.
    ExpectPixels(Shot("child_soft_reopened.png"),
                 {{"soft paint off after reopening", 46, 544, kCream}});

    ExpectPixels(Shot("child_start_again.png"), {
                                                    {"the cross", 460, 420, kCross},
                                                    {"the tick", 700, 420, kOkGreen},
                                                });
    ExpectPixels(Shot("child_start_again_kept.png"), {
                                                         {"question closed", 640, 300, kPaper},
                                                         {"picture kept", 600, 375, kRed},
                                                     });
    ExpectPixels(Shot("child_start_again_cleared.png"),
                 {{"line cleared", 600, 375, kPaper}, {"brush dot turned blue", 176, 56, kBlue}});
    ExpectPixels(Shot("child_start_again_undone.png"), {{"line back", 600, 375, kRed}});

    // On the menu: the save's toast over the slots, and the cleared slot
    // keeps its "new drawing" pencil like the untouched ones.
    const engine::RgbaImage menu = Shot("child_menu_saved.png");
    const Rgba toast = PixelAt(menu, 640, 600);
    EXPECT_LT(int(toast[0]) + toast[1] + toast[2], 3 * 100) << "a dark toast card";
    const int firstSlot = CountPixels(menu, 470, 220, 540, 290, kPaper);
    EXPECT_EQ(firstSlot, CountPixels(menu, 1062, 220, 1132, 290, kPaper))
        << "the first slot looks like the untouched third one";
    EXPECT_LT(firstSlot, 70 * 70) << "with a pencil on it";

    auto store = engine::SettingsStore::Open(run.data() / engine::kSettingsFileName);
    EXPECT_EQ(store->GetString("blank_sheet0"), store->GetString("Clean Canvas"))
        << "the cleared slot is stored as the empty canvas";
}

}  // namespace
