// The menu scene run headless: both galleries show what is stored, a blank
// page's entry is emptied, and unreadable text leaves the bare outline.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>

#include "engine/io/Base64.h"
#include "engine/io/Png.h"
#include "engine/io/SettingsStore.h"
#include "tests/AppScript.h"
#include "tests/Screenshots.h"
#include "testsupport/Process.h"
#include "testsupport/TempDir.h"

namespace {

using scenario::PixelAt;
using scenario::Rgba;

// Builds a one-colour RGBA picture, encodes it as a PNG with its rows bottom first, and returns it
// as Base64 text, since the settings store takes artwork as strings. The tests put the result
// straight under an entry's key.
std::string StoredPicture(int w, int h, Rgba colour) {
    std::vector<uint8_t> pixels;
    // Four bytes per pixel, so a 512 x 320 picture makes 512 * 320 * 4 = 655,360 bytes. One colour
    // throughout means a shrunken copy in the gallery has the same colour at its edges as in its
    // middle.
    for (int i = 0; i < w * h; ++i) pixels.insert(pixels.end(), colour.begin(), colour.end());
    auto png =
        engine::EncodePng(pixels, w, h, engine::RowOrder::BottomFirst, engine::PngSpeed::Fast);
    return engine::EncodeBase64(*png);
}

// The expected colours are compared exactly, with no tolerance, so a probe must sit on flat colour
// and not on a blended edge. kRed and kBlue belong to the stored pictures and differ from the
// palette's red and blue that later tests expect.
constexpr Rgba kCream{255, 247, 224, 255}, kGallery{219, 240, 255, 255},
    kColouring{51, 153, 255, 255}, kDrawing{255, 115, 153, 255}, kChosen{255, 204, 26, 255},
    kPaper{255, 255, 255, 255}, kRed{230, 30, 40, 255}, kBlue{30, 90, 230, 255};

// Prepares a settings file, runs the app as a child process on it, then checks three results: the
// error output, pixels of both gallery screenshots, and the entries left in the file.
TEST(MenuScene, GalleriesShowStoredArtworkAndTheScreenshotsAreKept) {
    testsupport::TempDir dir;
    const std::filesystem::path data = dir / "data";
    std::filesystem::create_directories(data);
    // Stored artwork has the canvas's 16:10 shape.
    const std::string blank = StoredPicture(512, 320, kPaper);
    // Kept in variables, as blank is above, because the end of the test compares the stored
    // entries with these same strings.
    const std::string red = StoredPicture(512, 320, kRed);
    {
        // The inner block closes this store before the app starts on the same file. The entries
        // reach the app only through what Save() has put on disk.
        auto store = engine::SettingsStore::Open(data / engine::kSettingsFileName);
        // The same text goes under "Clean Canvas" and "page_cat". After the run the first must be
        // unchanged and the second empty, which the checks at the end confirm.
        store->SetString("Clean Canvas", blank);
        store->SetString("page_cat", blank);      // page 0: painted nothing
        store->SetString("page_house", red);      // page 2
        store->SetString("page_car", "garbage");  // page 3: not a picture
        // Only slot 1 gets artwork. Slots 0 and 2 have no entry, so the slot gallery can be
        // checked for filled and empty cells side by side.
        store->SetString("blank_sheet1", StoredPicture(512, 320, kBlue));
        store->Save();
    }
    const std::filesystem::path shots = scenario::ScreenshotDir();
    const std::filesystem::path pages = shots / "menu_pages.png", slots = shots / "menu_slots.png";
    // Screenshots outlive the temporary directory, so one from an earlier run could still be
    // there. Removing both first ensures that the pictures read below come from this run. Removing
    // a file that does not exist is no error.
    std::filesystem::remove(pages);
    std::filesystem::remove(slots);
    // The stream is a temporary, destroyed at the end of this statement, which flushes and closes
    // the script before the app is started to read it. The first shot is taken in the mode the app
    // starts in, the second after the tap on drawing.
    std::ofstream(dir / "menu.script") << "wait 120\n"
                                          "screenshot "
                                       << pages.string()
                                       << "\n"
                                          "tap @menu.drawing\n"
                                          "wait 60\n"
                                          "screenshot "
                                       << slots.string()
                                       << "\n"
                                          "quit\n";
    auto run = testsupport::RunProcess({TINTWELL_APP_PATH, "--headless", "--data-dir",
                                        data.string(), "--script", (dir / "menu.script").string()});
    // A failed run stops the test here, before it tries to read screenshots that may not exist,
    // and prints the app's error output.
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("The stored artwork \"page_car\" is not a readable picture; "
                           "showing the bare outline"),
              std::string::npos)
        << run.err;

