#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/base/GrownUpPass.h"
#include "printing/Paper.h"

namespace printing {

// A printer the system offers.
struct Printer {
    std::string name;   // the queue's name ("office", "office/photo" for an instance)
    std::string label;  // what a grown-up reads: its description, else its name
    bool isDefault = false;
    Paper paper = kA4;      // its default paper, as A4 or Letter
    bool stopped = false;   // its queue is stopped: jobs wait and nothing prints
    bool accepting = true;  // it takes new jobs
    std::string stateNote;  // the print system's words on its state; may be empty
};

struct PrinterList {
    std::vector<Printer> printers;  // the default one first
    // Why the print system could not be asked; empty when it answered (with
    // no printer, maybe).
    std::string error;
};

enum class JobState { Waiting, Held, Printing, Stopped, Cancelled, Failed, Done, Gone };

struct JobStatus {
    JobState state = JobState::Gone;
    std::string note;  // why it stopped or failed, in the print system's words; may be empty
};

struct SentJob {
    int id = 0;         // 0: not sent
    std::string error;  // why not
};

// A grown-up's leave for one print job: made from the parental gate's pass
// in the call that the gate runs, and used up by the Send that goes out of
// the app with the picture, on whichever thread sends it.
class PrintPermit {
public:
    explicit PrintPermit(const engine::GrownUpPass&) {}
    PrintPermit(PrintPermit&&) = default;
    PrintPermit& operator=(PrintPermit&&) = default;
    PrintPermit(const PrintPermit&) = delete;
    PrintPermit& operator=(const PrintPermit&) = delete;
};

// The system's printers. Every call may wait on the print system: call them
// on a worker thread, never on the main one.
class PrintService {
public:
    virtual ~PrintService() = default;
    virtual PrinterList Printers() = 0;
    // Sends `pdf` to `printer` as one job called `title`, on `paper`.
    virtual SentJob Send(PrintPermit permit, const std::string& printer, const std::string& title,
                         const Paper& paper, std::span<const uint8_t> pdf) = 0;
    // Where job `id` of `printer` stands; a job that is waiting on a stopped
    // printer reads Stopped, with the printer's note.
    virtual JobStatus Job(const std::string& printer, int id) = 0;
};

}  // namespace printing
