/*
 * Points the shared Printing at the CUPS and cairo implementations, held as function statics so
 * the pointers last until exit.
 */
#include "printing/Printing.h"
#include "printing/desktop/CairoPdfMaker.h"
#include "printing/desktop/CupsPrintService.h"

namespace printing {

void InstallSystemPrinting() {
    static CupsPrintService printers;
    static CairoPdfMaker pdf;
    Printing::Current().printers = &printers;
    Printing::Current().pdf = &pdf;
}

bool SystemPrintingBuilt() {
    return true;
}

}  // namespace printing
