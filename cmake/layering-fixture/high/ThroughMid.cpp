// low/ only through mid/: high does not name low.
#include "low/Low.h"

int ThroughMid() {
    return Low();
}
