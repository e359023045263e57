/*
 * Exercises the gallery saver against a temporary folder and a real engine, checking the
 * permission setting, the files written and the completions. The fixture owns the folder, engine
 * and saver; each test starts a save with a Done as receiver and, where it needs the completion,
 * lets RunUntilDone step frames until it arrives. Results are then checked on disk, by decoding
 * the PNG, comparing bytes or listing the album. Failing writes are provoked by a file in the
 * folder's place and by a process-wide file size limit.
 */
#include "standins/services/DesktopGallerySaver.h"

#include <sys/resource.h>

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <iterator>

#include "engine/core/Engine.h"
#include "engine/core/EngineTestSupport_test.h"
#include "engine/core/Log.h"
#include "engine/io/Png.h"
#include "engine/io/Prefs.h"
#include "testsupport/TempDir.h"

namespace platform {
namespace {

using artwork::GalleryPermission;

struct Done {
    int calls = 0;
    bool success = false;
    std::string path;
    // The callback keeps a pointer to this object, so a Done has to stay in place until its
    // completion has come.
    artwork::SaveCompletion Callback() {
        return [this](bool ok, const std::string& p) {
            ++calls;
            success = ok;
            path = p;
        };
    }
};

// A top-first capture whose every pixel differs from its neighbours.
artwork::ScreenImage Screen(int w, int h, uint8_t seed = 0) {
    artwork::ScreenImage image{w, h, std::vector<uint8_t>(size_t(w) * h * 4)};
    // With seed 0 the first pixel is 0, 7, 14, 255 and the second 28, 35, 42, 255. Alpha stays 255
    // so that a picture stored without alpha can still decode to equal bytes.
    for (size_t i = 0; i < image.rgba.size(); ++i)
        image.rgba[i] = (i % 4 == 3) ? 255 : uint8_t(i * 7 + seed);
    return image;
}

// A file that cannot be opened gives an empty vector.
std::vector<uint8_t> ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

std::vector<std::string> FilesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    // The error code overload makes a missing folder an empty list instead of an exception.
    // Directory order is unspecified, hence the sort.
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

class GallerySaverTest : public ::testing::Test {
protected:
    // Preferences outlive a single fixture, so they are cleared on both sides to keep one test's
    // permission from reaching the next.
    GallerySaverTest() { engine::Prefs::DeleteAll(); }
    ~GallerySaverTest() override { engine::Prefs::DeleteAll(); }

    // Frames until the completion came (or a generous limit).
    void RunUntilDone(Done& done) {
        // A frame runs first, then the wait lets the write finish so that the next frame can
        // deliver it. A refused save has no completion and uses up all 500 frames, which shows
        // that none comes late.
        for (int i = 0; i < 500 && done.calls == 0; ++i) {
            engine::testing::RunFrame(engine);
            if (done.calls == 0) saver.WaitForSaves();
        }
    }

