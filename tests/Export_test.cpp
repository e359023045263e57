// Saving to the gallery and sharing, on the real binary: the files it writes
// hold exactly the screen of the frame in which the button was pressed.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "artwork/StarPreview.h"
#include "engine/io/Png.h"
#include "engine/io/SettingsStore.h"
#include "standins/services/DesktopGallerySaver.h"
#include "tests/Screenshots.h"
#include "testsupport/Process.h"
#include "testsupport/TempDir.h"

namespace {

using scenario::ExpectPixels;
using scenario::Rgba;

// Menu -> first drawing slot -> a red stroke; then the script's own lines.
std::string PaintThen(const std::string& rest) {
    // `rest` goes in straight before "quit", so it must end with a newline or be empty; otherwise
    // its last command and "quit" would run together on one line.
    return "wait 2\n"
           "tap @menu.drawing\n"
           "wait 3\n"
           "tap @menu.slot.0\n"
           "wait 90\n"
           "drag 500 300 800 500 10\n"
           "wait 2\n" +
           rest + "quit\n";
}

// Only builds the script line; the app takes the picture when it reaches that line. The tests read
// the file back by the same folder and name, so a name must not be used twice with different
// content.
std::string Shot(const std::string& name) {
    return "screenshot " + (scenario::ScreenshotDir() / name).string() + "\n";
}

std::vector<uint8_t> ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    // The empty braces make the end-of-stream iterator. A file that cannot be opened gives an
    // empty vector rather than an error, so callers have to check the size or the content
    // themselves.
    return {std::istreambuf_iterator<char>(in), {}};
}

std::vector<std::filesystem::path> FilesIn(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    // With the error code, a folder that does not exist gives an empty list instead of an
    // exception. The refusal test relies on this, since its album may never have been made. The
    // order of the entries is unspecified.
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        files.push_back(entry.path());
    return files;
}

testsupport::ProcessResult RunApp(const testsupport::TempDir& dir, const std::string& script,
                                  std::optional<int> permission = std::nullopt) {
    // Without a permission nothing is seeded and the app starts on whatever the data folder holds.
    // With one, the values must be saved before the process starts, because the app reads them
    // from the file and not from this store object.
    if (permission) {
        std::filesystem::create_directories(dir / "data");
        auto store = engine::SettingsStore::Open(dir / "data" / engine::kSettingsFileName);
        store->SetInt(platform::kGalleryPermissionKey, *permission);
        store->SetInt(kStarPreviewDoneKey, 1);
        store->Save();
    }
    // The temporary stream is closed at the end of this statement, so the whole script is on disk
    // before the app is started.
    std::ofstream(dir / "export.script") << script;
    return testsupport::RunProcess({TINTWELL_APP_PATH, "--headless", "--data-dir",
                                    (dir / "data").string(), "--script",
                                    (dir / "export.script").string()});
}

// A 24-bit PNG (no alpha) that decodes to exactly `screen`.
void ExpectSameRgbPicture(const std::filesystem::path& file, const engine::RgbaImage& screen) {
    const std::vector<uint8_t> png = ReadFile(file);
    // Guards the index below. A PNG has 8 bytes of signature, 4 of length, 4 of chunk type, 4 of
    // width, 4 of height and 1 of bit depth, which puts the colour type at offset 25. Type 2 is
    // RGB; type 6 would carry alpha. A failed ASSERT leaves only this helper, and the calling test
    // goes on.
    ASSERT_GT(png.size(), 26u) << file;
    EXPECT_EQ(png[25], 2) << "colour type RGB";
    auto decoded = engine::DecodePng(png, engine::RowOrder::TopFirst);
    ASSERT_TRUE(decoded.ok());
    EXPECT_EQ(decoded->width, 1280);
    EXPECT_EQ(decoded->height, 800);
    // Compared inside EXPECT_TRUE so that a mismatch among 1,024,000 pixels prints the file's name
    // and not pixel values.
    EXPECT_TRUE(decoded->pixels == screen.pixels) << file << " differs from the screen";
}

TEST(Export, TheGalleryGetsTheScreenOfThatFrame) {
    testsupport::TempDir dir;
    // No wait stands between the tap and the first screenshot, so that picture is the reference
    // for the saved file. The second one, 40 waits later, is there for the toast.
    auto run = RunApp(dir, PaintThen("tap @paint.save\n" + Shot("export_save_frame.png") +
                                     "wait 40\n" + Shot("export_saved.png")));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto album = dir / "data" / "Pictures" / "MyPictures";
    const auto files = FilesIn(album);
    // An ASSERT, because files[0] is read below; a second file from one tap would fail here too.
    ASSERT_EQ(files.size(), 1u);
    const std::string name = files[0].filename().string();
    // Searching backwards from position 0 can match only at the start, so this is a "starts with"
    // test.
    EXPECT_EQ(name.rfind("Tintwell Paint ", 0), 0u) << name;
    // The time in the name changes with each run, so only the length is compared: 15 characters of
    // prefix, 19 of date and time and 4 of extension make 38.
    EXPECT_EQ(name.size(), std::string("Tintwell Paint 2024-03-05_14-07-09.png").size()) << name;
    ExpectSameRgbPicture(
        files[0], scenario::ReadScreenshot(scenario::ScreenshotDir() / "export_save_frame.png"));
    // The toast ("SAVED, Check your Gallery") is a dark card near the bottom.
    const engine::RgbaImage saved =
        scenario::ReadScreenshot(scenario::ScreenshotDir() / "export_saved.png");
    EXPECT_NE(scenario::PixelAt(saved, 640, 640), (Rgba{255, 255, 255, 255}));
}

