#pragma once

#include <string>
#include <string_view>

struct _FcConfig;

namespace engine {

// Finds installed font files by family name through fontconfig.
class FontLocator {
public:
    FontLocator();
    ~FontLocator();
    FontLocator(const FontLocator&) = delete;
    FontLocator& operator=(const FontLocator&) = delete;

    // The file of the closest face (bold or regular) of exactly that family
    // (case-insensitive), or "" when no installed font has the family.
    std::string FindFamily(std::string_view family, bool bold) const;
    // The file of the closest installed outline font that draws c, or "" when
    // none does. Colour bitmap fonts are passed over: text is drawn as coverage.
    std::string FindFileFor(char32_t c) const;
    // The file of an installed colour font (colour emoji) that draws c, or "".
    std::string FindColourFileFor(char32_t c) const;

private:
    _FcConfig* config_ = nullptr;
};

}  // namespace engine
