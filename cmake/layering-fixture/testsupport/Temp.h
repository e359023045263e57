/*
 * Supplies the constant 4 that Test() in high/ adds to its sum.
 */
#pragma once

inline int Temp() {
    return 4;
}