TEST(Export, AnUnwritablePicturesFolderFailsAndLeavesTheArtworkAlone) {
    // The same painting twice: once with a save into a pictures folder that is
    // a file, once without a save.
    testsupport::TempDir blocked, plain;
    // A plain file where the folder should be makes creating the album fail for every user,
    // whereas permission bits would not stop root.
    std::filesystem::create_directories(blocked / "data");
    std::ofstream(blocked / "data" / "Pictures") << "not a folder";
    auto failed =
        RunApp(blocked, PaintThen("tap @paint.save\nwait 40\n" + Shot("export_failed.png")));
    // Waits the same 40 as the blocked run, so that the two scripts differ only in the save tap
    // and the screenshot.
    auto unsaved = RunApp(plain, PaintThen("wait 40\n"));
    ASSERT_EQ(failed.exitCode, 0) << failed.err;
    ASSERT_EQ(unsaved.exitCode, 0) << unsaved.err;

    const std::string pictures = (blocked / "data" / "Pictures").string();
    // The searched text stops before the time in the file name, and the next check stops before
    // the system's own error text, as both can vary.
    EXPECT_NE(
        failed.err.find("[error] Could not write " + pictures + "/MyPictures/Tintwell Paint "),
        std::string::npos)
        << failed.err;
    EXPECT_NE(failed.err.find(": cannot create " + pictures + "/MyPictures: "), std::string::npos)
        << failed.err;
    EXPECT_EQ(ReadFile(blocked / "data" / "Pictures"),
              (std::vector<uint8_t>{'n', 'o', 't', ' ', 'a', ' ', 'f', 'o', 'l', 'd', 'e', 'r'}));
    // The "SAVED FAILED" toast is a dark card near the bottom.
    EXPECT_NE(
        scenario::PixelAt(scenario::ReadScreenshot(scenario::ScreenshotDir() / "export_failed.png"),
                          640, 640),
        (Rgba{255, 255, 255, 255}));

    // A store that cannot be opened gives an empty string instead of a null dereference.
    const auto storedArtwork = [](const testsupport::TempDir& dir) {
        auto store = engine::SettingsStore::Open(dir / "data" / engine::kSettingsFileName);
        return store ? store->GetString("blank_sheet0") : std::string();
    };
    const std::string artwork = storedArtwork(blocked);
    // Without this check two missing artworks would compare equal, and the test would pass with
    // nothing painted.
    EXPECT_FALSE(artwork.empty());
    EXPECT_TRUE(artwork == storedArtwork(plain)) << "the failed save changed the stored artwork";
}

TEST(Export, TheFourthRefusalOpensTheSettingsPanelAndNothingIsWritten) {
    testsupport::TempDir dir;
    // The stored permission of 0 makes each save a refusal. Three taps come before the first
    // screenshot and the fourth before the second, so the two pictures show the screen on either
    // side of the panel's opening.
    auto run = RunApp(
        dir,
        PaintThen("tap @paint.save\nwait 2\ntap @paint.save\nwait 2\ntap @paint.save\nwait 2\n" +
                  Shot("export_denied.png") + "tap @paint.save\nwait 5\n" +
                  Shot("export_denied_panel.png")),
        0);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(FilesIn(dir / "data" / "Pictures" / "MyPictures").empty());
    const engine::RgbaImage before =
        scenario::ReadScreenshot(scenario::ScreenshotDir() / "export_denied.png");
    const engine::RgbaImage panel =
        scenario::ReadScreenshot(scenario::ScreenshotDir() / "export_denied_panel.png");
    const Rgba cream{255, 247, 224, 255};
    // The panel's card sits in the middle over a dimmed screen.
    ExpectPixels(panel, {{"card", 640, 260, cream}});
    // A point near the left edge, outside the card, taken from both pictures: it differs only if
    // the panel dims what lies around it.
    EXPECT_NE(scenario::PixelAt(panel, 20, 400), scenario::PixelAt(before, 20, 400));
}

TEST(Export, ShareWritesSharedImageAndShowsTheDialog) {
    testsupport::TempDir dir;
    // Shares twice with another stroke in between. The file is compared with the frame of the
    // second tap, so a picture left over from the first share would lack that stroke and fail.
    auto run = RunApp(dir, PaintThen("tap @paint.share\n" + Shot("export_share_frame.png") +
                                     "wait 60\n" + Shot("export_share_dialog.png") +
                                     "tap @dialog.close\nwait 2\ndrag 300 300 900 600 10\n"
                                     "tap @paint.share\n" +
                                     Shot("export_share_again.png") + "wait 3\n"));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto shared = dir / "data" / "cache" / "sharedImage.png";
    ExpectSameRgbPicture(
        shared, scenario::ReadScreenshot(scenario::ScreenshotDir() / "export_share_again.png"));
    const engine::RgbaImage dialog =
        scenario::ReadScreenshot(scenario::ScreenshotDir() / "export_share_dialog.png");
    ExpectPixels(dialog, {{"card", 600, 480, {255, 247, 224, 255}}});
    // The log line joins the path, title, link and message with " | ", and it is matched as one
    // string, so a change in the order of the parts fails as well.
    EXPECT_NE(run.err.find("[info] Share " + shared.string() +
                           " | This is my score | "
                           "https://play.google.com/store/apps/details?id=com.plenkogames."
                           "tintwellpaint | Look at my art work!. I made it with the App "
                           "'Tintwell Paint' Get It on Google Play:"),
              std::string::npos)
        << run.err;
    size_t files = 0;
    for ([[maybe_unused]] const auto& e :
         std::filesystem::directory_iterator(dir / "data" / "cache"))
        ++files;
    // Two shares and still one file: the second replaced the first instead of adding another to
    // the cache folder.
    EXPECT_EQ(files, 1u);
}

}  // namespace
