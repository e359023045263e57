/*
 * Finds font files through fontconfig, either by family name or by a character the font must
 * contain. One configuration, loaded by the constructor and freed by the destructor, serves the
 * lookups; without it they return an empty string, as they do when nothing fits. Each lookup
 * describes the wanted font in a pattern, applies the substitution rules and defaults that
 * matching relies on, then checks what fontconfig offers, because it answers with the nearest font
 * and not necessarily a fitting one.
 */
#include "engine/platform/text/FontLocator.h"

#include <fontconfig/fontconfig.h>

#include <memory>

namespace engine {

namespace {

struct PatternDeleter {
    void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
using PatternPtr = std::unique_ptr<FcPattern, PatternDeleter>;
struct FontSetDeleter {
    void operator()(FcFontSet* s) const { FcFontSetDestroy(s); }
};
struct CharSetDeleter {
    void operator()(FcCharSet* s) const { FcCharSetDestroy(s); }
};

// The result points into s, so it is valid only while s lives unchanged.
const FcChar8* AsFc(const std::string& s) {
    return reinterpret_cast<const FcChar8*>(s.c_str());
}

// The first installed font that really has c: an outline font without
// colours of its own, or a colour font.
std::string FindFile(_FcConfig* config, char32_t c, bool wantColour);

}  // namespace

FontLocator::FontLocator() : config_(FcInitLoadConfigAndFonts()) {}

FontLocator::~FontLocator() {
    if (config_) FcConfigDestroy(config_);
}

std::string FontLocator::FindFamily(std::string_view family, bool bold) const {
    if (!config_ || family.empty()) return "";
    // A string_view need not end in a zero byte, which fontconfig's strings require.
    const std::string name(family);
    PatternPtr pattern(FcPatternCreate());
    if (!pattern) return "";
    FcPatternAddString(pattern.get(), FC_FAMILY, AsFc(name));
    FcPatternAddInteger(pattern.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern.get(), FC_SLANT, FC_SLANT_ROMAN);
    FcConfigSubstitute(config_, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    PatternPtr match(FcFontMatch(config_, pattern.get(), &result));
    if (!match) return "";
    // fontconfig always offers some font; only a face of the asked family counts.
    bool sameFamily = false;
    FcChar8* found = nullptr;
    // A font can list several family names, so each is tried until one matches or the list ends.
    for (int i = 0;
         !sameFamily && FcPatternGetString(match.get(), FC_FAMILY, i, &found) == FcResultMatch;
         ++i) {
        sameFamily = FcStrCmpIgnoreCase(found, AsFc(name)) == 0;
    }
    FcChar8* file = nullptr;
    if (!sameFamily || FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch) {
        return "";
    }
    // The path belongs to match; building the returned string copies it before match is freed.
    return reinterpret_cast<const char*>(file);
}

std::string FontLocator::FindFileFor(char32_t c) const {
    return FindFile(config_, c, false);
}

std::string FontLocator::FindColourFileFor(char32_t c) const {
    return FindFile(config_, c, true);
}

namespace {

std::string FindFile(_FcConfig* config, char32_t c, bool wantColour) {
    if (!config) return "";
    PatternPtr pattern(FcPatternCreate());
    std::unique_ptr<FcCharSet, CharSetDeleter> wanted(FcCharSetCreate());
    if (!pattern || !wanted || !FcCharSetAddChar(wanted.get(), FcChar32(c))) return "";
    FcPatternAddCharSet(pattern.get(), FC_CHARSET, wanted.get());
    if (wantColour)
        FcPatternAddBool(pattern.get(), FC_COLOR, FcTrue);
    else
        FcPatternAddBool(pattern.get(), FC_SCALABLE, FcTrue);
    FcConfigSubstitute(config, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    // FcFalse turns trimming off. Trimming drops fonts that add no new characters to those before
    // them, which could remove the only colour font with c.
    std::unique_ptr<FcFontSet, FontSetDeleter> sorted(
        FcFontSort(config, pattern.get(), FcFalse, nullptr, &result));
    if (!sorted) return "";
    // The sort only prefers fonts with c; take the first that really has it.
    for (int i = 0; i < sorted->nfont; ++i) {
        FcPattern* font = sorted->fonts[i];
        FcCharSet* chars = nullptr;
        FcBool colour = FcFalse, scalable = FcFalse;
        FcChar8* file = nullptr;
        if (FcPatternGetCharSet(font, FC_CHARSET, 0, &chars) != FcResultMatch ||
            !FcCharSetHasChar(chars, FcChar32(c)))
            continue;
        // A font that doesn't state the property counts as not coloured.
        const bool isColour =
            FcPatternGetBool(font, FC_COLOR, 0, &colour) == FcResultMatch && colour;
        if (isColour != wantColour) continue;
        // Only a font that says it isn't scalable is rejected; one that says nothing passes.
        if (!wantColour && FcPatternGetBool(font, FC_SCALABLE, 0, &scalable) == FcResultMatch &&
            !scalable)
            continue;
        // A font without a file path is passed over and the search goes on.
        if (FcPatternGetString(font, FC_FILE, 0, &file) == FcResultMatch)
            return reinterpret_cast<const char*>(file);
    }
    return "";
}

}  // namespace

}  // namespace engine
