#pragma once

#include <string_view>

#include "engine/ui/UiBitmap.h"

namespace engine {

// One font at one pixel size, as text layout needs it. Text is drawn white
// with coverage in alpha; the renderer tints it with the label's colour, so a
// colour change never re-renders text. Glyphs with colours of their own
// (colour emoji) go to the bitmap's colour plane, which is not tinted.
class FontFace {
public:
    virtual ~FontFace() = default;
    // Distance between the tops of two lines, in pixels.
    virtual int LineSkip() const = 0;
    // Height of one drawn line (ascent + descent), in pixels.
    virtual int LineHeight() const = 0;
    // Distance from the top of a drawn line to its baseline, in pixels.
    virtual int Ascent() const { return LineHeight(); }
    // Width of a single line of valid UTF-8, in pixels.
    virtual int Measure(std::string_view line) const = 0;
    // Draws a single line of valid UTF-8 with its top-left corner at (x, y).
    virtual void DrawLine(std::string_view line, UiBitmap& target, int x, int y) const = 0;
};

// The face used when no font file can be opened: every character but a space
// is drawn as a hollow box, so that missing text is visible, never a crash.
class BoxGlyphFace final : public FontFace {
public:
    explicit BoxGlyphFace(int pixelSize);
    int LineSkip() const override { return lineSkip_; }
    int LineHeight() const override { return size_; }
    int Measure(std::string_view line) const override;
    void DrawLine(std::string_view line, UiBitmap& target, int x, int y) const override;
    int Advance() const { return advance_; }

private:
    int size_;
    int advance_;
    int lineSkip_;
};

}  // namespace engine
