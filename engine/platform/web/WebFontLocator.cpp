// FontLocator in a browser: there is no fontconfig, and no installed fonts to
// ask for; the fonts travel with the app in /fonts, listed in /fonts/fonts.txt
// one face a line, "family<TAB>regular|bold<TAB>file", in the order the
// fallback for a missing character tries them. No colour font is among them.
#include <ft2build.h>
#include FT_FREETYPE_H

#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/text/FontLocator.h"

namespace engine {
namespace {

constexpr const char* kFontFolder = "/fonts";

struct BundledFace {
    std::string family;  // lower case
    bool bold = false;
    std::string file;
};

std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

const std::vector<BundledFace>& Faces() {
    static const std::vector<BundledFace> faces = [] {
        std::vector<BundledFace> list;
        std::ifstream in(std::string(kFontFolder) + "/fonts.txt");
        std::string line;
        while (std::getline(in, line)) {
            const size_t a = line.find('\t');
            const size_t b = a == std::string::npos ? a : line.find('\t', a + 1);
            if (b == std::string::npos) continue;
            list.push_back({Lower(line.substr(0, a)), line.substr(a + 1, b - a - 1) == "bold",
                            std::string(kFontFolder) + "/" + line.substr(b + 1)});
        }
        return list;
    }();
    return faces;
}

// Which characters a file draws, asked of FreeType once per file.
class Coverage {
public:
    ~Coverage() {
        for (auto& [file, face] : faces_)
            if (face) FT_Done_Face(face);
        if (library_) FT_Done_FreeType(library_);
    }

    bool Draws(const std::string& file, char32_t c) {
        if (!library_ && FT_Init_FreeType(&library_) != 0) return false;
        auto [it, isNew] = faces_.try_emplace(file, nullptr);
        if (isNew && FT_New_Face(library_, file.c_str(), 0, &it->second) != 0) it->second = nullptr;
        return it->second && FT_Get_Char_Index(it->second, FT_ULong(c)) != 0;
    }

private:
    FT_Library library_ = nullptr;
    std::map<std::string, FT_Face> faces_;
};

Coverage& SharedCoverage() {
    static Coverage coverage;
    return coverage;
}

}  // namespace

FontLocator::FontLocator() = default;
FontLocator::~FontLocator() = default;

std::string FontLocator::FindFamily(std::string_view family, bool bold) const {
    const std::string wanted = Lower(family);
    std::string otherWeight;
    for (const BundledFace& face : Faces()) {
        if (face.family != wanted) continue;
        if (face.bold == bold) return face.file;
        if (otherWeight.empty()) otherWeight = face.file;
    }
    return otherWeight;
}

// The colour emoji font alone is near the whole download budget, and needs
// FreeType's PNG support: the browser draws emoji in outline (Symbola).
std::string FontLocator::FindColourFileFor(char32_t) const {
    return "";
}

std::string FontLocator::FindFileFor(char32_t c) const {
    for (const BundledFace& face : Faces())
        if (SharedCoverage().Draws(face.file, c)) return face.file;
    return "";
}

}  // namespace engine
