/*
 * Turns the JSON list of controls that a run wrote into rectangles and tells whether two of them
 * cover common ground.
 */
#pragma once

// The controls a run left on screen (--list-controls), for the scenarios.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

namespace scenario {

struct ControlRect {
    std::string id;
    float x, y, width, height;  // window pixels from the top left
};

inline std::vector<ControlRect> ListedControls(const std::filesystem::path& file) {
    std::ifstream in(file);
    const std::string json{std::istreambuf_iterator<char>(in), {}};
    // Expects this key order and no spaces; an entry written otherwise is passed over without an
    // error, and an unreadable file gives an empty list.
    const std::regex entry(
        R"re(\{"id":"([^"]+)","x":([-0-9.]+),"y":([-0-9.]+),"width":([0-9.]+),"height":([0-9.]+)\})re");
    std::vector<ControlRect> controls;
    for (auto it = std::sregex_iterator(json.begin(), json.end(), entry);
         it != std::sregex_iterator(); ++it)
        controls.push_back({(*it)[1], std::stof((*it)[2]), std::stof((*it)[3]), std::stof((*it)[4]),
                            std::stof((*it)[5])});
    return controls;
}

// Strict comparisons: x 0 with width 10 and x 10 touch but do not overlap.
inline bool Overlap(const ControlRect& a, const ControlRect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

}  // namespace scenario
