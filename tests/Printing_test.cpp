// Printing and saving as PDF on the real binary, with a CUPS scheduler of the
// test's own and a cups-pdf queue: what arrives is the picture the child sees,
// on the paper asked for, and every failure says why on the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <regex>
#include <thread>

#include "app/shared/AppContent.h"
#include "artwork/StarPreview.h"
#include "engine/io/SettingsStore.h"
#include "printing/PageLayout.h"
#include "tests/AppScript.h"
#include "tests/ControlList.h"
#include "tests/CupsDaemon.h"
#include "tests/PrintedPage.h"

namespace {

using scenario::Area;

// The car page with three fills (body, window, sun) and the apple sticker,
// ticked so that its handles go, at 1280 x 800.
const std::string kPaintedCar =
    "wait 5\ntap @menu.page.car\nwait 90\ntap @paint.fill\n"
    "tap @paint.swatch.3\ntap 720 500\nwait 2\n"
    "tap @paint.swatch.9\ntap 595 400\nwait 2\n"
    "tap @paint.swatch.5\ntap 902 225\nwait 2\n"
    "tap @paint.drawer\nwait 30\ntap @drawer.stickers\nwait 30\n"
    "tap @stickers.picture.0\nwait 5\ntap @sticker.confirm\nwait 5\n";
// The grown-up's hold on the gate.
const std::string kHold = "wait 3\ndrag @gate.hold @gate.hold 200\n";

// At 1280 x 800 the sheet fills the window, 0.625 of the page's 2048 x 1280,
// so the drawing's frame (1184 x 888 from (432, 216)) shows here.
constexpr Area kFrameOnScreen{270, 135, 740, 555};
// 20-pixel blocks of that frame on the screen.
constexpr int kCols = 37, kRows = 27;
// Drawn back so that the picture is about as wide as on the screen.
constexpr int kDpi = 76;
// The picture is the 1184 x 888 frame: nothing was painted outside it.
constexpr int kPictureW = 1184, kPictureH = 888;

// Where the picture lies on a landscape page, in pixels of a kDpi drawing.
Area PictureOnPage(const printing::Paper& paper) {
    const printing::PageLayout page = printing::LayOutPicture(kPictureW, kPictureH, paper);
    const double scale = kDpi / 72.0;
    return {page.x * scale, page.y * scale, page.width * scale, page.height * scale};
}

struct SentJob {
    int id;
    double seconds;
};

// "Print job 12 sent 0.21 s after the grown-up asked", for every job.
std::vector<SentJob> SentJobs(const std::string& log) {
    std::vector<SentJob> jobs;
    const std::regex line("Print job ([0-9]+) sent ([0-9.]+) s after the grown-up asked");
    for (auto it = std::sregex_iterator(log.begin(), log.end(), line); it != std::sregex_iterator();
         ++it)
        jobs.push_back({std::stoi((*it)[1]), std::stod((*it)[2])});
    return jobs;
}

bool Says(const scenario::AppRun& run, const std::string& line) {
    return run.result.err.find("[info] Print: " + line + "\n") != std::string::npos;
}

// The paper around the picture is white: nothing of the screen came along.
void ExpectBlankAround(const engine::RgbaImage& page, Area picture) {
    int marks = 0;
    for (int y = 0; y < page.height; ++y)
        for (int x = 0; x < page.width; ++x) {
            const bool inside = x >= picture.x - 2 && x < picture.x + picture.width + 2 &&
                                y >= picture.y - 2 && y < picture.y + picture.height + 2;
            const scenario::Rgba p = scenario::PixelAt(page, x, y);
            if (!inside && (p[0] < 245 || p[1] < 245 || p[2] < 245)) ++marks;
        }
    EXPECT_EQ(marks, 0) << "marks on the paper outside the picture";
}

// The printed or saved picture against the frame as the screen showed it.
void ExpectLikeTheScreen(const engine::RgbaImage& page, Area picture,
                         const engine::RgbaImage& screen, const std::string& keepAs) {
    const scenario::Likeness like =
        scenario::Compare(scenario::BlockMeans(page, picture, kCols, kRows),
                          scenario::BlockMeans(screen, kFrameOnScreen, kCols, kRows));
    EXPECT_LT(like.worst, 32) << "a block of the page differs from the screen";
    EXPECT_LT(like.mean, 3) << "the page differs from the screen";
    ExpectBlankAround(page, picture);
    scenario::KeepPicture(screen, kFrameOnScreen, keepAs + "_screen.png");
    scenario::KeepPicture(page, picture, keepAs + "_page.png");
}

class Printing : public testing::Test {
protected:
    void SetUp() override {
        if (const std::string why = scenario::CupsDaemon::Unavailable(); !why.empty())
            GTEST_SKIP() << "No print scheduler of the test's own here: " << why;
        StartScheduler();
    }
    // A fresh scheduler; the one before is stopped first.
    void StartScheduler() {
        cups_.reset();
        cups_ = std::make_unique<scenario::CupsDaemon>();
        ASSERT_TRUE(cups_->running()) << "cupsd did not start:\n" << cups_->Log();
    }

