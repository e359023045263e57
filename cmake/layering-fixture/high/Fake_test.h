/*
 * Supplies the constant 3 that Both() and Test() add to High().
 */
#pragma once

inline int Fake() {
    return 3;
}
