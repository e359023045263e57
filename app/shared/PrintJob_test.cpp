/*
 * Runs print and PDF jobs against a fake print system and a fake PDF maker, and checks the line
 * the grown-up is left reading. FakePrinters plays back a script of job states and records what it
 * was sent; FakePdf records the layout and title it was asked for. RunPrint joins them: it runs a
 * job to its end on the calling thread and returns the last line in its JobProgress. The tests
 * that need a second thread or a file on disk call the job functions directly.
 */
#include "app/shared/PrintJob.h"

#include <gtest/gtest.h>

#include <deque>
#include <fstream>
#include <iterator>
#include <thread>

#include "engine/base/GrownUpPass_test.h"
#include "testsupport/TempDir.h"

namespace {

using printing::JobState;
using printing::JobStatus;
using printing::Printer;

// The print system as a test sets it up: its printers, whether it takes the
// job, and the states the job goes through (the last one stays).
class FakePrinters final : public printing::PrintService {
public:
    // Empty with no error means a computer without printers. A case in which the print service
    // itself is missing sets `list.error` instead.
    printing::PrinterList list;
    // Job number 7 and no error: the job was taken. The refused case answers 0 and a reason.
    printing::SentJob answer{7, ""};
    // Must hold at least one state, as Job() reads the front without looking.
    std::deque<JobStatus> states{{JobState::Done, ""}};
    // What was sent.
    std::string sentTo, sentTitle;
    printing::Paper sentPaper;
    size_t sentBytes = 0;
    // Counts refused sends too, so 0 proves that a job ended before it reached the printer.
    int sends = 0;

