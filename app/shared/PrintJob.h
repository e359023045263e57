#pragma once

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>

#include "engine/io/Png.h"
#include "printing/PdfMaker.h"
#include "printing/PrintService.h"

namespace app {

// Puts the page together, on the worker (rows from the top, opaque).
using PictureMaker = std::function<engine::RgbaImage()>;

struct PrintOrder {
    PictureMaker picture;
    std::string title;    // the job's name in the printer's queue
    std::string printer;  // the queue the grown-up chose; empty: the default one
    // When the grown-up asked for it, for how long the job took to go out.
    std::chrono::steady_clock::time_point asked = std::chrono::steady_clock::now();
};

struct PdfOrder {
    PictureMaker picture;
    std::string title;
    std::filesystem::path file;
    printing::Paper paper = printing::kA4;
};

// What a job running on a worker tells the screen; safe across threads.
class JobProgress {
public:
    struct Line {
        std::string text;
        bool finished = false;
        bool ok = false;
        int sentJob = 0;           // the printer's job, once sent
        double secondsToSend = 0;  // from the order's asking to the job being sent
    };

    // From the worker.
    void Say(std::string text);
    void Finish(std::string text, bool ok);
    void Sent(int job, std::chrono::steady_clock::time_point asked);
    // Sleeps for `pause`, or less when the job is called off; true when it was.
    bool Pause(std::chrono::milliseconds pause);

    // From the screen.
    Line Read() const;
    // Stops a job that is only watching its printer (the app is closing).
    void CallOff();
    bool CalledOff() const;

private:
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    Line line_;
    bool calledOff_ = false;
};

// How a printed job is followed: a look every `poll`, for at most `watch`.
struct JobWatch {
    std::chrono::milliseconds poll{250};
    std::chrono::milliseconds watch{std::chrono::minutes(2)};
};

// What to say when `list` has nothing to print on: the print system did not
// answer, or it has no printer; nullopt when it has one.
std::optional<std::string> WhyNoPrinter(const printing::PrinterList& list);

// A print, whole, for a worker thread: the page made, laid out on the chosen
// printer's paper, made a PDF, sent, and followed until the printer is done
// with it. Every way it can end finishes `progress` with the line a grown-up
// reads.
void RunPrintJob(printing::PrintService& printers, printing::PdfMaker& pdf,
                 printing::PrintPermit permit, const PrintOrder& order, JobProgress& progress,
                 const JobWatch& watch = {});

// Save as PDF, whole, for a worker thread: the page made, laid out on the
// order's paper, written to its file (whole or not at all).
void RunPdfJob(printing::PdfMaker& pdf, const PdfOrder& order, JobProgress& progress);

}  // namespace app