    // Members are destroyed in reverse order: the saver waits for its writes while the engine and
    // the folder still exist.
    testsupport::TempDir dir;
    engine::Engine engine;
    DesktopGallerySaver saver{dir / "Pictures"};
};

TEST_F(GallerySaverTest, PermissionComesFromTheSetting) {
    const struct {
        const char* name;
        std::optional<int> setting;
        GalleryPermission expected;
    } cases[] = {
        {"missing", std::nullopt, GalleryPermission::Granted},
        {"0", 0, GalleryPermission::Denied},
        {"1", 1, GalleryPermission::Granted},
        {"2", 2, GalleryPermission::ShouldAsk},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Prefs::DeleteAll();
        if (c.setting) engine::Prefs::SetInt(kGalleryPermissionKey, *c.setting);
        EXPECT_EQ(saver.CheckPermission(), c.expected);
        Done done;
        EXPECT_EQ(saver.SaveImage(Screen(4, 3), "MyPictures", "P.png", done.Callback()),
                  c.expected);
        RunUntilDone(done);
        // Only a granted save reports back, and only it writes.
        EXPECT_EQ(done.calls, c.expected == GalleryPermission::Granted ? 1 : 0);
        EXPECT_EQ(std::filesystem::exists(dir / "Pictures" / "MyPictures" / "P.png"),
                  c.expected == GalleryPermission::Granted);
        // Otherwise the picture from a granted case would still be there when a later case checks
        // that nothing was written.
        std::filesystem::remove_all(dir / "Pictures");
    }
}

TEST_F(GallerySaverTest, WritesA24BitPngIntoTheAlbumAndReportsOnALaterFrame) {
    const artwork::ScreenImage screen = Screen(7, 5);
    Done done;
    ASSERT_EQ(saver.SaveImage(screen, "MyPictures", "Tintwell Paint 2024-03-05_14-07-09.png",
                              done.Callback()),
              GalleryPermission::Granted);
    EXPECT_EQ(done.calls, 0);  // never within the call itself
    RunUntilDone(done);
    const auto file = dir / "Pictures" / "MyPictures" / "Tintwell Paint 2024-03-05_14-07-09.png";
    EXPECT_EQ(done.calls, 1);
    EXPECT_TRUE(done.success);
    EXPECT_EQ(done.path, file.string());
    const std::vector<uint8_t> png = ReadFile(file);
    // The colour type is at offset 25: 8 signature bytes, 4 of length, 4 of chunk type, 8 of width
    // and height and 1 of bit depth. The size check keeps that read in bounds.
    ASSERT_GT(png.size(), 26u);
    EXPECT_EQ(png[25], 2);  // colour type RGB: no alpha
    auto decoded = engine::DecodePng(png, engine::RowOrder::TopFirst);
    ASSERT_TRUE(decoded.ok());
    EXPECT_EQ(decoded->width, 7);
    EXPECT_EQ(decoded->height, 5);
    EXPECT_EQ(decoded->pixels, screen.rgba);
    // Exactly one entry, so no temporary file stays in the album.
    EXPECT_EQ(FilesIn(dir / "Pictures" / "MyPictures"),
              std::vector<std::string>{"Tintwell Paint 2024-03-05_14-07-09.png"});
}

TEST_F(GallerySaverTest, TheWrittenPixelsComeBackAsMemoryForTheNextCapture) {
    EXPECT_TRUE(saver.SpareBuffer().empty()) << "nothing saved yet";
    Done done;
    saver.SaveImage(Screen(7, 5), "MyPictures", "P.png", done.Callback());
    RunUntilDone(done);
    ASSERT_TRUE(done.success);
    // 7 by 5 pixels at 4 bytes each need 140 bytes. Capacity is checked, not size, because only
    // the memory is reused.
    EXPECT_GE(saver.SpareBuffer().capacity(), size_t(7 * 5 * 4));
    EXPECT_TRUE(saver.SpareBuffer().empty()) << "handed out once";
}

TEST_F(GallerySaverTest, ASecondSaveOfTheSameNameReplacesTheFirstWhole) {
    Done first, second;
    // Both saves start before any frame runs, so their writes can overlap on the same name.
    saver.SaveImage(Screen(6, 6, 1), "MyPictures", "P.png", first.Callback());
    saver.SaveImage(Screen(6, 6, 2), "MyPictures", "P.png", second.Callback());
    RunUntilDone(first);
    RunUntilDone(second);
    EXPECT_TRUE(first.success);
    EXPECT_TRUE(second.success);
    auto decoded =
        engine::DecodePng(ReadFile(dir / "Pictures/MyPictures/P.png"), engine::RowOrder::TopFirst);
    ASSERT_TRUE(decoded.ok());
    // Either whole picture, never a mix; the saves may finish in either order.
    EXPECT_TRUE(decoded->pixels == Screen(6, 6, 1).rgba || decoded->pixels == Screen(6, 6, 2).rgba);
    EXPECT_EQ(FilesIn(dir / "Pictures" / "MyPictures"), std::vector<std::string>{"P.png"});
}

TEST_F(GallerySaverTest, AnUnwritablePicturesFolderFailsWithNothingLeftBehind) {
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // save starts.
    std::ofstream(dir / "Pictures") << "a file where the folder should be";
    engine::LogCapture log;
    engine::Log::SetQuiet(true);
    Done done;
    // The return value only answers the permission question; the failed write is reported through
    // the completion.
    EXPECT_EQ(saver.SaveImage(Screen(4, 4), "MyPictures", "P.png", done.Callback()),
              GalleryPermission::Granted);
    RunUntilDone(done);
    engine::Log::SetQuiet(false);
    EXPECT_EQ(done.calls, 1);
    EXPECT_FALSE(done.success);
    // The text written above is 33 characters long, so the file in the way was left as it was.
    EXPECT_EQ(ReadFile(dir / "Pictures").size(), 33u);
    EXPECT_EQ(log.Messages(engine::LogLevel::Error).size(), 1u);
}

TEST_F(GallerySaverTest, AFullDiskFailsAndKeepsTheEarlierPicture) {
    Done earlier;
    saver.SaveImage(Screen(64, 64, 1), "MyPictures", "P.png", earlier.Callback());
    RunUntilDone(earlier);
    ASSERT_TRUE(earlier.success);
    const std::vector<uint8_t> before = ReadFile(dir / "Pictures/MyPictures/P.png");

    // A file size limit makes writes fail as on a full disk.
    std::signal(SIGXFSZ, SIG_IGN);
    // Going over the limit raises SIGXFSZ, which ends the process by default; with the signal
    // ignored, the write returns an error instead.
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit small = old;
    // Only the soft limit drops, so the process may raise it again afterwards. It holds for every
    // thread, including the one that writes.
    small.rlim_cur = 100;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    engine::Log::SetQuiet(true);
    Done full;
    saver.SaveImage(Screen(64, 64, 2), "MyPictures", "P.png", full.Callback());
    RunUntilDone(full);
    // Restored before the checks, so that a failing one cannot leave later file writes limited.
    setrlimit(RLIMIT_FSIZE, &old);
    engine::Log::SetQuiet(false);

    EXPECT_EQ(full.calls, 1);
    EXPECT_FALSE(full.success);
    // Byte equality shows that the failed save never touched the finished picture.
    EXPECT_EQ(ReadFile(dir / "Pictures/MyPictures/P.png"), before);
    EXPECT_EQ(FilesIn(dir / "Pictures" / "MyPictures"), std::vector<std::string>{"P.png"});
}

TEST_F(GallerySaverTest, AlbumAndNameCannotLeaveThePicturesFolder) {
    Done done;
    // Each name is cut to its last part, giving "MyPictures" and "x.png" under the pictures
    // folder.
    saver.SaveImage(Screen(2, 2), "../../MyPictures", "../../../x.png", done.Callback());
    RunUntilDone(done);
    EXPECT_TRUE(done.success);
    EXPECT_TRUE(std::filesystem::exists(dir / "Pictures" / "MyPictures" / "x.png"));
}

TEST_F(GallerySaverTest, ACompletionDueAfterTheEngineEndsIsNotLost) {
    // A separate saver, so the test can destroy it early while the fixture's engine lives on.
    auto local = std::make_unique<DesktopGallerySaver>(dir / "Other");
    Done done;
    local->SaveImage(Screen(8, 8), "MyPictures", "P.png", done.Callback());
    // No frame has run yet, so the file check below relies on the destructor's wait alone.
    local.reset();  // waits for the write
    EXPECT_TRUE(std::filesystem::exists(dir / "Other" / "MyPictures" / "P.png"));
}

}  // namespace
}  // namespace platform
