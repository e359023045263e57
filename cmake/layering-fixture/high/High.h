#pragma once

#include "low/Low.h"

inline int High() {
    return Low() + 1;
}
