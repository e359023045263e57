#pragma once

#include <string>
#include <string_view>

namespace printing {

// A sheet of paper, in PDF points (1/72 inch), held upright.
struct Paper {
    std::string_view name;  // as a grown-up reads it: "A4", "Letter"
    std::string_view pwg;   // the media name printers take: "iso_a4_210x297mm"
    double width = 0, height = 0;
    bool operator==(const Paper& other) const { return pwg == other.pwg; }
};

inline constexpr Paper kA4{"A4", "iso_a4_210x297mm", 595.2756, 841.8898};
inline constexpr Paper kLetter{"Letter", "na_letter_8.5x11in", 612, 792};

// The paper of a locale name as the environment gives it
// ("en_US.UTF-8", "fr_CA", "de_DE@euro"): Letter where the territory uses
// it (the Americas' Letter countries and the Philippines), else A4, also for
// "C", "POSIX" and a name without a territory.
Paper PaperForLocale(std::string_view locale);

// The locale that decides paper for this process: LC_ALL, else LC_PAPER,
// else LANG, the first one set and not empty (as the C library picks a
// category's locale).
std::string PaperLocale();

// The paper to lay a page out on for a printer whose default media is `pwg`
// (a PWG media name, "na_letter_8.5x11in" or "iso_a4_210x297mm_borderless"),
// or its legacy name ("Letter", "A4"). Letter for Letter and the other North
// American sizes, A4 for everything else, and for a name it cannot read.
Paper PaperForMedia(std::string_view media);

}  // namespace printing
