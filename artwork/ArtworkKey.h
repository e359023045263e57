#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "artwork/ColoringOption.h"
#include "engine/render/Texture2D.h"

namespace artwork {

// The settings-store key of one page's or slot's artwork: a colouring page is
// stored under its outline's name, a drawing slot under the blank sheet's name
// followed by the slot number ("paper" slot 10 -> "paper10").
std::string ArtworkKey(Option option, std::string_view textureName, int slot);

// The key of the canvas whose mask image is `mask`, with the mode and slot
// chosen in the menu (ColoringOption::option, DrawingPanel::index).
std::optional<std::string> ChosenArtworkKey(const engine::Texture2D& mask);

}  // namespace artwork