    printing::PrinterList Printers() override { return list; }
    printing::SentJob Send(printing::PrintPermit, const std::string& printer,
                           const std::string& title, const printing::Paper& paper,
                           std::span<const uint8_t> pdf) override {
        ++sends;
        // Only the size of the PDF is kept, because the span's bytes belong to the caller.
        sentTo = printer, sentTitle = title, sentPaper = paper, sentBytes = pdf.size();
        return answer;
    }
    // Each call hands out the next state until one is left, which then repeats: Waiting, Printing,
    // Done gives Waiting, Printing, Done, Done and so on. The printer and job number asked for
    // play no part.
    JobStatus Job(const std::string&, int) override {
        const JobStatus now = states.front();
        if (states.size() > 1) states.pop_front();
        return now;
    }
};

// A PDF of three bytes, or none; keeps the layout it was asked for.
class FakePdf final : public printing::PdfMaker {
public:
    bool fails = false;
    printing::PageLayout layout;
    std::string title;
    std::optional<std::vector<uint8_t>> Make(const engine::RgbaImage&,
                                             const printing::PageLayout& asked,
                                             const std::string& name, std::string& error) override {
        // Noted before the failure is considered, so the request can be checked for a PDF that
        // failed as well.
        layout = asked, title = name;
        if (fails) {
            error = "no memory";
            return std::nullopt;
        }
        return std::vector<uint8_t>{'P', 'D', 'F'};
    }
};

// Opaque white, four bytes a pixel: 8 x 6 makes 192 bytes. The sizes are widened before they are
// multiplied, so the product is not worked out in int.
engine::RgbaImage Picture(int width, int height) {
    return {width, height, std::vector<uint8_t>(size_t(width) * size_t(height) * 4, 255)};
}

// The name and the label differ in case on purpose: jobs are sent to "office", while the lines on
// the screen say "Office", so a mix-up of the two fails a test.
Printer Office(bool isDefault = true) {
    Printer p;
    p.name = "office";
    p.label = "Office";
    p.isDefault = isDefault;
    return p;
}

// The order is taken by value, so a test can build one in the call. The job runs inside this
// function, and the line returned is its last.
app::JobProgress::Line RunPrint(FakePrinters& printers, FakePdf& pdf, app::PrintOrder order,
                                const app::JobWatch& watch = {std::chrono::milliseconds(0),
                                                              std::chrono::seconds(5)}) {
    app::JobProgress progress;
    // The pass is lent to the callback, so the permit is made from it there and the whole job runs
    // before With returns. Reading the progress afterwards therefore needs no waiting.
    engine::GrownUpPassForTests::With([&](const engine::GrownUpPass& pass) {
        app::RunPrintJob(printers, pdf, printing::PrintPermit(pass), order, progress, watch);
    });
    return progress.Read();
}

// An empty printer name leaves the choice to the job, which takes the default printer.
app::PrintOrder Order(std::string printer = "") {
    app::PrintOrder order;
    order.picture = [] { return Picture(8, 6); };
    order.title = "Tintwell Paint - Car";
    order.printer = std::move(printer);
    return order;
}

// Each case changes just what sets it apart from a plain order, then expects the exact sentence,
// whether it counts as a success and whether anything was sent. Whatever the ending, the line must
// be marked finished, since that is what PrintStatus waits for before it lets go of a job.
TEST(PrintJob, EveryWayItEndsHasItsLine) {
    struct Case {
        const char* name;
        std::function<void(FakePrinters&, FakePdf&, app::PrintOrder&)> setUp;
        const char* line;
        bool ok;
        // Whether Send was called, not whether it worked: a printer that refuses the page has this
        // true and `ok` false.
        bool sent;
    };
    const auto withOffice = [](FakePrinters& p) { p.list.printers = {Office()}; };
    // Makes a set-up whose job passes through Waiting and Printing first, so the ending is found
    // only on the third question. The captures are copies because the returned function is called
    // after this one has returned.
    const auto ending = [withOffice](JobStatus last) {
        return [withOffice, last](FakePrinters& p, FakePdf&, app::PrintOrder&) {
            withOffice(p);
            p.states = {{JobState::Waiting, ""}, {JobState::Printing, ""}, last};
        };
    };
    const Case cases[] = {
        {"no print service",
         [](FakePrinters& p, FakePdf&, app::PrintOrder&) { p.list.error = "Bad file descriptor"; },
         "Printing is not available: this computer's print service is not running.", false, false},
        {"no printer", [](FakePrinters&, FakePdf&, app::PrintOrder&) {},
         "No printer is set up. Add one in the system's printer settings, or use Save as PDF.",
         false, false},
        {"the chosen one is gone",
         [withOffice](FakePrinters& p, FakePdf&, app::PrintOrder& o) {
             withOffice(p);
             // The office printer is there and is the default, yet the job must not fall back on
             // it. With no printer found there is no label either, so the line shows the name from
             // the order.
             o.printer = "attic";
         },
         "The printer attic is not there any more. Choose another one.", false, false},
        {"stopped",
         [](FakePrinters& p, FakePdf&, app::PrintOrder&) {
             p.list.printers = {Office()};
             p.list.printers[0].stopped = true;
         },
         "Office is stopped. Start it again in the printer settings, then print.", false, false},
        {"not taking jobs",
         [](FakePrinters& p, FakePdf&, app::PrintOrder&) {
             p.list.printers = {Office()};
             p.list.printers[0].accepting = false;
         },
         "Office is not taking print jobs right now. Try again later.", false, false},
        {"no picture",
         [withOffice](FakePrinters& p, FakePdf&, app::PrintOrder& o) {
             withOffice(p);
             // The maker itself is set and returns an image without pixels, so the job has to look
             // at the result.
             o.picture = [] { return engine::RgbaImage{}; };
         },
         "There is no page to print.", false, false},
        {"no PDF",
         [withOffice](FakePrinters& p, FakePdf& pdf, app::PrintOrder&) {
             withOffice(p);
             pdf.fails = true;
         },
         "The page could not be made: no memory.", false, false},
        {"refused",
         [withOffice](FakePrinters& p, FakePdf&, app::PrintOrder&) {
             withOffice(p);
             // The reason given by the print system ends up in brackets in the line.
             p.answer = {0, "Forbidden"};
         },
         "Office did not take the page (Forbidden).", false, true},
        {"printed", ending({JobState::Done, ""}), "Printed on Office.", true, true},
        {"purged from the list", ending({JobState::Gone, ""}), "Sent to Office.", true, true},
        {"cancelled", ending({JobState::Cancelled, ""}), "The print job was cancelled.", false,
         true},
        {"failed", ending({JobState::Failed, "paper jam"}),
         "Office could not print the page (paper jam).", false, true},
        {"failed without a word", ending({JobState::Failed, ""}),
         "Office could not print the page.", false, true},
        {"stopped while printing", ending({JobState::Stopped, "Unplugged or turned off"}),
         "Office has stopped (Unplugged or turned off). The page waits in its queue until it "
         "is started again.",
         false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Fresh fakes for each case, since the states are used up and the sends are counted.
        FakePrinters printers;
        FakePdf pdf;
        app::PrintOrder order = Order();
        c.setUp(printers, pdf, order);
        const app::JobProgress::Line line = RunPrint(printers, pdf, order);
        EXPECT_EQ(line.text, c.line);
        EXPECT_TRUE(line.finished);
        EXPECT_EQ(line.ok, c.ok);
        EXPECT_EQ(printers.sends, c.sent ? 1 : 0);
    }
}

// Two printers with different paper show that the choice decides the name, the label and the paper
// together.
TEST(PrintJob, TheChosenPrintersPaperAndNameGoWithThePage) {
    FakePrinters printers;
    // Not the default, so it can be reached only by its name, "den".
    Printer letter = Office(false);
    letter.name = "den", letter.label = "Den", letter.paper = printing::kLetter;
    printers.list.printers = {Office(), letter};
    FakePdf pdf;
    const app::JobProgress::Line line = RunPrint(printers, pdf, Order("den"));
    EXPECT_EQ(line.text, "Printed on Den.");
    // The number comes from the fake's answer and must reach the line, where PrintStatus picks it
    // up for the log.
    EXPECT_EQ(line.sentJob, 7);
    EXPECT_EQ(printers.sentTo, "den");
    EXPECT_EQ(printers.sentTitle, "Tintwell Paint - Car");
    EXPECT_EQ(printers.sentPaper, printing::kLetter);
    EXPECT_EQ(printers.sentBytes, 3u);
    EXPECT_EQ(pdf.title, "Tintwell Paint - Car");
    // The 8 x 6 picture lies across a landscape Letter page.
    EXPECT_EQ(pdf.layout.pageWidth, 792);
    // Letter is 8.5 x 11 inches, or 612 x 792 points at 72 to the inch. The picture is wider than
    // it is high, so the two sides change places.
    EXPECT_EQ(pdf.layout.pageHeight, 612);

    // Without a choice: the default one, listed first.
    FakePrinters again;
    again.list.printers = {Office(), letter};
    RunPrint(again, pdf, Order());
    EXPECT_EQ(again.sentTo, "office");
    EXPECT_EQ(again.sentPaper, printing::kA4);
}

// The single Held state repeats for ever, so only the end of the 20 ms watch can finish this job.
// A page that still waits is not a failure, hence `ok`.
TEST(PrintJob, AJobStillQueuedWhenTheWatchEndsSaysWhereItWaits) {
    FakePrinters printers;
    printers.list.printers = {Office()};
    printers.states = {{JobState::Held, ""}};
    FakePdf pdf;
    const auto line = RunPrint(printers, pdf, Order(),
                               {std::chrono::milliseconds(1), std::chrono::milliseconds(20)});
    EXPECT_EQ(line.text, "The page waits in the queue of Office.");
    EXPECT_TRUE(line.ok);
}

// The job would be followed for five minutes, so a quick join shows that CallOff cut the wait
// short.
TEST(PrintJob, CallingOffStopsFollowingThePrinter) {
    FakePrinters printers;
    printers.list.printers = {Office()};
    printers.states = {{JobState::Held, ""}};
    FakePdf pdf;
    app::JobProgress progress;
    // The worker uses this test's locals by reference and has to be joined before they go.
    std::thread worker([&] {
        engine::GrownUpPassForTests::With([&](const engine::GrownUpPass& pass) {
            app::RunPrintJob(printers, pdf, printing::PrintPermit(pass), Order(), progress,
                             {std::chrono::milliseconds(5), std::chrono::minutes(5)});
        });
    });
    // This text shows that the page has been sent and the job is now following the printer, the
    // stage that the call-off is meant to interrupt.
    while (progress.Read().text != "The page is waiting in the queue of Office…")
        std::this_thread::yield();
    const auto before = std::chrono::steady_clock::now();
    progress.CallOff();
    worker.join();
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(2));
    // A job called off leaves without writing an ending.
    EXPECT_FALSE(progress.Read().finished);
}

// Binary mode keeps the bytes as they are on disk. A file that can't be opened reads as an empty
// string.
std::string FileText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(PdfJob, ThePageIsWrittenWholeAndTheLineSaysWhere) {
    testsupport::TempDir dir;
    FakePdf pdf;
    app::PdfOrder order;
    order.picture = [] { return Picture(6, 8); };
    order.title = "Tintwell Paint - Drawing 1";
    // The MyPictures folder does not exist yet in the new temporary folder, so the job has to make
    // it.
    order.file = dir / "MyPictures" / "Tintwell Paint 2027-01-03_09-05-00.pdf";
    order.paper = printing::kLetter;
    app::JobProgress progress;
    app::RunPdfJob(pdf, order, progress);
    EXPECT_EQ(progress.Read().text, "Saved as a PDF: " + order.file.string());
    EXPECT_TRUE(progress.Read().ok);
    EXPECT_EQ(FileText(order.file), "PDF");
    // An upright picture on an upright Letter page.
    EXPECT_EQ(pdf.layout.pageWidth, 612);
    EXPECT_EQ(pdf.title, "Tintwell Paint - Drawing 1");
}

TEST(PdfJob, AFolderThatCannotBeMadeOrNoneAtAllIsSaid) {
    testsupport::TempDir dir;
    // A plain file takes the folder's name, so the folder can't be made.
    std::ofstream(dir / "MyPictures") << "a file";
    FakePdf pdf;
    app::PdfOrder order;
    order.picture = [] { return Picture(6, 8); };
    order.file = dir / "MyPictures" / "x.pdf";
    app::JobProgress progress;
    app::RunPdfJob(pdf, order, progress);
    // Searching backwards from position 0 can match only at the start, so this checks the fixed
    // opening and leaves the cause after it open.
    EXPECT_EQ(progress.Read().text.rfind("The PDF could not be saved: ", 0), 0u)
        << progress.Read().text;
    EXPECT_FALSE(progress.Read().ok);
    // The file that was in the way must come through unchanged.
    EXPECT_EQ(FileText(dir / "MyPictures"), "a file");

    // An empty path stands for having no pictures folder, which has a line of its own.
    order.file.clear();
    app::JobProgress none;
    app::RunPdfJob(pdf, order, none);
    EXPECT_EQ(none.Read().text, "The PDF could not be saved: there is no pictures folder.");
}

}  // namespace
