/*
 * Carries out print and PDF jobs from start to finish and reports on them in words. RunPrintJob
 * and RunPdfJob go step by step through small helpers; a helper that fails finishes the progress
 * with the reason and returns nothing, so the caller just stops. JobProgress is the only state
 * shared with the screen: the worker writes its line, the screen reads copies, and one mutex
 * guards both the line and the call-off flag. Follow then polls the printer until the job ends,
 * time runs out or it is called off.
 */
#include "app/shared/PrintJob.h"

#include <algorithm>
#include <optional>

#include "artwork/AtomicFile.h"
#include "printing/PageLayout.h"

namespace app {
namespace {

using printing::JobState;

// "office: paper jam" -> "office (paper jam)"; just the name without a note.
std::string WithNote(const std::string& text, const std::string& note) {
    return note.empty() ? text : text + " (" + note + ")";
}

std::optional<engine::RgbaImage> MakePicture(const PictureMaker& maker, JobProgress& progress) {
    progress.Say("Getting the page ready…");
    // A missing maker gives an empty image, which takes the same way out as a maker that produced
    // nothing.
    engine::RgbaImage picture = maker ? maker() : engine::RgbaImage{};
    if (picture.width <= 0 || picture.height <= 0) {
        progress.Finish("There is no page to print.", false);
        return std::nullopt;
    }
    return picture;
}

std::optional<std::vector<uint8_t>> MakePdf(printing::PdfMaker& pdf,
                                            const engine::RgbaImage& picture,
                                            const printing::Paper& paper, const std::string& title,
                                            JobProgress& progress) {
    std::string error;
    auto document = pdf.Make(picture, printing::LayOutPicture(picture.width, picture.height, paper),
                             title, error);
    if (!document) progress.Finish("The page could not be made: " + error + ".", false);
    return document;
}

// The chosen printer as the print system sees it now; nullopt when there is
// nothing to print on (and progress is finished with why).
std::optional<printing::Printer> ChoosePrinter(printing::PrintService& printers,
                                               const std::string& wanted, JobProgress& progress) {
    // Asked afresh, because the printer may have been removed or stopped since the dialog listed
    // it.
    const printing::PrinterList list = printers.Printers();
    if (const std::optional<std::string> why = WhyNoPrinter(list)) {
        progress.Finish(*why, false);
        return std::nullopt;
    }
    auto found = std::find_if(list.printers.begin(), list.printers.end(),
                              [&](const printing::Printer& p) { return p.name == wanted; });
    // No name means the first in the list, which exists because an empty list has already returned
    // above.
    if (wanted.empty()) found = list.printers.begin();
    if (found == list.printers.end()) {
        progress.Finish("The printer " + wanted + " is not there any more. Choose another one.",
                        false);
        return std::nullopt;
    }
    // Checked before the page is made, so nothing is rendered or sent for a printer that can't
    // take it.
    if (found->stopped) {
        progress.Finish(found->label +
                            " is stopped. Start it again in the printer settings, then "
                            "print.",
                        false);
        return std::nullopt;
    }
    if (!found->accepting) {
        progress.Finish(found->label + " is not taking print jobs right now. Try again later.",
                        false);
        return std::nullopt;
    }
    return *found;
}

// States that may still change keep the loop going; an end state finishes the progress and
// returns. With the default watch, a look every 250 ms for 2 minutes makes at most about 480
// looks.
void Follow(printing::PrintService& printers, const printing::Printer& printer, int job,
            JobProgress& progress, const JobWatch& watch) {
    const std::string& label = printer.label;
    // The steady clock keeps the limit right even if the computer's time is changed meanwhile.
    const auto until = std::chrono::steady_clock::now() + watch.watch;
    while (std::chrono::steady_clock::now() < until) {
        const printing::JobStatus status = printers.Job(printer.name, job);
        switch (status.state) {
            case JobState::Waiting:
            case JobState::Printing:
                progress.Say("Printing on " + label + "…");
                break;
            case JobState::Held:
                progress.Say("The page is waiting in the queue of " + label + "…");
                break;
            case JobState::Stopped:
                progress.Finish(WithNote(label + " has stopped", status.note) +
                                    ". The page waits in its queue until it is started again.",
                                false);
                return;
            case JobState::Cancelled:
                progress.Finish("The print job was cancelled.", false);
                return;
            case JobState::Failed:
                progress.Finish(WithNote(label + " could not print the page", status.note) + ".",
                                false);
                return;
            case JobState::Done:
                progress.Finish("Printed on " + label + ".", true);
                return;
            // The queue no longer knows the job, so the text claims only that it was sent, not
            // that it was printed.
            case JobState::Gone:
                progress.Finish("Sent to " + label + ".", true);
                return;
        }
        // The wait between looks doubles as the way out: a call-off ends it at once, not after the
        // full interval.
        if (progress.Pause(watch.poll)) return;
    }
    // Running out of time counts as success, since the printer has accepted the page and only the
    // watching ends.
    progress.Finish("The page waits in the queue of " + label + ".", true);
}

}  // namespace

std::optional<std::string> WhyNoPrinter(const printing::PrinterList& list) {
    // The error comes first: a print service that didn't answer may also give an empty list, and
    // "no printer" would then be the wrong reason.
    if (!list.error.empty())
        return "Printing is not available: this computer's print service is not running.";
    if (list.printers.empty())
        return "No printer is set up. Add one in the system's printer settings, or use Save as "
               "PDF.";
    return std::nullopt;
}

void JobProgress::Say(std::string text) {
    const std::lock_guard lock(mutex_);
    line_.text = std::move(text);
}

void JobProgress::Finish(std::string text, bool ok) {
    // All three fields change under one lock, so the screen can't see the job finished with the
    // previous text.
    const std::lock_guard lock(mutex_);
    line_.text = std::move(text);
    line_.finished = true;
    line_.ok = ok;
}

void JobProgress::Sent(int job, std::chrono::steady_clock::time_point asked) {
    const std::lock_guard lock(mutex_);
    line_.sentJob = job;
    line_.secondsToSend =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - asked).count();
}

