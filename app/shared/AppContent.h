#pragma once

#include <filesystem>
#include <vector>

#include "ads/AdsAccount.h"
#include "artwork/TextureColoring.h"
#include "engine/base/Math.h"
#include "engine/render/Texture2D.h"

namespace app {

// The rendered content folder (pictures made at build time), found beside the
// program, under its install prefix or in its build tree.
std::filesystem::path ContentDir();

// The colouring pages in gallery order (thumbnails now, outlines on use).
std::vector<ColoringPage> LoadPages();
// The blank sheet's name, which starts the drawing slots' artwork keys.
inline constexpr const char* kBlankSheetName = "blank_sheet";
// The drawing slots' blank sheet: small on white paper for the gallery, full
// size for the canvas. Both carry the name that starts the slots' artwork keys.
engine::TextureHandle BlankSheetThumbnail();
engine::TextureHandle BlankSheet();
// Where the drawing lies on a page's sheet, in 0..1 of the sheet (v up), the
// same at every size the sheet is rendered at.
engine::Rect PageFrameUv();
// A menu picture from content/ui, e.g. "mode_coloring".
engine::TextureHandle MenuPicture(const char* name);
// A tool button picture from content/icons, e.g. "icon_fill".
engine::TextureHandle ToolPicture(const char* name);
// Every picture of a content folder (e.g. "stamps"), in file-name order.
std::vector<engine::TextureHandle> ContentPictures(const char* folder);
// The publisher's ad account settings (content/ads/account.json), read once.
const AdsAccount& AdsAccountSettings();

}  // namespace app
