/*
 * Builds the name a picture is stored under: ChosenArtworkKey passes the menu's global mode and
 * slot to ArtworkKey, and gives no key when the mode is neither colouring nor drawing.
 */
#include "artwork/ArtworkKey.h"

#include "artwork/DrawingPanel.h"

namespace artwork {

std::string ArtworkKey(Option option, std::string_view textureName, int slot) {
    std::string key(textureName);
    if (option == Option::Drawing) key += std::to_string(slot);
    return key;
}

std::optional<std::string> ChosenArtworkKey(const engine::Texture2D& mask) {
    if (ColoringOption::option != Option::Coloring && ColoringOption::option != Option::Drawing)
        return std::nullopt;
    return ArtworkKey(ColoringOption::option, mask.Name(), DrawingPanel::index);
}

}  // namespace artwork
