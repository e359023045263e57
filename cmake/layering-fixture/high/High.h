/*
 * Adds one to Mid(), itself Low() + 1, giving Low() + 2.
 */
#pragma once

#include "mid/Mid.h"

inline int High() {
    return Mid() + 1;
}
