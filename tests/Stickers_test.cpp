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
    "tap @menu.drawing\n"
    "wait 3\n"
    "tap @menu.slot.0\n"
    "wait 90\n";
// The drawer, its sticker button, the panel's close, and the brush (which
// deselects every sticker).
const char* const kOpenPanel = "tap @paint.drawer\nwait 30\ntap @drawer.stickers\nwait 30\n";
const char* const kClosePanel = "tap @stickers.close\nwait 2\n";
const char* const kBrush = "tap @paint.brush\nwait 2\n";

// Chooses the panel's control `choose` and drags the new sticker (`sticker`:
// sticker.text or sticker.picture) to `dragTo`.
std::string Place(const char* choose, const char* sticker, const char* dragTo) {
    // New stickers appear in the middle of the screen and the panel makes way.
    return std::string(kOpenPanel) + "tap @" + choose + "\nwait 2\ndrag @" + sticker + " " +
           dragTo + " 10\nwait 2\n";
}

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
        std::string(kOpenSlot) + Place("stickers.font.0", "sticker.text", "300 300") + kBrush +
        Place("stickers.font.3", "sticker.text", "980 300") + kBrush +
        Place("stickers.picture.0", "sticker.picture", "250 560") + kBrush +  // the apple
        Place("stickers.picture.4", "sticker.picture", "1000 560") +  // the bird, then delete it
        "tap @sticker.delete\nwait 2\n" + kOpenPanel +
        "tap @stickers.picture.9\nwait 2\n" +  // the cloud
        kOpenPanel +                           // again, for the selected cloud
        "drag @stickers.size 416 432 10\n"     // smaller
        "drag @stickers.turn 895 432 10\n"     // a quarter turn: the handle's middle there
        "wait 2\nscreenshot " +
        panelShot.string() + "\n" + kClosePanel + "drag @sticker.picture 640 560 10\nwait 2\n" +
        kBrush + "screenshot " + placedShot.string() +
        "\n"
        "tap @paint.back\n"  // saved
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
    // The texts, the apple and the smaller, turned cloud are where they were.
    EXPECT_TRUE(SameRows(placed, reopened, 120, 700, 0, 1280));
    // The bird is gone: paper where it was let go.
    const size_t bird = (size_t(560) * 1280 + 1000) * 4;
    EXPECT_EQ(reopened.pixels[bird], 255);
    EXPECT_EQ(reopened.pixels[bird + 1], 255);
    EXPECT_EQ(reopened.pixels[bird + 2], 255);
}

// A slot as a build before the panel's limit of 100 stored it: 103 texts and
// 103 pictures. Opened, all come back; a picture chosen in the panel is
// refused (the page is full), and back on the menu every sticker is stored
// again with its own values and the counts stay at 103.
TEST(Stickers, APageStoredWith103StickersComesBackWhole) {
    constexpr int kStored = 103;
    const std::string key = "blank_sheet0";
    const auto name = [](const char* word, int i) {
        return i == 0 ? std::string(word) : word + std::to_string(i);
    };
    const auto position = [](int i) {
        return std::to_string(-900 + 17 * i) + "," + std::to_string(-500 + 9 * i);
    };
    testsupport::TempDir dir;
    std::filesystem::create_directories(dir / "data");
    {
        auto store = engine::SettingsStore::Open(dir / "data" / engine::kSettingsFileName);
        for (int i = 0; i < kStored; ++i) {
            const std::string text = name("Text", i), picture = name("Image", i);
            store->SetString("Posisition" + text + key, position(i));
            store->SetString("Color" + text + key, "0.25,0.5,0.75");
            store->SetFloat("Rotation" + text + key, float(i * 11 % 360));
            store->SetString("Text" + text + key, "Sticker " + std::to_string(i));
            store->SetInt("SizeText" + text + key, 30 + i);
            store->SetInt("Font Index" + text + key, i % 4);
            store->SetString("Posisition" + picture + key, position(kStored - i));
            store->SetFloat("Rotation" + picture + key, float(i * 13 % 360));
            store->SetInt("Image Index" + picture + key, i % 27);
        }
        store->SetInt("Child Count Text" + key, kStored);
        store->SetInt("Child Count Image" + key, kStored);
        store->SetString("Sticker Units" + key, "Picture");
        ASSERT_TRUE(store->Save());
    }
    const std::filesystem::path fullShot = Shots() / "stickers_103_full.png";
    const auto run = RunApp(dir / "data", std::string(kOpenSlot) + kOpenPanel +
                                              "tap @stickers.picture.0\nwait 2\nscreenshot " +
                                              fullShot.string() + "\n" + kClosePanel +
                                              "tap @paint.back\nwait 30\nquit\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err.find("Stored sticker count"), std::string::npos) << run.err;

    auto store = engine::SettingsStore::Open(dir / "data" / engine::kSettingsFileName);
    EXPECT_EQ(store->GetInt("Child Count Text" + key), kStored);
    EXPECT_EQ(store->GetInt("Child Count Image" + key), kStored);
    for (int i = 0; i < kStored; ++i) {
        SCOPED_TRACE(i);
        const std::string text = name("Text", i), picture = name("Image", i);
        EXPECT_EQ(store->GetString("Posisition" + text + key), position(i));
        EXPECT_EQ(store->GetString("Color" + text + key), "0.25,0.5,0.75");
        EXPECT_EQ(store->GetFloat("Rotation" + text + key), float(i * 11 % 360));
        EXPECT_EQ(store->GetString("Text" + text + key), "Sticker " + std::to_string(i));
        EXPECT_EQ(store->GetInt("SizeText" + text + key), 30 + i);
        EXPECT_EQ(store->GetInt("Font Index" + text + key), i % 4);
        EXPECT_EQ(store->GetString("Posisition" + picture + key), position(kStored - i));
        EXPECT_EQ(store->GetFloat("Rotation" + picture + key), float(i * 13 % 360));
        EXPECT_EQ(store->GetInt("Image Index" + picture + key), i % 27);
    }
    EXPECT_FALSE(store->HasKey("Posisition" + name("Image", kStored) + key)) << "no 104th";
}

}  // namespace
