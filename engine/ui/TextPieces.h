#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "engine/render/Texture2D.h"
#include "engine/ui/UiBitmap.h"

namespace engine {

// A large label is drawn as the parts of its bitmap that hold ink, not as
// the whole bitmap: most of a line of big letters is the air between and
// above them, and the same letter drawn twice is the same pixels.

// One part of a bitmap, in its pixels from the top-left corner, y down.
struct TextPiece {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const TextPiece&) const = default;
};

// Most pieces a bitmap is cut into; beyond that neighbours are joined.
inline constexpr int kMaxTextPieces = 256;

// The pieces of an RGBA bitmap (rows from the top) that hold all its ink
// (alpha above 0): each run of columns with ink between clear columns, cut
// to its rows with ink, with one clear pixel more on every side that is not
// the bitmap's edge. Every pixel outside the pieces is clear, and so is every
// pixel of a piece's border, so a drawing that filters between neighbouring
// pixels gives the same picture from the pieces as from the whole bitmap.
// Pieces are left to right and never share a pixel with ink.
std::vector<TextPiece> InkPieces(const std::vector<uint8_t>& rgba, int width, int height,
                                 int maxPieces = kMaxTextPieces);

// The bytes of `piece` in a texture's order (row 0 at the bottom).
std::vector<uint8_t> PieceBytes(const std::vector<uint8_t>& rgba, int width,
                                const TextPiece& piece);

// A texture of the given bytes (w x h, row 0 at the bottom) that lives on
// the host once uploaded. Pieces with the same pixels share one texture
// while any label uses it: a word's repeated letters, the same text on two
// labels. `reload` gives the bytes again should the host need them.
TextureHandle SharedPieceTexture(std::vector<uint8_t> bytes, int width, int height,
                                 Texture2D::PixelSource reload);

// How many shared piece textures are alive now: for tests.
size_t LiveSharedPieceTextures();

}  // namespace engine