    // Page cells are white 204 x 157 cards, 16 px apart, the first row from
    // x 370, y 168 to y 324; each shows the page's drawing at 188 x 141, 8 px
    // inside its card.
    const engine::RgbaImage menu = scenario::ReadScreenshot(pages);
    // The probes below are absolute window pixels, so they mean something only at exactly this
    // size.
    ASSERT_EQ(menu.width, 1280);
    ASSERT_EQ(menu.height, 800);
    // Cards repeat every 204 + 16 = 220 px. The card of page 2 starts at x 370 + 2 * 220 = 810, so
    // its drawing covers x 818 to 1005 and y 176 to 316. The probes at x 817 and y 317 lie one
    // pixel outside that and must show the card, which catches a shift of a single pixel.
    const struct {
        const char* what;
        int x, y;
        Rgba expected;
    } onPages[] = {
        {"background", 5, 5, kCream},
        {"colouring button", 40, 200, kColouring},
        {"ring around the chosen mode", 20, 270, kChosen},
        {"drawing button, not chosen", 40, 560, kDrawing},
        {"no ring around drawing", 20, 560, kCream},
        {"between two pages", 580, 200, kGallery},
        {"page_cat: its card", 372, 246, kPaper},
        {"page_cat: blank artwork, white paper inside the card", 382, 180, kPaper},
        {"page_cat: the card's rounded corner", 370, 168, kGallery},
        {"page_house: stored artwork", 818, 176, kRed},
        {"page_house: the card left of the drawing", 817, 176, kPaper},
        {"page_house: artwork also at the far corner", 1005, 316, kRed},
        {"page_house: the card below the drawing", 1005, 317, kPaper},
        {"page_house: the card's bottom edge", 910, 324, kPaper},
        {"below the first row", 910, 325, kGallery},
        {"page_car: unreadable, bare outline on paper", 1040, 180, kPaper},
    };
    // EXPECT rather than ASSERT, so one run reports each wrong probe by its label.
    for (const auto& c : onPages) EXPECT_EQ(PixelAt(menu, c.x, c.y), c.expected) << c.what;

    // Slot cells are white 272 x 176 cards, 24 px apart, from x 370, y 168,
    // each with the whole canvas at 256 x 160, 8 px inside.
    const engine::RgbaImage drawing = scenario::ReadScreenshot(slots);
    // Cards repeat every 272 + 24 = 296 px. Slot 1's card starts at x 666 and its drawing covers x
    // 674 to 929 and y 176 to 335. The pencil probe at x 505 in slot 0 has its counterpart at 505
    // + 296 = 801 in slot 1, where the artwork must show instead.
    const struct {
        const char* what;
        int x, y;
        Rgba expected;
    } onSlots[] = {
        {"ring around drawing", 20, 560, kChosen},
        {"slot 0: blank sheet on paper", 392, 180, kPaper},
        {"slot 0: the pencil of an empty slot", 505, 257, Rgba{203, 201, 210, 255}},
        {"slot 1: stored artwork", 674, 178, kBlue},
        {"slot 1: no pencil over the artwork", 801, 257, kBlue},
        {"slot 1: its card", 673, 250, kPaper},
        {"slot 1: far corner", 929, 335, kBlue},
        {"below slot 1's picture, its card", 929, 336, kPaper},
        {"slot 1: the card's bottom edge", 800, 343, kPaper},
        {"below slot 1", 800, 344, kGallery},
        {"slot 2: blank", 972, 180, kPaper},
        {"between slots", 654, 200, kGallery},
    };
    for (const auto& c : onSlots) EXPECT_EQ(PixelAt(drawing, c.x, c.y), c.expected) << c.what;

    // Opened afresh after the app has ended, so these checks read what the app left on disk.
    auto store = engine::SettingsStore::Open(data / engine::kSettingsFileName);
    EXPECT_EQ(store->GetString("page_cat"), "");
    // Unreadable text is reported but kept: showing the bare outline must not overwrite the entry.
    EXPECT_EQ(store->GetString("page_car"), "garbage");
    EXPECT_EQ(store->GetString("page_house"), red);
    EXPECT_EQ(store->GetString("Clean Canvas"), blank);
}

