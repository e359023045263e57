/*
 * Joins a cleaned product name, a fixed-width time stamp and an extension into a file name; the
 * extension is added as given.
 */
#include "artwork/GalleryFileName.h"

#include <algorithm>
#include <cstdio>

namespace artwork {
namespace {

bool SafeChar(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ' ||
           c == '-' || c == '_' || c == '.';
}

std::string SafeName(const std::string& name) {
    std::string safe;
    // Works on bytes, so a two-byte UTF-8 letter becomes two underscores.
    for (unsigned char c : name) safe += SafeChar(c) ? char(c) : '_';
    // "/" has become "_" by now, so it falls back to "Picture" as well.
    if (safe.find_first_not_of(". _") == std::string::npos) return "Picture";
    return safe;
}

}  // namespace

std::string GalleryFileName(const std::string& productName, const std::tm& when,
                            const std::string& extension) {
    // Years are clamped so the stamp keeps its width whatever the clock says.
    const int year = std::max(0, std::min(9999, when.tm_year + 1900));
    char stamp[32];
    // An ordinary stamp takes 20 characters, leading space included.
    std::snprintf(stamp, sizeof stamp, " %04d-%02d-%02d_%02d-%02d-%02d", year,
                  (when.tm_mon + 1) % 100, when.tm_mday % 100, when.tm_hour % 100,
                  when.tm_min % 100, when.tm_sec % 100);
    return SafeName(productName) + stamp + extension;
}

}  // namespace artwork
