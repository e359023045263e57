// Drawings that can't be kept: the app runs on a settings store broken in each
// way a device breaks one. Every time the grown-up is told on screen (the
// banner on the painting screen and the menu), leaving the page asks before
// the picture is dropped, the picture on disk stays as it was, and the run
// ends with exit 1 and one line naming the cause.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <functional>
#include <optional>

#include "engine/io/Base64.h"
#include "engine/io/Png.h"
#include "engine/io/SettingsStore.h"
#include "engine/render/Color32.h"
#include "engine/ui/Theme.h"
#include "tests/ControlList.h"
#include "tests/Screenshots.h"
#include "testsupport/Process.h"
#include "testsupport/TempDir.h"

namespace {

namespace fs = std::filesystem;
using scenario::ExpectPixels;
using scenario::Rgba;

// The first drawing slot's artwork key.
constexpr const char* kSlotKey = "blank_sheet0";

Rgba Bytes(engine::Color color) {
    const engine::Color32 c = engine::ToColor32(color);
    return {c.r, c.g, c.b, c.a};
}

// What the slot holds before the run: a small all-blue picture, so the
// thumbnail shows whether it is the stored one or the red stroke of the run.
std::string StoredPicture() {
    const std::vector<uint8_t> blue = [] {
        std::vector<uint8_t> pixels;
        for (int i = 0; i < 64 * 40; ++i) pixels.insert(pixels.end(), {30, 100, 230, 255});
        return pixels;
    }();
    auto png =
        engine::EncodePng(blue, 64, 40, engine::RowOrder::BottomFirst, engine::PngSpeed::Fast);
    EXPECT_TRUE(png.ok());
    return png.ok() ? engine::EncodeBase64(std::string(png->begin(), png->end())) : std::string();
}

// Paints on the first drawing slot, tries to leave (asked: keeps painting),
// tries again and leaves without saving. A 640 x 400 window keeps the
// screenshots small enough for a file-size limit that the artwork breaks.
std::string Script(const fs::path& shots) {
    const auto shot = [&](const char* name) {
        return "screenshot " + (shots / name).string() + "\n";
    };
    return "wait 2\n"
           "tap @menu.drawing\n"
           "wait 3\n"
           "tap @menu.slot.0\n"
           "wait 90\n"
           "drag 150 300 450 300 20\n"
           "wait 2\n"
           "tap @paint.back\n"
           "wait 2\n" +
           shot("asking.png") +
           "tap @leave.keep-painting\n"
           "wait 2\n" +
           shot("kept.png") +
           "tap @paint.back\n"  // again
           "wait 2\n"
           "tap @leave.without-saving\n"
           "wait 30\n" +
           shot("menu.png") + "quit\n";
}

// One broken store: the folder it lives in, how the app is started, and what
// has to be undone afterwards.
class Breakage {
public:
    explicit Breakage(const fs::path& root) : root_(root), data_(root / "data") {}
    ~Breakage() {
        Restore();
        if (!disk_.empty()) umount2(disk_.c_str(), MNT_DETACH);
    }

    const fs::path& Data() const { return data_; }
    fs::path File() const { return data_ / engine::kSettingsFileName; }

