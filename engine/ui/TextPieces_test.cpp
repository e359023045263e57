/*
 * Checks how a bitmap is cut into pieces with ink, how a piece's bytes are ordered for a texture,
 * and how equal pieces share one texture. Small bitmaps drawn as text pin exact rectangles, while
 * a rendered line of box glyphs checks the general rules pixel by pixel. The sharing test works on
 * a table that lives as long as the process, so it compares counts with the one it started from.
 */
#include "engine/ui/TextPieces.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/FontFace.h"
#include "engine/ui/TextLayout.h"

namespace engine {
namespace {

// A bitmap from rows of text: '#' is ink (white, alpha 255), '+' faint ink
// (alpha 1), '.' clear.
std::vector<uint8_t> Bitmap(const std::vector<std::string>& rows) {
    std::vector<uint8_t> rgba;
    for (const std::string& row : rows)
        for (const char c : row) {
            const uint8_t a = c == '#' ? 255 : c == '+' ? 1 : 0;
            // Clear pixels are zero in all four channels, and faint ink is full white with alpha
            // 1, so only alpha tells the two kinds of ink apart.
            const uint8_t white = a ? 255 : 0;
            rgba.insert(rgba.end(), {white, white, white, a});
        }
    return rgba;
}

TEST(TextPieces, EachRunOfInkIsOnePieceWithAClearBorderInsideTheBitmap) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        int maxPieces;
        std::vector<TextPiece> pieces;
    };
    // In the first case the ink columns 1 and 2 form the run [1, 3), and a clear pixel on each
    // side makes it x 0, width 4. In the last, four runs with a limit of 2 go in groups of (4 + 1)
    // / 2 = 2: columns [0, 3) and [4, 7), widened to [0, 4) and [3, 7).
    const Case cases[] = {
        {"two letters apart",
         {"........", ".##...#.", ".##...#.", "........"},
         kMaxTextPieces,
         {{0, 0, 4, 4}, {5, 0, 3, 4}}},
        {"ink on the edges has no border there",
         {"#...#", "#....", "....."},
         kMaxTextPieces,
         {{0, 0, 2, 3}, {3, 0, 2, 2}}},
        {"one clear column between shares it as a border",
         {"#.#.#"},
         kMaxTextPieces,
         {{0, 0, 2, 1}, {1, 0, 3, 1}, {3, 0, 2, 1}}},
        {"faint ink counts", {"...", ".+.", "..."}, kMaxTextPieces, {{0, 0, 3, 3}}},
        {"rows are cut per piece",
         {"#....", "#...#", "....#"},
         kMaxTextPieces,
         {{0, 0, 2, 3}, {3, 0, 2, 3}}},
        {"tall and short letters",
         {"#......", "#......", "#...#..", "......."},
         kMaxTextPieces,
         {{0, 0, 2, 4}, {3, 1, 3, 3}}},
        {"nothing drawn", {"....", "...."}, kMaxTextPieces, {}},
        {"more runs than allowed are joined in groups",
         {"#.#.#.#"},
         2,
         {{0, 0, 4, 1}, {3, 0, 4, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The width comes from the first row, so a case needs at least one row and rows of equal
        // length.
        const int w = int(c.rows[0].size()), h = int(c.rows.size());
        EXPECT_EQ(InkPieces(Bitmap(c.rows), w, h, c.maxPieces), c.pieces);
    }
}

// Drawn with filtering between pixels, a piece must see every neighbour of
// its ink that the whole bitmap sees: every pixel next to ink (diagonals
// too) lies in the piece of that ink, and nothing outside the pieces and no
// border pixel has ink.
TEST(TextPieces, PiecesHoldEveryInkPixelWithItsNeighbours) {
    const BoxGlyphFace face(23);
    TextStyle style;
    // A box of 0 by 0 means no wrapping, so the text stays on one line.
    const RenderedText text = RenderText("Hi  there, Mia! 12", face, style, 0, 0);
    const UiBitmap& b = text.bitmap;
    const std::vector<TextPiece> pieces = InkPieces(b.rgba, b.width, b.height);
    // The text has 14 characters that are not spaces. Without this check a blank bitmap would pass
    // the loops below, as they would find no ink to test.
    ASSERT_GT(pieces.size(), 10u);
    const auto inside = [](const TextPiece& p, int x, int y) {
        return x >= p.x && y >= p.y && x < p.x + p.width && y < p.y + p.height;
    };
    size_t pieceArea = 0;
    for (const TextPiece& p : pieces) pieceArea += size_t(p.width) * size_t(p.height);
    EXPECT_LT(pieceArea, size_t(b.width) * size_t(b.height)) << "the air is left out";
    for (int y = 0; y < b.height; ++y)
        for (int x = 0; x < b.width; ++x) {
            if (b.AlphaAt(x, y) == 0) continue;
            // Neighbouring pieces may overlap in the clear column between them, but an ink pixel
            // must have exactly one holder, or it would be drawn twice or not at all.
            int holders = 0;
            for (const TextPiece& p : pieces) {
                if (!inside(p, x, y)) continue;
                ++holders;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int nx = x + dx, ny = y + dy;
                        // Ink on the bitmap's edge has no neighbour beyond it, so there is nothing
                        // for the piece to hold.
                        if (nx < 0 || ny < 0 || nx >= b.width || ny >= b.height) continue;
                        ASSERT_TRUE(inside(p, nx, ny)) << x << "," << y << " +" << dx << "," << dy;
                    }
            }
            ASSERT_EQ(holders, 1) << "ink at " << x << "," << y;
        }
    // A piece's outermost pixels, but on the bitmap's edge, are clear.
    for (const TextPiece& p : pieces)
        for (int y = p.y; y < p.y + p.height; ++y)
            for (int x = p.x; x < p.x + p.width; ++x) {
                // Sides on the bitmap's edge are exempt: the border is clamped there, so a piece
                // starting at x 0 may have ink in that column.
                const bool border = (x == p.x && x > 0) || (y == p.y && y > 0) ||
                                    (x == p.x + p.width - 1 && x < b.width - 1) ||
                                    (y == p.y + p.height - 1 && y < b.height - 1);
                if (border) {
                    ASSERT_EQ(b.AlphaAt(x, y), 0) << x << "," << y;
                }
            }
}

TEST(TextPieces, PieceBytesAreTheRowsFromTheBottom) {
    const std::vector<uint8_t> rgba = Bitmap({"....", ".#+.", "..#."});
    // The 4 is the width of the whole bitmap, needed to step between its rows. The piece covers
    // columns 1 and 2 of rows 1 and 2, so row 2 (clear, ink) comes out before row 1 (ink, faint).
    const std::vector<uint8_t> bytes = PieceBytes(rgba, 4, {1, 1, 2, 2});
    EXPECT_EQ(bytes, (std::vector<uint8_t>{0, 0, 0, 0, 255, 255, 255, 255,  // row 2 first
                                           255, 255, 255, 255, 255, 255, 255, 1}));
}

TEST(TextPieces, TheSamePixelsShareOneTextureWhileInUse) {
    const size_t before = LiveSharedPieceTextures();
    // Declared before the handles, so it outlives the textures whose source refers to it.
    int reloads = 0;
    const auto source = [&reloads] {
        ++reloads;
        return std::vector<uint8_t>{};
    };
    // The two differ by one step of alpha, which must be enough to keep their textures apart.
    const std::vector<uint8_t> a{255, 255, 255, 7}, b{255, 255, 255, 8};
    TextureHandle first = SharedPieceTexture(a, 1, 1, source);
    TextureHandle again = SharedPieceTexture(a, 1, 1, source);
    TextureHandle other = SharedPieceTexture(b, 1, 1, source);
    // Starts with the same four bytes as a, but is two pixels wide.
    TextureHandle wide = SharedPieceTexture({255, 255, 255, 7, 0, 0, 0, 0}, 2, 1, source);
    EXPECT_EQ(first, again);
    EXPECT_NE(first, other);
    EXPECT_NE(first, wide);
    EXPECT_EQ(first->Wrap(), WrapMode::Clamp);
    EXPECT_EQ(first->RawData().size(), 4u) << "the bytes wait for the host";
    // Four calls make three textures, since first and again are the same one.
    EXPECT_EQ(LiveSharedPieceTextures(), before + 3);
    first.reset();
    EXPECT_EQ(LiveSharedPieceTextures(), before + 3) << "still used";
    // The table holds weak pointers, so dropping the last handle ends the texture although its
    // entry may remain.
    again.reset();
    EXPECT_EQ(LiveSharedPieceTextures(), before + 2);
    // The old entry for a has expired here, so the lookup must create a new texture instead of
    // returning null.
    EXPECT_NE(SharedPieceTexture(a, 1, 1, source), nullptr);
    EXPECT_EQ(reloads, 0);
}

}  // namespace
}  // namespace engine
