#pragma once

#include <optional>
#include <string>

#include "engine/render/Texture2D.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/TextPieces.h"
#include "engine/ui/Theme.h"

namespace engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// A text label. The string is drawn by TextRasterizer::Current() into a
// texture of white coverage at the window's pixel size; it is drawn again only
// when the text, font, size, alignment or box in pixels change. The colour
// tints the vertices, so recolouring costs nothing. A large label keeps only
// the pieces of its bitmap with ink (TextPieces.h), on the host, shared with
// every label that has the same pixels.
class Text final : public ComponentOf<Text, Graphic> {
public:
    Text();

    std::string text;
    std::string font;  // family name
    bool bold = false;
    int fontSize = 32;  // canvas units
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;  // break lines at the box width
    float lineSpacing = 1;
    // Picks the largest size in resizeTextMinSize..resizeTextMaxSize that fits.
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;

    // The unwrapped text's size in canvas units (for layout groups and fitters).
    Vector2 PreferredSize();
    // How far from the left edge of the label's rectangle the first
    // `byteCount` bytes of a one-line text end, in canvas units, as drawn at
    // the last drawing's scale (for a caret or a selection).
    float OffsetAfter(size_t byteCount);

    void Populate(UiMeshBuilder& mesh, const Rect& rect, float pixelsPerUnit) override;

    // How many times the texture was drawn: for tests.
    int renderCount() const { return cache_.renderCount; }

private:
    struct Key {
        std::string text;
        TextStyle style;
        int boxWidth = -1, boxHeight = -1;
        std::optional<TextClip> clip = {};  // set while only part of the label is on screen
        bool operator==(const Key&) const = default;
    };
    TextStyle StyleAt(int pixelSize) const;
    void CutIntoPieces(const UiBitmap& bitmap, const Key& key);

    // One piece of a large label's bitmap and the texture that holds it.
    struct Piece {
        TextureHandle texture;
        TextPiece at;
        bool colour = false;  // of the colour plane: drawn untinted
    };
    // What was drawn and measured; a copied label starts without it, so that
    // copies never share a texture.
    struct Cache {
        TextureHandle texture;
        TextureHandle colourTexture;  // colour emoji, when the text has any
        std::vector<Piece> pieces;    // a large label's, in place of the two
        int width = 0, height = 0;    // of the bitmap
        Key rendered;
        int offsetX = 0, offsetY = 0;
        int renderCount = 0;
        float pixelsPerUnit = 1;  // of the last drawing
        Key measured;
        Vector2 preferred;
        Cache() = default;
        Cache(const Cache&) {}
        Cache& operator=(const Cache&) { return *this; }
    };
    Cache cache_;
};

}  // namespace engine
