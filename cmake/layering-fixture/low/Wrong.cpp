/*
 * Reaches from low/ up to high/, whose header leads through mid/ back to low/.
 */
#include "high/High.h"

int Wrong() {
    return High();
}
