// Stickers as a child places them: two texts and three pictures from the
// sticker panel, moved, one picture turned and resized, one deleted; back to
// the menu, the app closed, and the slot opened again in a new run.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/io/SettingsStore.h"
#include "tests/Screenshots.h"
#include "testsupport/Process.h"
#include "testsupport/TempDir.h"

namespace {

const std::filesystem::path& Shots() {
    static const std::filesystem::path dir = scenario::ScreenshotDir();
    return dir;
}

testsupport::ProcessResult RunApp(const std::filesystem::path& data, const std::string& script) {
    testsupport::TempDir dir;
    std::ofstream(dir / "stickers.script") << script;
    return testsupport::RunProcess({TINTWELL_APP_PATH, "--headless", "--data-dir", data.string(),
                                    "--script", (dir / "stickers.script").string()});
}

// The first drawing slot, from the menu.
const char* const kOpenSlot =
    "wait 2\n"
    "tap 170 560\n"
    "wait 3\n"
    "tap 514 243\n"
    "wait 90\n";
// The drawer, its sticker button, the panel's close, and the brush (which
// deselects every sticker).
const char* const kOpenPanel = "tap 176 56\nwait 30\ntap 342 544\nwait 30\n";
const char* const kClosePanel = "tap 942 348\nwait 2\n";
const char* const kBrush = "tap 438 56\nwait 2\n";

std::string Place(const char* choose, const char* dragTo, const char* from = "640 400") {
    // New pictures appear in the middle of the picture between the bars and
    // the panel makes way; new texts in the middle above the panel's first row.
    return std::string(kOpenPanel) + choose + "wait 2\ndrag " + from + " " + dragTo +
           " 10\nwait 2\n";
}
const char* const kNewText = "640 354";

bool SameRows(const engine::RgbaImage& a, const engine::RgbaImage& b, int top, int bottom, int left,
              int right) {
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            for (int c = 0; c < 4; ++c) {
                const size_t i = (size_t(y) * size_t(a.width) + size_t(x)) * 4 + size_t(c);
                if (a.pixels[i] != b.pixels[i]) return false;
            }
    return true;
}

TEST(Stickers, PlacedStickersComeBackAfterARestart) {
    testsupport::TempDir dir;
    const std::filesystem::path placedShot = Shots() / "stickers_placed.png";
    const std::filesystem::path panelShot = Shots() / "stickers_panel.png";
    const std::filesystem::path reopenedShot = Shots() / "stickers_reopened.png";
    const std::string first =
        std::string(kOpenSlot) + Place("tap 346 348\n", "300 300", kNewText) +
        kBrush +                                                // first font
        Place("tap 610 348\n", "980 300", kNewText) + kBrush +  // fourth font
        Place("tap 352 516\n", "250 560") + kBrush +            // the apple
        Place("tap 640 516\n", "1000 560") +                    // the bird, then its delete handle
        "tap 900 460\nwait 2\n" + kOpenPanel + "tap 352 588\nwait 2\n" +  // the cloud
        kOpenPanel +                 // again, for the selected cloud
        "drag 476 432 416 432 10\n"  // smaller
        "drag 848 432 911 432 10\n"  // a quarter turn
        "wait 2\nscreenshot " +
        panelShot.string() + "\n" + kClosePanel + "drag 640 400 640 560 10\nwait 2\n" + kBrush +
        "screenshot " + placedShot.string() +
        "\n"
        "tap 56 56\n"  // back: saved
        "wait 30\nquit\n";
    ASSERT_EQ(RunApp(dir / "data", first).exitCode, 0);
    ASSERT_EQ(RunApp(dir / "data",
                     std::string(kOpenSlot) + "screenshot " + reopenedShot.string() + "\nquit\n")
                  .exitCode,
              0);

    auto store = engine::SettingsStore::Open(dir / "data" / engine::kSettingsFileName);
    EXPECT_EQ(store->GetInt("Child Count Textblank_sheet0"), 2);
    EXPECT_EQ(store->GetInt("Child Count Imageblank_sheet0"), 2);
    EXPECT_EQ(store->GetString("PosisitionTextblank_sheet0"), "-544,160");
    EXPECT_EQ(store->GetString("PosisitionText1blank_sheet0"), "544,160");
    EXPECT_EQ(store->GetInt("Font IndexTextblank_sheet0"), 0);
    EXPECT_EQ(store->GetInt("Font IndexText1blank_sheet0"), 3);
    EXPECT_EQ(store->GetString("TextText1blank_sheet0"), "New Text");
    EXPECT_EQ(store->GetString("PosisitionImageblank_sheet0"), "-624,-256");
    EXPECT_EQ(store->GetInt("Image IndexImageblank_sheet0"), 0);
    EXPECT_EQ(store->GetString("PosisitionImage1blank_sheet0"), "0,-256");
    EXPECT_EQ(store->GetInt("Image IndexImage1blank_sheet0"), 9);
    EXPECT_NEAR(store->GetFloat("RotationImage1blank_sheet0"), 90, 8);
    EXPECT_FALSE(store->HasKey("PosisitionImage2blank_sheet0"));  // the deleted bird

    const engine::RgbaImage placed = scenario::ReadScreenshot(placedShot);
    const engine::RgbaImage reopened = scenario::ReadScreenshot(reopenedShot);
    ASSERT_EQ(placed.width, 1280);
    ASSERT_EQ(reopened.width, 1280);
    // The texts and the apple are where they were; the cloud comes back at
    // the sticker's own size (sizes are not stored), so its part is left out.
    EXPECT_TRUE(SameRows(placed, reopened, 120, 430, 0, 1280));
    EXPECT_TRUE(SameRows(placed, reopened, 430, 700, 0, 500));
    // The bird is gone: paper where it was let go.
    const size_t bird = (size_t(560) * 1280 + 1000) * 4;
    EXPECT_EQ(reopened.pixels[bird], 255);
    EXPECT_EQ(reopened.pixels[bird + 1], 255);
    EXPECT_EQ(reopened.pixels[bird + 2], 255);
}

}  // namespace
