#include "artwork/ArtworkKey.h"

std::string ArtworkKey(Option option, std::string_view textureName, int slot) {
    std::string key(textureName);
    if (option == Option::Drawing) key += std::to_string(slot);
    return key;
}
