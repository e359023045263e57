#include "printing/Printing.h"

namespace printing {

// A browser page has neither a print queue nor cairo here: nothing to offer.
void InstallSystemPrinting() {}

bool SystemPrintingBuilt() {
    return false;
}

}  // namespace printing
