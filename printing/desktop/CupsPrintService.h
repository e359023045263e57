#pragma once

#include "printing/PrintService.h"

namespace printing {

// The printers of the CUPS scheduler this process talks to (the system's, or
// the one CUPS_SERVER names), through libcups. Each call opens its own
// connection on the calling thread.
class CupsPrintService final : public PrintService {
public:
    PrinterList Printers() override;
    SentJob Send(PrintPermit permit, const std::string& printer, const std::string& title,
                 const Paper& paper, std::span<const uint8_t> pdf) override;
    JobStatus Job(const std::string& printer, int id) override;
};

}  // namespace printing
