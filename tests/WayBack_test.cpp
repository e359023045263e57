// The painting screen never traps a child and never loses a tap: every panel
// has a way back, a bucket tap always fills, and a stroke that slides over
// the bars is not joined across them.
#include <gtest/gtest.h>

#include "tests/AppScript.h"
#include "tests/Screenshots.h"

namespace {

using namespace scenario;

// The colour picker dragged by its title bar into the bottom-right corner
// keeps its OK button in the window; Escape, a tap on the backdrop and the
// back key close the picker, the sampler and the drawer.
TEST(WayBack, EveryPanelStaysReachableAndClosesWithEscapeOrTheBackdrop) {
    scenario::AppRun run;
    RunApp(run,
           "wait 3\n"
           "tap @paint.picker\n"  // more colours
           "wait 2\n"
           "drag @picker.title 1279 799 10\n"  // as far as it goes
           "wait 2\n" +
               Screenshot("wayback_picker_dragged.png") +
               "key escape\n"
               "wait 2\n" +
               Screenshot("wayback_picker_escape.png") +
               "tap @paint.picker\n"
               "wait 2\n"
               "tap 100 300\n"  // the dim backdrop beside the panel
               "wait 2\n" +
               Screenshot("wayback_picker_backdrop.png") +
               "tap @paint.picker\n"
               "wait 2\n"
               "key ac back\n"
               "wait 2\n" +
               Screenshot("wayback_picker_back_key.png") +
               "tap @paint.sampler\n"
               "wait 2\n" +
               Screenshot("wayback_sampler.png") +
               "key escape\n"
               "wait 2\n" +
               Screenshot("wayback_sampler_escape.png") +
               "tap @paint.drawer\n"
               "wait 30\n" +
               Screenshot("wayback_drawer.png") +
               "key escape\n"
               "wait 30\n" +
               Screenshot("wayback_drawer_escape.png") + "quit\n",
           {"--scene", "1"});
    ASSERT_EQ(run.result.exitCode, 0) << run.result.err;

    // Panel 720 x 560 at scale 1, OK 120 x 80 at 24 from its bottom-right corner.
    ExpectPixels(Shot("wayback_picker_dragged.png"),
                 {
                     {"panel's right edge on the window's", 1279, 500, kPaper},
                     {"OK button in the corner", 1146, 710, kOkGreen},
                     {"OK's right end", 1240, 750, kOkGreen},
                 });
    for (const char* shot : {"wayback_picker_escape.png", "wayback_picker_backdrop.png",
                             "wayback_picker_back_key.png"}) {
        SCOPED_TRACE(shot);
        ExpectPixels(Shot(shot), {
                                     {"canvas without the backdrop", 640, 400, kPaper},
                                     {"canvas where the panel was", 1000, 500, kPaper},
                                     {"colour unchanged", 864, 40, kRed},
                                 });
    }
    ExpectPixels(Shot("wayback_sampler.png"), {{"sampler card", 580, 640, kCream}});
    ExpectPixels(Shot("wayback_sampler_escape.png"), {{"card gone", 580, 640, kPaper}});
    ExpectPixels(Shot("wayback_drawer.png"), {{"open drawer", 30, 620, kCream}});
    ExpectPixels(Shot("wayback_drawer_escape.png"), {{"drawer closed", 30, 620, kPaper}});
}

// A pop-up opened over a panel (the sound settings over the drawer or the
// sticker panel): one press of Escape closes the pop-up alone, the next one
// the panel.
TEST(WayBack, EscapeClosesThePopUpOverAPanelFirstThenThePanel) {
    struct Case {
        const char* name;
        std::string openPanel;
        PixelCase panelShows;  // a pixel of the panel outside the pop-up's card
    };
    const Case cases[] = {
        {"drawer", "tap @paint.drawer\nwait 30\n", {"the drawer", 30, 620, kCream}},
        {"stickers",
         "tap @paint.drawer\nwait 30\ntap @drawer.stickers\nwait 30\n",
         {"the sticker panel", 300, 690, kCream}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string first = std::string("wayback_popup_over_") + c.name + "_escape.png";
        const std::string second = std::string("wayback_popup_over_") + c.name + "_escape2.png";
        scenario::AppRun run;
        RunApp(run,
               "wait 3\n" + c.openPanel + "tap @paint.sound\nwait 5\nkey escape\nwait 30\n" +
                   Screenshot(first) + "key escape\nwait 30\n" + Screenshot(second) + "quit\n",
               {"--scene", "1"});
        ASSERT_EQ(run.result.exitCode, 0) << run.result.err;
        ExpectPixels(Shot(first), {{"no pop-up's backdrop", 640, 160, kPaper}, c.panelShows});
        ExpectPixels(Shot(second), {{"the panel closed", c.panelShows.x, c.panelShows.y, kPaper}});
    }
}

// A second bucket tap on exactly the pixel of the first, after another colour
// was chosen, fills with the new colour.
TEST(WayBack, BucketTapOnTheSamePixelFillsWithTheNewColour) {
    scenario::AppRun run;
    RunApp(run,
           "wait 3\n"
           "tap @paint.fill\n"
           "tap 1000 200\n"
           "wait 2\n" +
               Screenshot("wayback_fill_red.png") +
               "tap @paint.swatch.9\n"  // blue
               "tap 1000 200\n"
               "wait 2\n" +
               Screenshot("wayback_fill_blue.png") + "quit\n",
           {"--scene", "1"});
    ASSERT_EQ(run.result.exitCode, 0) << run.result.err;
    ExpectPixels(Shot("wayback_fill_red.png"), {{"first fill", 640, 400, kRed}});
    ExpectPixels(Shot("wayback_fill_blue.png"), {
                                                    {"second fill", 640, 400, kBlue},
                                                    {"where it was tapped", 1000, 200, kBlue},
                                                });
}

// A finger that slides from the canvas onto the palette, along it and back up
// paints two strokes, with paper between them where the palette was crossed.
TEST(WayBack, StrokeOverThePaletteIsNotJoinedAcrossIt) {
    scenario::AppRun run;
    RunApp(run,
           "wait 3\n"
           "down 0 300 600\n"
           "move 0 300 650\n"
           "move 0 300 760\n"  // over the palette
           "move 0 700 760\n"
           "move 0 700 650\n"  // back on the canvas
           "move 0 700 600\n"
           "up 0 700 600\n"
           "wait 2\n" +
               Screenshot("wayback_over_palette.png") + "quit\n",
           {"--scene", "1"});
    ASSERT_EQ(run.result.exitCode, 0) << run.result.err;
    ExpectPixels(Shot("wayback_over_palette.png"),
                 {
                     {"stroke down to the palette", 300, 620, kRed},
                     {"stroke up from the palette", 700, 620, kRed},
                     {"no chord between exit and re-entry", 500, 650, kPaper},
                     {"nor near its ends", 360, 650, kPaper},
                     {"palette", 500, 716, kCream},
                 });
}

}  // namespace
