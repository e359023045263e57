/*
 * Checks the choice of paper with tables of cases: locale names, media names and the three
 * environment variables that decide the locale. One more test ties the page sizes in points to the
 * real sheets. Each loop sets a trace with the row's own text, so a failure names its row.
 */
#include "printing/Paper.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "testsupport/ScopedEnv.h"

namespace printing {
namespace {

TEST(Paper, TheLocaleTerritoryChoosesLetterOrA4) {
    struct Case {
        const char* locale;
        Paper paper;
    };
    // Chile and Brazil stand for neighbours that differ: CL is in the Letter list, BR is not. The
    // rows ending in @ or a codeset check that the suffix is cut before the lookup.
    const Case cases[] = {
        {"en_US.UTF-8", kLetter},
        {"es_MX", kLetter},
        {"fr_CA.UTF-8", kLetter},
        {"en_PH", kLetter},
        {"es_CL.UTF-8", kLetter},
        {"en_GB.UTF-8", kA4},
        {"de_DE@euro", kA4},
        {"en_AU", kA4},
        {"pt_BR.UTF-8", kA4},
        {"C", kA4},
        {"POSIX", kA4},
        {"C.UTF-8", kA4},
        {"", kA4},
        {"en", kA4},
        {"en_us", kA4},  // territories are upper case
        {"sr_RS@latin", kA4},
        {"en_US@calendar=x", kLetter},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        EXPECT_EQ(PaperForLocale(c.locale).name, c.paper.name);
    }
}

TEST(Paper, TheMediaNameChoosesLetterOrA4) {
    struct Case {
        const char* media;
        Paper paper;
    };
    // The Letter rows cover the three ways in: the na_ prefix, a bare legacy name in mixed case,
    // and a legacy name followed by a dot. A3 reads as A4 because only those three lead to Letter.
    const Case cases[] = {
        {"na_letter_8.5x11in", kLetter},
        {"na_letter_8.5x11in_borderless", kLetter},
        {"na_legal_8.5x14in", kLetter},
        {"Letter", kLetter},
        {"Letter.Fullbleed", kLetter},
        {"iso_a4_210x297mm", kA4},
        {"A4", kA4},
        {"iso_a3_297x420mm", kA4},
        {"jis_b5_182x257mm", kA4},
        {"", kA4},
        {"nonsense", kA4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.media);
        EXPECT_EQ(PaperForMedia(c.media).name, c.paper.name);
    }
}

TEST(Paper, SizesAreThoseOfTheSheetsInPoints) {
    // 210 x 297 mm and 8.5 x 11 in, at 72 points to the inch.
    EXPECT_NEAR(kA4.width, 210 / 25.4 * 72, 0.001);
    // 297 / 25.4 * 72 is 841.88976..., stored with four decimals, hence a tolerance here and exact
    // equality for Letter, where 8.5 * 72 is 612.
    EXPECT_NEAR(kA4.height, 297 / 25.4 * 72, 0.001);
    EXPECT_EQ(kLetter.width, 612);
    EXPECT_EQ(kLetter.height, 792);
}

TEST(Paper, TheLocaleComesFromLcAllThenLcPaperThenLang) {
    struct Case {
        const char* name;
        // nullopt stands for a variable that is not set, "" for one set to nothing; PaperLocale
        // passes over both.
        std::optional<std::string> all, paper, lang;
        const char* expected;
    };
    const Case cases[] = {
        {"all wins", "en_US.UTF-8", "de_DE", "fr_FR", "en_US.UTF-8"},
        {"then paper", std::nullopt, "de_DE", "en_US", "de_DE"},
        {"an empty one is skipped", "", "", "en_CA", "en_CA"},
        {"then lang", std::nullopt, std::nullopt, "es_MX", "es_MX"},
        {"none", std::nullopt, std::nullopt, std::nullopt, "C"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::ScopedEnv all("LC_ALL", c.all), paper("LC_PAPER", c.paper),
            lang("LANG", c.lang);
        EXPECT_EQ(PaperLocale(), c.expected);
    }
}

}  // namespace
}  // namespace printing
