/*
 * Holds callbacks that start empty; calling an empty std::function throws, calling the null
 * pointer is undefined.
 */
#pragma once

#include <functional>

struct Low {
    // hook: Low::listed
    static inline std::function<void()> listed;
    // hook: Low::unlisted
    static inline std::function<void()> unlisted;

    static inline void (*bare)() = nullptr;
};
