#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/FontFace.h"
#include "engine/ui/UiBitmap.h"

namespace engine {

enum class HorizontalAlignment { Left, Center, Right };
enum class VerticalAlignment { Top, Middle, Bottom };

// How a text label lays out its string inside its box.
struct TextStyle {
    std::string family = "Comic Neue";
    bool bold = false;
    int pixelSize = 32;
    HorizontalAlignment horizontal = HorizontalAlignment::Left;
    VerticalAlignment vertical = VerticalAlignment::Top;
    float lineSpacing = 1.0f;  // multiplies the font's line skip
    bool wrap = true;          // break lines at the box width
    bool operator==(const TextStyle&) const = default;
};

struct TextLayout {
    std::vector<std::string> lines;
    std::vector<int> lineWidths;
    int width = 0;   // the widest line
    int height = 0;  // first line top to last line bottom
};

// Splits valid UTF-8 into lines: at every '\n', and when maxWidth > 0 greedily
// at spaces so that each line fits maxWidth; a word wider than maxWidth is
// broken between code points (at least one code point per line). Spaces at a
// wrap point are dropped.
// With maxLines > 0 breaking stops after that many lines.
std::vector<std::string> BreakLines(std::string_view text, int maxWidth, const FontFace& face,
                                    size_t maxLines = 0);

// Lines and their extent for text (sanitised first) in a box maxWidth wide
// (0: never wrap).
TextLayout LayOutText(std::string_view text, const FontFace& face, float lineSpacing, int maxWidth,
                      size_t maxLines = 0);

// A rendered label: a bitmap as small as the text, and where its top-left
// corner sits relative to the box's top-left corner (negative when the text
// overflows the box). Each line is aligned within the bitmap, the bitmap
// within the box, which together align every line within the box.
struct RenderedText {
    UiBitmap bitmap;
    int offsetX = 0;
    int offsetY = 0;
};

// However long the text, the bitmap stays within a few times the box (each
// side kTextOverflowBoxes times the box's or kTextOverflowPixels more than
// it, whichever is more, and at most kMaxTextPixels): lines past that are
// left out, and a line wider than that ends in an ellipsis.
inline constexpr int kTextOverflowBoxes = 2;
inline constexpr int kTextOverflowPixels = 512;
inline constexpr int kMaxTextPixels = 4096;
// With a clip only the part of the text inside it is drawn (a label larger
// than the screen draws what the screen can show): the bitmap is at most the
// clip, and a line is cut short only past kMaxClippedTextPixels.
struct TextClip {
    int x = 0, y = 0, width = 0, height = 0;  // box pixels, from its top-left, y down
    bool operator==(const TextClip&) const = default;
};
inline constexpr int kMaxClippedTextPixels = 16384;
// With `draw` false only the bitmap's size and place are worked out (its
// pixels stay unallocated).
RenderedText RenderText(std::string_view text, const FontFace& face, const TextStyle& style,
                        int boxWidth, int boxHeight, std::optional<TextClip> clip = {},
                        bool draw = true);

// The largest size in minSize..maxSize at which the text fits the box (every
// line no wider, all lines no taller); minSize when none fits. faceAt gives
// the face for a size.
int BestFitSize(std::string_view text, const TextStyle& style, int boxWidth, int boxHeight,
                int minSize, int maxSize, const std::function<const FontFace&(int)>& faceAt);

}  // namespace engine