bool JobProgress::Pause(std::chrono::milliseconds pause) {
    std::unique_lock lock(mutex_);
    // The predicate makes this return at once if the call-off came before the wait, and sleep on
    // after a spurious wake-up.
    return wake_.wait_for(lock, pause, [this] { return calledOff_; });
}

JobProgress::Line JobProgress::Read() const {
    // Returns a copy made under the lock, which the screen can use while the worker goes on
    // writing.
    const std::lock_guard lock(mutex_);
    return line_;
}

void JobProgress::CallOff() {
    {
        // Set under the mutex so that a worker about to sleep can't miss it; the notify follows
        // after the lock is released, so the woken thread needn't wait for it.
        const std::lock_guard lock(mutex_);
        calledOff_ = true;
    }
    wake_.notify_all();
}

bool JobProgress::CalledOff() const {
    const std::lock_guard lock(mutex_);
    return calledOff_;
}

// The printer is settled first because its paper decides the page's layout. The permit is moved
// into the single Send, so one permit covers one job.
void RunPrintJob(printing::PrintService& printers, printing::PdfMaker& pdf,
                 printing::PrintPermit permit, const PrintOrder& order, JobProgress& progress,
                 const JobWatch& watch) {
    const std::optional<printing::Printer> printer =
        ChoosePrinter(printers, order.printer, progress);
    if (!printer) return;
    const std::optional<engine::RgbaImage> picture = MakePicture(order.picture, progress);
    if (!picture) return;
    const auto document = MakePdf(pdf, *picture, printer->paper, order.title, progress);
    if (!document) return;
    progress.Say("Sending the page to " + printer->label + "…");
    const printing::SentJob sent =
        printers.Send(std::move(permit), printer->name, order.title, printer->paper, *document);
    // Only a positive id is a job that can be followed; anything else means the page wasn't taken.
    if (sent.id <= 0) {
        progress.Finish(WithNote(printer->label + " did not take the page", sent.error) + ".",
                        false);
        return;
    }
    progress.Sent(sent.id, order.asked);
    Follow(printers, *printer, sent.id, progress, watch);
}

void RunPdfJob(printing::PdfMaker& pdf, const PdfOrder& order, JobProgress& progress) {
    // An empty path is how the dialog says there is no pictures folder; caught here, it saves
    // making the page for nothing.
    if (order.file.empty()) {
        progress.Finish("The PDF could not be saved: there is no pictures folder.", false);
        return;
    }
    const std::optional<engine::RgbaImage> picture = MakePicture(order.picture, progress);
    if (!picture) return;
    const auto document = MakePdf(pdf, *picture, order.paper, order.title, progress);
    if (!document) return;
    progress.Say("Saving the PDF…");
    std::string error;
    if (!artwork::WriteFileAtomically(order.file, *document, error)) {
        progress.Finish("The PDF could not be saved: " + error + ".", false);
        return;
    }
    progress.Finish("Saved as a PDF: " + order.file.string(), true);
}

}  // namespace app