    std::map<std::string, std::optional<std::string>> Environment(
        const scenario::AppRun& run) const {
        auto environment = cups_->Environment();
        environment["HOME"] = run.dir.path().string();  // no grown-up's own printer settings
        return environment;
    }

    std::unique_ptr<scenario::CupsDaemon> cups_;
};

TEST_F(Printing, ThePaintedCarArrivesOnEachPrintersPaperAsTheChildSeesIt) {
    ASSERT_TRUE(cups_->AddPdfQueue("kitchen", "Kitchen", "iso_a4_210x297mm", true));
    ASSERT_TRUE(cups_->AddPdfQueue("office", "Office", "na_letter_8.5x11in", false));
    scenario::AppRun run;
    scenario::RunApp(
        run,
        kPaintedCar + scenario::Screenshot("print_picture.png") + "tap @paint.print\nwait 20\n" +
            scenario::Screenshot("print_dialog.png") + "tap @print.go\n" + kHold + "wait 12\n" +
            scenario::Screenshot("print_progress.png") + "wait 600\n" +
            // The empty page, on the other printer.
            "tap @paint.print\nwait 20\ntap @print.change-printer\ntap @print.empty\n" +
            scenario::Screenshot("print_dialog_empty.png") + "tap @print.go\n" + kHold +
            "wait 600\nquit\n",
        {}, Environment(run));
    ASSERT_EQ(run.result.exitCode, 0) << run.result.err;
    EXPECT_TRUE(Says(run, "Printed on Kitchen.")) << run.result.err;
    EXPECT_TRUE(Says(run, "Printed on Office.")) << run.result.err;
    const std::vector<SentJob> jobs = SentJobs(run.result.err);
    ASSERT_EQ(jobs.size(), 2u) << run.result.err;
    RecordProperty("seconds_from_the_gate_to_the_job", std::to_string(jobs[0].seconds));

    // The picture on Kitchen's A4, turned onto the upright sheet by the
    // print system and turned back here.
    const std::filesystem::path picture = cups_->OutputOf(jobs[0].id);
    ASSERT_FALSE(picture.empty()) << cups_->Log();
    EXPECT_EQ(scenario::PdfPageSize(picture), "595 x 842");
    EXPECT_NE(picture.filename().string().find("Tintwell_Paint_-_Car"), std::string::npos)
        << picture;
    ExpectLikeTheScreen(scenario::TurnClockwise(scenario::RenderPdf(picture, kDpi)),
                        PictureOnPage(printing::kA4), scenario::Shot("print_picture.png"),
                        "print_car");

    // The empty page on Office's Letter: the outlines alone.
    const std::filesystem::path empty = cups_->OutputOf(jobs[1].id);
    ASSERT_FALSE(empty.empty()) << cups_->Log();
    EXPECT_EQ(scenario::PdfPageSize(empty), "612 x 792");
    const engine::RgbaImage page = scenario::TurnClockwise(scenario::RenderPdf(empty, kDpi));
    const Area frame = PictureOnPage(printing::kLetter);
    // The outline file's frame on white paper, as the page expects it.
    engine::RgbaImage outline =
        scenario::ReadScreenshot(app::ContentDir() / "pages" / "page_car.png");
    for (size_t i = 0; i < outline.pixels.size(); i += 4)
        for (int c = 0; c < 3; ++c) {
            const int a = outline.pixels[i + 3];
            outline.pixels[i + c] = uint8_t((outline.pixels[i + c] * a + 255 * (255 - a)) / 255);
        }
    const scenario::Likeness like = scenario::Compare(
        scenario::BlockMeans(page, frame, kCols, kRows),
        scenario::BlockMeans(outline, {432, 216, kPictureW, kPictureH}, kCols, kRows));
    EXPECT_LT(like.worst, 32);
    EXPECT_LT(like.mean, 3);
    ExpectBlankAround(page, frame);
}

// Each failure and the line it shows (tests/README.md: Printing_test).
TEST_F(Printing, NoPrinterAStoppedQueueAndACancelledJobEachSayWhy) {
    struct Case {
        const char* name;
        std::vector<std::vector<std::string>> tools;  // after the queue, if any
        bool queue;
        bool cancel;
        // Whether Print asks the gate: with no printer nothing would leave
        // the app, so the line shows at once.
        bool gate;
        const char* line;
    };
    const Case cases[] = {
        {"no_printer",
         {},
         false,
         false,
         false,
         "No printer is set up. Add one in the system's printer settings, or use Save as PDF."},
        {"stopped",
         {{"/usr/sbin/cupsdisable", "kitchen"}},
         true,
         false,
         true,
         "Kitchen is stopped. Start it again in the printer settings, then print."},
        // Held until someone lets it go; the test cancels it instead.
        {"cancelled",
         {{"/usr/sbin/lpadmin", "-p", "kitchen", "-o", "job-hold-until-default=indefinite"}},
         true,
         true,
         true,
         "The print job was cancelled."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (&c != &cases[0]) {
            ASSERT_NO_FATAL_FAILURE(StartScheduler());  // one for each
        }
        if (c.queue) {
            ASSERT_TRUE(cups_->AddPdfQueue("kitchen", "Kitchen", "iso_a4_210x297mm", true));
        }
        for (const auto& tool : c.tools) ASSERT_EQ(cups_->Tool(tool).exitCode, 0);
        std::atomic<bool> done = false;
        std::thread canceller([&] {
            while (c.cancel && !done) {
                if (!cups_->Tool({"/usr/bin/lpstat", "-o", "kitchen"}).out.empty()) {
                    cups_->Tool({"/usr/bin/cancel", "-a", "kitchen"});
                    return;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            }
        });
        scenario::AppRun run;
        scenario::RunApp(run,
                         "wait 5\ntap @menu.page.car\nwait 90\ntap @paint.print\nwait 20\n"
                         "tap @print.go\n" +
                             (c.gate ? kHold : "") + "wait 240\n" +
                             scenario::Screenshot(std::string("print_") + c.name + ".png") +
                             "quit\n",
                         {}, Environment(run));
        done = true;
        canceller.join();
        ASSERT_EQ(run.result.exitCode, 0) << run.result.err;
        EXPECT_TRUE(Says(run, c.line)) << run.result.err;
        EXPECT_EQ(SentJobs(run.result.err).size(), c.cancel ? 1u : 0u) << run.result.err;
    }
}

// Save as PDF needs no scheduler: the PDF lands beside the gallery's
// pictures, on the paper of the locale.
TEST(SaveAsPdf, ThePaintedCarIsSavedOnTheLocalesPaperAsTheChildSeesIt) {
    scenario::AppRun run;
    scenario::RunApp(run,
                     kPaintedCar + scenario::Screenshot("pdf_picture.png") +
                         "tap @paint.print\nwait 20\ntap @print.pdf\n" + kHold + "wait 60\n" +
                         scenario::Screenshot("pdf_saved.png") + "quit\n",
                     {},
                     {{"LC_ALL", std::nullopt},
                      {"LC_PAPER", "en_US.UTF-8"},
                      {"HOME", run.dir.path().string()},
                      {"CUPS_SERVER", (run.dir / "no-scheduler.sock").string()}});
    ASSERT_EQ(run.result.exitCode, 0) << run.result.err;
    std::vector<std::filesystem::path> saved;
    std::error_code error;
    for (const auto& entry :
         std::filesystem::directory_iterator(run.data() / "Pictures" / "MyPictures", error))
        saved.push_back(entry.path());
    ASSERT_EQ(saved.size(), 1u);
    const std::string name = saved[0].filename().string();
    EXPECT_TRUE(std::regex_match(name, std::regex("Tintwell Paint [0-9-]{10}_[0-9-]{8}\\.pdf")))
        << name;
    EXPECT_TRUE(Says(run, "Saved as a PDF: " + std::filesystem::absolute(saved[0]).string()))
        << run.result.err;
    // Letter for en_US, held wide for the wide picture; nothing turned.
    EXPECT_EQ(scenario::PdfPageSize(saved[0]), "792 x 612");
    ExpectLikeTheScreen(scenario::RenderPdf(saved[0], kDpi), PictureOnPage(printing::kLetter),
                        scenario::Shot("pdf_picture.png"), "pdf_car");
}

std::filesystem::path OnlyPdfIn(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> saved;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        saved.push_back(entry.path());
    EXPECT_EQ(saved.size(), 1u) << folder;
    return saved.empty() ? std::filesystem::path() : saved[0];
}

std::string PdfTitle(const std::filesystem::path& pdf) {
    const auto run = testsupport::RunProcess({"/usr/bin/pdfinfo", pdf.string()});
    std::smatch title;
    return std::regex_search(run.out, title, std::regex("Title:\\s+([^\\n]*)")) ? title[1].str()
                                                                                : "";
}

// From the menu, the page last opened as the store keeps it: the artwork, the
// outlines and the menu's picture of the stickers (a quarter of the page's
// size, drawn up to it, so its edges are softer than on the screen).
TEST(SaveAsPdf, TheMenuSavesThePageLastOpenedAsStored) {
    scenario::AppRun run;
    {
        std::filesystem::create_directories(run.data());
        auto store = engine::SettingsStore::Open(run.data() / engine::kSettingsFileName);
        store->SetInt(kStarPreviewDoneKey, 1);  // no rating prompt over the menu
        store->Save();
    }
    scenario::RunApp(run,
                     kPaintedCar + scenario::Screenshot("pdf_menu_picture.png") +
                         "tap @paint.back\nwait 60\ntap @menu.grownups\n" + kHold +
                         "wait 5\ntap @grownups.save-as-pdf\nwait 10\n" +
                         scenario::Screenshot("pdf_menu_dialog.png") + "tap @print.pdf\n" + kHold +
                         "wait 60\nquit\n",
                     {}, {{"HOME", run.dir.path().string()}, {"LC_ALL", "de_DE.UTF-8"}});
    ASSERT_EQ(run.result.exitCode, 0) << run.result.err;
    const std::filesystem::path saved = OnlyPdfIn(run.data() / "Pictures" / "MyPictures");
    ASSERT_FALSE(saved.empty());
    EXPECT_EQ(PdfTitle(saved), "Tintwell Paint - Car");
    EXPECT_EQ(scenario::PdfPageSize(saved), "842 x 595");  // A4 for de_DE, held wide
    const engine::RgbaImage page = scenario::RenderPdf(saved, kDpi);
    const Area picture = PictureOnPage(printing::kA4);
    const scenario::Likeness like = scenario::Compare(
        scenario::BlockMeans(page, picture, kCols, kRows),
        scenario::BlockMeans(scenario::Shot("pdf_menu_picture.png"), kFrameOnScreen, kCols, kRows));
    EXPECT_LT(like.worst, 40);
    EXPECT_LT(like.mean, 3);
    ExpectBlankAround(page, picture);
    scenario::KeepPicture(page, picture, "pdf_menu_page.png");
}

// The printer button and the dialog at every window shape: the dialog's
// controls lie whole in the window, apart, and the button beside the other
// controls of the screen, over none of them.
TEST(PrintDialogShapes, EveryControlIsWholeAndApartAtEveryShape) {
    const char* const ours[] = {"print.picture", "print.empty", "print.go", "print.pdf",
                                "dialog.close"};
    for (const auto& [width, height] :
         {std::pair{1280, 800}, std::pair{1280, 720}, std::pair{1024, 768}, std::pair{800, 1280}}) {
        const std::string size = std::to_string(width) + "x" + std::to_string(height);
        SCOPED_TRACE(size);
        scenario::AppRun run;
        const std::filesystem::path list = run.dir / "controls.json";
        scenario::RunApp(run,
                         "wait 5\ntap @menu.page.car\nwait 90\n" +
                             scenario::Screenshot("print_button_" + size + ".png") +
                             "tap @paint.print\nwait 10\n" +
                             scenario::Screenshot("print_dialog_" + size + ".png") + "quit\n",
                         {"--size", size, "--list-controls", list.string()},
                         {{"CUPS_SERVER", (run.dir / "no-scheduler.sock").string()}});
        ASSERT_EQ(run.result.exitCode, 0) << run.result.err;
        const std::vector<scenario::ControlRect> controls = scenario::ListedControls(list);
        const auto find = [&](const std::string& id) {
            return std::find_if(controls.begin(), controls.end(),
                                [&](const scenario::ControlRect& c) { return c.id == id; });
        };
        for (const char* id : ours) {
            SCOPED_TRACE(id);
            const auto control = find(id);
            ASSERT_NE(control, controls.end());
            EXPECT_GE(control->x, 0);
            EXPECT_GE(control->y, 0);
            EXPECT_LE(control->x + control->width, float(width));
            EXPECT_LE(control->y + control->height, float(height));
            for (const char* other : ours) {
                if (std::string(other) != id) {
                    EXPECT_FALSE(scenario::Overlap(*control, *find(other))) << other;
                }
            }
        }
        const auto print = find("paint.print");
        ASSERT_NE(print, controls.end());
        for (const scenario::ControlRect& control : controls) {
            if (control.id.rfind("paint.", 0) == 0 && control.id != "paint.print") {
                EXPECT_FALSE(scenario::Overlap(*print, control)) << control.id;
            }
        }
    }
}

}  // namespace
