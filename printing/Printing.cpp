/*
 * Holds the process's one Printing, built on first use with both pointers null.
 */
#include "printing/Printing.h"

namespace printing {

Printing& Printing::Current() {
    static Printing printing;
    return printing;
}

}  // namespace printing
