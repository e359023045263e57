#pragma once

#include "printing/PdfMaker.h"
#include "printing/PrintService.h"

namespace printing {

// What this platform offers: its printers and a PDF maker. Either may be
// missing (the web build has neither); the app then offers what is there.
struct Printing {
    PrintService* printers = nullptr;
    PdfMaker* pdf = nullptr;

    // hook: printing::Printing::Current
    static Printing& Current();
};

// The platform's own: CUPS printers and cairo's PDFs on a desktop, nothing
// on the web. Installed once, for the whole process.
void InstallSystemPrinting();
// Whether this build has them at all: the screens offer printing where it
// does, installed yet or not.
bool SystemPrintingBuilt();

}  // namespace printing
