// group has no folder: naming it allows what it gathers.
#include <mid/Mid.h>

#include "low/Low.h"

int Gathered() {
    return Low() + Mid();
}