// Leaves the menu in drawing mode at medium difficulty, visits a sheet and comes back. The mode is
// checked directly on return, the difficulty after switching to colouring. Nothing is stored
// beforehand, so the app starts on fresh data.
TEST(MenuScene, ModeAndDifficultySurviveAVisitToThePaintingScreen) {
    testsupport::TempDir dir;
    const std::filesystem::path shots = scenario::ScreenshotDir();
    const auto painting = shots / "menu_visit_painting.png", back = shots / "menu_visit_back.png",
               coloring = shots / "menu_visit_coloring.png";
    // As in the first test, older shots are removed so that they cannot stand in for missing ones.
    for (const auto& file : {painting, back, coloring}) std::filesystem::remove(file);
    // Medium is tapped before the mode changes to drawing and is not tapped again, so the
    // difficulty seen in the last shot must have lasted through both the mode changes and the
    // visit.
    std::ofstream(dir / "visit.script") << "wait 5\n"
                                           "tap @menu.medium\n"
                                           "wait 3\n"
                                           "tap @menu.drawing\n"
                                           "wait 3\n"
                                           "tap @menu.slot.2\n"  // through the loading screen
                                           "wait 90\n"
                                           "screenshot "
                                        << painting.string()
                                        << "\n"
                                           "tap @paint.back\n"
                                           "wait 10\n"
                                           "screenshot "
                                        << back.string()
                                        << "\n"
                                           "tap @menu.colouring\n"
                                           "wait 3\n"
                                           "screenshot "
                                        << coloring.string()
                                        << "\n"
                                           "quit\n";
    auto run = testsupport::RunProcess({TINTWELL_APP_PATH, "--headless", "--data-dir",
                                        (dir / "data").string(), "--script",
                                        (dir / "visit.script").string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;

    // The middle of the 1280 x 800 window, which lies on the sheet.
    EXPECT_EQ(PixelAt(scenario::ReadScreenshot(painting), 640, 400), kPaper)
        << "the painting screen opened on a blank sheet";
    const engine::RgbaImage menu = scenario::ReadScreenshot(back);
    // The same point as the first test's "no ring around drawing" probe, which shows the
    // background while colouring is the mode.
    EXPECT_EQ(PixelAt(menu, 20, 560), kChosen) << "drawing is still the mode";
    EXPECT_EQ(PixelAt(menu, 392, 180), kPaper) << "the slot gallery is shown";
    const engine::RgbaImage pages = scenario::ReadScreenshot(coloring);
    EXPECT_EQ(PixelAt(pages, 20, 270), kChosen);
    EXPECT_EQ(PixelAt(pages, 1004, 34), kChosen) << "medium is still the difficulty";
    // Checks only that the chosen colour is absent; the chip's own colour is not fixed here.
    EXPECT_NE(PixelAt(pages, 788, 34), kChosen) << "easy is off";
}

// Colouring at the easy level: the first page's outline lies on the canvas and
// a fill stays inside the area it was tapped in.
TEST(MenuScene, AChosenPageOpensWithItsOutlineAndFillsInsideIt) {
    // The red that a fill paints, not kRed. The probes climb the column x 640 from the tap: red at
    // y 254, outline at y 250, white at y 240, so paint leaking over the line would show at the
    // last one.
    const Rgba red{230, 25, 45, 255}, ink{0, 0, 0, 255};
    // Page 0, the cat; the fill tool; the cat's head.
    scenario::ExpectFillFromMenu({"menu.page.cat", {640, 300}, "menu_page_filled.png", {}},
                                 {
                                     {"the tapped head", 640, 300, red},
                                     {"the same area further up", 640, 254, red},
                                     {"the head's outline", 640, 250, ink},
                                     {"above the head stays white", 640, 240, kPaper},
                                     {"the body below stays white", 640, 550, kPaper},
                                     {"the sheet beside the cat", 300, 400, kPaper},
                                 });
}

// Menu -> page 3 -> two fills -> back: the gallery shows them; quit, start
// again, reopen page 3: the canvas is what was painted.
TEST(MenuScene, APaintedPageShowsInTheGalleryAndComesBackAfterARestart) {
    // Both runs share this directory's data, the only link between the painting and the reopened
    // page.
    testsupport::TempDir dir;
    const std::filesystem::path shots = scenario::ScreenshotDir();
    const auto painted = shots / "menu_car_painted.png", gallery = shots / "menu_car_gallery.png",
               reopened = shots / "menu_car_reopened.png";
    for (const auto& file : {painted, gallery, reopened}) std::filesystem::remove(file);
    // No swatch is tapped before the first fill, so the red expected there is the colour the
    // screen starts with. The shot of the canvas comes before the tap on back, and the rating
    // prompt is dismissed before the gallery is captured.
    std::ofstream(dir / "paint.script") << "wait 5\n"
                                           "tap @menu.page.car\n"  // page 3
                                           "wait 90\n"
                                           "tap @paint.fill\n"
                                           "tap 700 500\n"          // the car's body, red
                                           "tap @paint.swatch.9\n"  // blue
                                           "tap 600 400\n"          // the rear window
                                           "wait 3\n"
                                           "screenshot "
                                        << painted.string()
                                        << "\n"
                                           "tap @paint.back\n"  // saves and opens the menu
                                           "wait 150\n"
                                           "tap @rating.later\n"  // the rating prompt's Later
                                           "wait 2\n"
                                           "screenshot "
                                        << gallery.string() << "\nquit\n";
    // This script paints nothing, so any colour on the reopened page must come from the saved
    // data.
    std::ofstream(dir / "reopen.script") << "wait 5\n"
                                            "tap @menu.page.car\n"
                                            "wait 90\n"
                                            "screenshot "
                                         << reopened.string() << "\nquit\n";
    // The order matters: the second run reads what the first one saved. Each is a separate
    // process, so nothing survives in memory between them.
    for (const char* script : {"paint.script", "reopen.script"}) {
        auto run =
            testsupport::RunProcess({TINTWELL_APP_PATH, "--headless", "--data-dir",
                                     (dir / "data").string(), "--script", (dir / script).string()});
        ASSERT_EQ(run.exitCode, 0) << script << ": " << run.err;
    }
    const Rgba red{230, 25, 45, 255}, blue{30, 100, 230, 255};
    const engine::RgbaImage first = scenario::ReadScreenshot(painted);
    // The two filled points return in the thumbnail, shrunk by 188 / 740. The body's x 700 becomes
    // 1038 + (700 - 270) * 188 / 740, about 1147, and its y 500 becomes 176 + (500 - 135) * 141 /
    // 555, about 269.
    scenario::ExpectPixels(first, {{"body filled", 700, 500, red},
                                   {"window filled", 600, 400, blue},
                                   {"sheet untouched", 300, 300, kPaper}});
    // The car's thumbnail: cell 3 of the first row, its drawing at (1038, 176);
    // the screen's drawing (740 x 555 from (270, 135)) shrunk to 188 x 141.
    scenario::ExpectPixels(scenario::ReadScreenshot(gallery),
                           {{"thumbnail body", 1147, 269, red},
                            {"thumbnail window", 1122, 243, blue},
                            {"thumbnail sheet", 1042, 180, kPaper}});
    // Between the top bar and the palette the screen is the canvas.
    const engine::RgbaImage again = scenario::ReadScreenshot(reopened);
    // std::equal below is given no end for the second picture, so equal sizes must be established
    // first or it could read past the end.
    ASSERT_EQ(again.pixels.size(), first.pixels.size());
    const size_t row = size_t(first.width) * 4;
    // Compares rows 112 to 711 byte for byte, 600 rows of 1280 * 4 = 5120 bytes. The bars are left
    // out because the first run chose a tool and a swatch that the second did not.
    EXPECT_TRUE(std::equal(first.pixels.begin() + 112 * row, first.pixels.begin() + 712 * row,
                           again.pixels.begin() + 112 * row))
        << "the reopened canvas differs from what was painted";
    auto store = engine::SettingsStore::Open(dir / "data" / engine::kSettingsFileName);
    // The test stored nothing itself, so both entries must have been written by the app.
    EXPECT_FALSE(store->GetString("page_car").empty());
    EXPECT_FALSE(store->GetString("Clean Canvas").empty());
}

}  // namespace
