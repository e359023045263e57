/*
 * Adds one to Low(); High() builds on this, so a change here shifts both.
 */
#pragma once

#include "low/Low.h"

inline int Mid() {
    return Low() + 1;
}
