#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "artwork/TextureColoring.h"
#include "engine/io/Png.h"
#include "engine/render/Texture2D.h"

namespace artwork {

// A PNG file's picture, row 0 at the bottom; nullopt and a warning when the
// file cannot be read or decoded. Safe on any thread.
std::optional<engine::RgbaImage> ReadPngPicture(const std::filesystem::path& file);
// A PNG file as a texture named `name` (row 0 at the bottom, as the canvas
// keeps it); nullptr and a warning when the file cannot be read or decoded.
engine::TextureHandle LoadPngTexture(const std::filesystem::path& file, const std::string& name);
// The same for a picture that is only drawn, never read: its pixels are held
// by the renderer only, read from the file again whenever it needs them.
engine::TextureHandle LoadDrawOnlyPngTexture(const std::filesystem::path& file,
                                             const std::string& name);

// The page names in a page list file, one per line, blank lines skipped.
std::vector<std::string> ReadPageList(const std::filesystem::path& file);

// The pages of pages/pages.txt under the rendered content folder, with their
// thumbnails (thumbs/NAME.png) loaded now and their outlines
// (pages/NAME.png) on first use.
std::vector<ColoringPage> LoadColoringPages(const std::filesystem::path& contentDir);

}  // namespace artwork