    // Moves the data folder onto a small disk of its own; false when this
    // machine can't make one (not root, or no mounts allowed).
    bool OnSmallDisk() {
        const fs::path disk = root_ / "disk";
        fs::create_directories(disk);
        if (geteuid() != 0 || mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=1m") != 0)
            return false;
        disk_ = disk;
        data_ = disk / "data";
        return true;
    }
    void Store(const std::string& text) {
        fs::create_directories(data_);
        auto store = engine::SettingsStore::Open(File());
        store->SetString(kSlotKey, text);
        ASSERT_TRUE(store->Save());
    }
    void FillDisk() {
        filler_ = data_.parent_path() / "filler";
        std::ofstream filler(filler_, std::ios::binary);
        const std::string block(4096, 'x');
        while (filler.write(block.data(), block.size())) filler.flush();
    }
    // The file alone made read-only (a read-only view of it mounted over it):
    // root writes files whatever their mode says.
    bool ReadOnlyFileForRoot() {
        const fs::path file = File();
        if (mount(file.c_str(), file.c_str(), nullptr, MS_BIND, nullptr) != 0) return false;
        readOnlyFile_ = file;
        return mount(nullptr, file.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) ==
               0;
    }
    // The whole data folder made read-only: a read-only view of it mounted
    // over it for root, its mode otherwise.
    bool ReadOnlyFolder() {
        if (geteuid() != 0) {
            fs::permissions(data_, fs::perms::owner_read | fs::perms::owner_exec);
            readOnlyFolderMode_ = true;
            return true;
        }
        if (mount(data_.c_str(), data_.c_str(), nullptr, MS_BIND, nullptr) != 0) return false;
        readOnlyFolder_ = data_;
        return mount(nullptr, data_.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) ==
               0;
    }
    void HoldLock() {
        ASSERT_EQ(sqlite3_open_v2(File().c_str(), &holder_, SQLITE_OPEN_READWRITE, nullptr),
                  SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(holder_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    }
    void SizeLimit(int kib) { sizeLimitKib_ = kib; }

    // Mends the store, so that what it holds can be read.
    void Restore() {
        if (holder_) {
            sqlite3_exec(holder_, "ROLLBACK", nullptr, nullptr, nullptr);
            sqlite3_close(holder_);
            holder_ = nullptr;
        }
        if (!readOnlyFile_.empty()) umount2(readOnlyFile_.c_str(), MNT_DETACH);
        readOnlyFile_.clear();
        if (!readOnlyFolder_.empty()) umount2(readOnlyFolder_.c_str(), MNT_DETACH);
        readOnlyFolder_.clear();
        if (readOnlyFolderMode_) fs::permissions(data_, fs::perms::owner_all);
        readOnlyFolderMode_ = false;
        if (fs::exists(File()) && !fs::is_directory(File()))
            fs::permissions(File(), fs::perms::owner_read | fs::perms::owner_write);
        std::error_code ignored;
        if (!filler_.empty()) fs::remove(filler_, ignored);
        filler_.clear();
    }

    std::vector<std::string> Command(const fs::path& script) const {
        std::vector<std::string> app = {TINTWELL_APP_PATH, "--headless",   "--size",
                                        "640x400",         "--data-dir",   data_.string(),
                                        "--script",        script.string()};
        if (!sizeLimitKib_) return app;
        std::vector<std::string> limited = {
            "/bin/bash", "-c", "ulimit -f " + std::to_string(sizeLimitKib_) + " && exec \"$@\"",
            "limited"};
        limited.insert(limited.end(), app.begin(), app.end());
        return limited;
    }

private:
    fs::path root_, data_, disk_, filler_, readOnlyFile_, readOnlyFolder_;
    bool readOnlyFolderMode_ = false;
    sqlite3* holder_ = nullptr;
    int sizeLimitKib_ = 0;
};

// The slot's text as the file holds it now, read without writing a byte.
std::optional<std::string> StoredText(const fs::path& file) {
    std::optional<std::string> text;
    sqlite3* db = nullptr;
    const std::string uri = "file:" + file.string() + "?mode=ro";
    if (sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) ==
        SQLITE_OK) {
        sqlite3_stmt* query = nullptr;
        sqlite3_prepare_v2(db, "SELECT value FROM settings WHERE key = ?1", -1, &query, nullptr);
        sqlite3_bind_text(query, 1, kSlotKey, -1, SQLITE_STATIC);
        if (sqlite3_step(query) == SQLITE_ROW)
            text = reinterpret_cast<const char*>(sqlite3_column_text(query, 0));
        sqlite3_finalize(query);
    }
    sqlite3_close(db);
    return text;
}

TEST(StoreFailure, TheBannerShowsTheLeavingAsksAndTheStoredPictureStays) {
    struct Case {
        const char* name;
        const char* cause;
        bool storedPicture;  // the slot holds one that the menu must still show
        // Breaks the store; a text when this machine can't, the test is then skipped.
        std::function<std::optional<std::string>(Breakage&, const std::string& picture)> setUp;
    };
    const Case cases[] = {
        {"a full disk", "the disk is full", true,
         [](Breakage& b, const std::string& picture) -> std::optional<std::string> {
             if (!b.OnSmallDisk()) return "a small disk needs root and tmpfs mounts";
             b.Store(picture);
             b.FillDisk();
             return std::nullopt;
         }},
        {"a file-size limit", "the file is at its size limit", true,
         [](Breakage& b, const std::string& picture) -> std::optional<std::string> {
             b.Store(picture);
             b.SizeLimit(64);  // past the store and the screenshots, short of a painted canvas
             return std::nullopt;
         }},
        {"a read-only file", "the file is read-only", true,
         [](Breakage& b, const std::string& picture) -> std::optional<std::string> {
             b.Store(picture);
             if (geteuid() != 0) {
                 fs::permissions(b.File(), fs::perms::owner_read | fs::perms::group_read);
                 return std::nullopt;
             }
             if (!b.ReadOnlyFileForRoot()) return "a read-only file for root needs bind mounts";
             return std::nullopt;
         }},
        // Not "cannot start": the folder takes the read-only file's way.
        {"a read-only data folder", "the file is read-only", true,
         [](Breakage& b, const std::string& picture) -> std::optional<std::string> {
             b.Store(picture);
             if (!b.ReadOnlyFolder()) return "a read-only folder for root needs bind mounts";
             return std::nullopt;
         }},
        {"a lock held by another program", "another program is using the file", true,
         [](Breakage& b, const std::string& picture) -> std::optional<std::string> {
             b.Store(picture);
             b.HoldLock();
             return std::nullopt;
         }},
        {"a folder in place of the file", "the file can't be opened", false,
         [](Breakage& b, const std::string&) -> std::optional<std::string> {
             fs::create_directories(b.File());
             return std::nullopt;
         }},
    };
    const engine::Theme& theme = engine::Theme::Current();
    const Rgba red{230, 25, 45, 255}, blue{30, 100, 230, 255}, white{255, 255, 255, 255};
    const std::string picture = StoredPicture();
    std::vector<std::string> skipped;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::TempDir dir;
        const fs::path shots = scenario::ScreenshotDir() / ("store_" + std::to_string(&c - cases));
        fs::create_directories(shots);
        fs::remove(shots / "menu.png");
        std::ofstream(dir / "run.script") << Script(shots);
        std::optional<std::string> ready;
        {
            Breakage breakage(dir.path());
            ready = c.setUp(breakage, picture);
            if (ready) {
                skipped.push_back(std::string(c.name) + ": " + *ready);
                continue;
            }
            const testsupport::ProcessResult run =
                testsupport::RunProcess(breakage.Command(dir / "run.script"));
            EXPECT_EQ(run.exitCode, 1) << run.err;
            breakage.Restore();
            const std::string summary = "tintwell-paint: some changes could not be saved to " +
                                        breakage.File().string() + ": " + c.cause + "\n";
            EXPECT_TRUE(run.err.size() >= summary.size() &&
                        run.err.compare(run.err.size() - summary.size(), summary.size(), summary) ==
                            0)
                << run.err;
            if (c.storedPicture) {
                EXPECT_EQ(StoredText(breakage.File()), picture)
                    << "the stored picture is unchanged";
            } else {
                EXPECT_TRUE(fs::is_directory(breakage.File()));
            }
        }
        ExpectPixels(scenario::ReadScreenshot(shots / "asking.png"),
                     {{"the dialog's keep-painting button", 155, 270, Bytes(theme.success)},
                      {"the dialog's leave button", 480, 270, Bytes(theme.danger)}});
        ExpectPixels(scenario::ReadScreenshot(shots / "kept.png"),
                     {{"the banner's picture", 122, 80, Bytes(theme.danger)},
                      {"the banner", 500, 66, Bytes(theme.accent)},
                      {"the stroke is still there", 300, 300, red}});
        ExpectPixels(scenario::ReadScreenshot(shots / "menu.png"),
                     {{"the banner's picture", 202, 370, Bytes(theme.danger)},
                      {"the banner", 560, 358, Bytes(theme.accent)},
                      {"the slot shows what is stored", 250, 110, c.storedPicture ? blue : white}});
    }
    if (!skipped.empty()) {
        std::string why;
        for (const std::string& s : skipped) why += "\n  " + s;
        GTEST_SKIP() << "not tried on this machine:" << why;
    }
}

// The banner of a read-only data folder lies over no control, on the menu
// and on the painting screen, at every window shape.
TEST(StoreFailure, TheBannerCoversNoControlAtAnyWindowShape) {
    const struct {
        const char* screen;
        const char* banner;   // its id in the control list
        const char* script;   // to the screen from the start
        const char* nearest;  // a control that lay under it before
    } screens[] = {
        {"menu", "menu.store-banner", "wait 60\n", "menu.page.train"},
        {"painting", "paint.store-banner",
         "wait 10\ntap @menu.drawing\nwait 3\ntap @menu.slot.0\nwait 120\n", "paint.drawer"},
    };
    const char* shapes[] = {"1280x800", "1280x720", "1024x768", "800x1280"};
    for (const auto& screen : screens) {
        for (const char* shape : shapes) {
            SCOPED_TRACE(std::string(screen.screen) + " at " + shape);
            testsupport::TempDir dir;
            Breakage breakage(dir.path());
            breakage.Store(StoredPicture());
            if (!breakage.ReadOnlyFolder())
                GTEST_SKIP() << "a read-only folder for root needs bind mounts";
            const fs::path shot =
                scenario::ScreenshotDir() /
                (std::string("store_banner_") + screen.screen + "_" + shape + ".png");
            std::ofstream(dir / "run.script")
                << screen.script << "screenshot " << shot.string() << "\nquit\n";
            const fs::path listed = dir / "controls.json";
            const testsupport::ProcessResult run = testsupport::RunProcess(
                {TINTWELL_APP_PATH, "--headless", "--size", shape, "--data-dir",
                 breakage.Data().string(), "--script", (dir / "run.script").string(),
                 "--list-controls", listed.string()});
            EXPECT_EQ(run.exitCode, 1) << run.err;  // the store could not keep the run
            const std::vector<scenario::ControlRect> controls = scenario::ListedControls(listed);
            const auto banner =
                std::find_if(controls.begin(), controls.end(),
                             [&](const scenario::ControlRect& c) { return c.id == screen.banner; });
            ASSERT_NE(banner, controls.end()) << "the banner is on screen";
            EXPECT_TRUE(
                std::any_of(controls.begin(), controls.end(),
                            [&](const scenario::ControlRect& c) { return c.id == screen.nearest; }))
                << screen.nearest << " is listed";
            for (const scenario::ControlRect& control : controls) {
                if (control.id == banner->id) continue;
                EXPECT_FALSE(scenario::Overlap(*banner, control)) << control.id;
            }
        }
    }
}

}  // namespace
