/*
 * Reduces a locale name or a printer's media name to one of two papers, A4 or Letter. Both lookups
 * test for Letter alone and answer A4 for whatever does not match, empty text included.
 * PaperLocale reads the environment and yields a name in the form PaperForLocale parses.
 */
#include "printing/Paper.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>

namespace printing {
namespace {

// Territories whose default paper is Letter.
constexpr std::array<std::string_view, 14> kLetterTerritories = {
    "BZ", "CA", "CL", "CO", "CR", "GT", "MX", "NI", "PA", "PH", "PR", "SV", "US", "VE"};

std::string Lower(std::string_view text) {
    std::string lower(text);
    // tolower is undefined for negative values, so the lambda takes each character as unsigned
    // char.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return lower;
}

}  // namespace

Paper PaperForLocale(std::string_view locale) {
    // language[_TERRITORY][.codeset][@modifier]
    const size_t underscore = locale.find('_');
    if (underscore == std::string_view::npos) return kA4;
    std::string_view territory = locale.substr(underscore + 1);
    // Without a suffix the search gives npos and substr keeps the whole text: "US.UTF-8" becomes
    // "US", "MX" stays "MX".
    territory = territory.substr(0, territory.find_first_of(".@"));
    const bool letter = std::find(kLetterTerritories.begin(), kLetterTerritories.end(),
                                  territory) != kLetterTerritories.end();
    return letter ? kLetter : kA4;
}

std::string PaperLocale() {
    for (const char* name : {"LC_ALL", "LC_PAPER", "LANG"})
        if (const char* value = std::getenv(name); value && *value) return value;
    return "C";
}

Paper PaperForMedia(std::string_view media) {
    const std::string name = Lower(media);
    // PWG names say where a size comes from: "na_" is North America's.
    if (name.rfind("na_", 0) == 0) return kLetter;
    // The dot keeps the match to whole words: "letter.fullbleed" is Letter, "letterhead" is not.
    for (const char* legacy : {"letter", "legal", "executive", "tabloid", "ledger"})
        if (name == legacy || name.rfind(std::string(legacy) + ".", 0) == 0) return kLetter;
    return kA4;
}

}  // namespace printing
