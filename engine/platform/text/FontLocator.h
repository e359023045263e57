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

private:
    _FcConfig* config_ = nullptr;
};

}  // namespace engine
