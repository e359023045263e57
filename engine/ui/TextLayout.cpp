/*
 * Breaks UTF-8 text into lines measured with a font face, and from them works out a bitmap's size,
 * place and pixels. LayOutText sanitises the text, has BreakLines split it at newlines and
 * BreakParagraph wrap each part, then measures the result. RenderText builds on that layout: it
 * caps the line count, shortens lines that are too wide, aligns the text, cuts it to the clip and
 * draws. BestFitSize repeats the layout for each size it tries, without drawing.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Utf8.h"

namespace engine {

namespace {

// Byte offset just past the longest prefix of word that fits maxWidth; with
// atLeastOne, one code point even when it does not fit.
size_t FittingPrefix(std::string_view word, int maxWidth, const FontFace& face,
                     bool atLeastOne = true) {
    // DecodeUtf8At moves i past one code point, so fits stays between code points; an empty word
    // gives 0.
    size_t fits = 0;
    for (size_t i = 0; i < word.size();) {
        DecodeUtf8At(word, i);
        if ((fits > 0 || !atLeastOne) && face.Measure(word.substr(0, i)) > maxWidth) break;
        fits = i;
    }
    return fits;
}

// Appends the lines of one paragraph. maxLines also counts lines from earlier paragraphs, and the
// caller must not enter with the list full, because a paragraph that added nothing still gets a
// line at the end.
void BreakParagraph(std::string_view paragraph, int maxWidth, const FontFace& face,
                    std::vector<std::string>& lines, size_t maxLines) {
    if (maxWidth <= 0) {
        lines.emplace_back(paragraph);
        return;
    }
    const auto full = [&] { return maxLines > 0 && lines.size() >= maxLines; };
    const size_t linesBefore = lines.size();
    std::string line;
    size_t pos = 0;
    const auto flush = [&] {
        while (!line.empty() && line.back() == ' ') line.pop_back();
        lines.push_back(std::move(line));
        line.clear();
    };
    while (pos < paragraph.size() && !full()) {
        // The next piece: the spaces before a word, and the word.
        size_t wordStart = paragraph.find_first_not_of(' ', pos);
        if (wordStart == std::string_view::npos) wordStart = paragraph.size();
        size_t wordEnd = paragraph.find(' ', wordStart);
        if (wordEnd == std::string_view::npos) wordEnd = paragraph.size();
        std::string_view spaces = paragraph.substr(pos, wordStart - pos);
        std::string_view word = paragraph.substr(wordStart, wordEnd - wordStart);
        pos = wordEnd;

        // At 6 px a glyph and a width of 18, "hi abcdefgh" measures 66, so "hi" is flushed, "abc"
        // and "def" are cut off and "gh" stays as the open line.
        std::string candidate = line;
        candidate.append(spaces).append(word);
        if (face.Measure(candidate) <= maxWidth) {
            line = std::move(candidate);
            continue;
        }
        if (!line.empty()) flush();
        // The word starts a line; break it while it is still too wide.
        while (!word.empty() && !full() && face.Measure(word) > maxWidth) {
            // At least one code point is taken, so the loop ends even when a single glyph is wider
            // than maxWidth.
            const size_t cut = FittingPrefix(word, maxWidth, face);
            lines.emplace_back(word.substr(0, cut));
            word.remove_prefix(cut);
        }
        line.assign(word);
    }
    // An open line is dropped once the limit is reached. A paragraph that is empty or only spaces
    // still yields one empty line.
    if ((!line.empty() && !full()) || lines.size() == linesBefore) flush();
}

// The longest start of line that fits maxWidth with an ellipsis after it.
std::string Ellipsised(std::string_view line, int maxWidth, const FontFace& face) {
    static constexpr std::string_view kEllipsis = "\u2026";
    // Negative when the ellipsis alone is too wide; no code point is then forced in and the result
    // is just the ellipsis.
    const int room = maxWidth - face.Measure(kEllipsis);
    return std::string(line.substr(0, FittingPrefix(line, room, face, false))) +
           std::string(kEllipsis);
}

float AlignFactor(HorizontalAlignment a) {
    return a == HorizontalAlignment::Left ? 0.0f : a == HorizontalAlignment::Center ? 0.5f : 1.0f;
}

float AlignFactor(VerticalAlignment a) {
    return a == VerticalAlignment::Top ? 0.0f : a == VerticalAlignment::Middle ? 0.5f : 1.0f;
}

int LineTop(size_t index, const FontFace& face, float lineSpacing) {
    return int(std::lround(float(index) * float(face.LineSkip()) * lineSpacing));
}

}  // namespace

std::vector<std::string> BreakLines(std::string_view text, int maxWidth, const FontFace& face,
                                    size_t maxLines) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (true) {
        const size_t end = text.find('\n', start);
        // Without a further newline end is npos, and substr clamps the length to the rest. Text
        // ending in a newline gives a last empty line.
        BreakParagraph(text.substr(start, end - start), maxWidth, face, lines, maxLines);
        if (end == std::string_view::npos || (maxLines > 0 && lines.size() >= maxLines)) break;
        start = end + 1;
    }
    return lines;
}

TextLayout LayOutText(std::string_view text, const FontFace& face, float lineSpacing, int maxWidth,
                      size_t maxLines) {
    TextLayout layout;
    layout.lines = BreakLines(SanitizeUtf8(text), maxWidth, face, maxLines);
    for (const std::string& line : layout.lines) {
        layout.lineWidths.push_back(face.Measure(line));
        layout.width = std::max(layout.width, layout.lineWidths.back());
    }
    // BreakLines returns at least one line, so size() - 1 cannot wrap around.
    layout.height = LineTop(layout.lines.size() - 1, face, lineSpacing) + face.LineHeight();
    return layout;
}

RenderedText RenderText(std::string_view text, const FontFace& face, const TextStyle& style,
                        int boxWidth, int boxHeight, std::optional<TextClip> clip, bool draw) {
    const auto limit = [](int box) {
        if (box <= 0) return kMaxTextPixels;
        return std::min(kMaxTextPixels,
                        std::max(kTextOverflowBoxes * box, box + kTextOverflowPixels));
    };
    // A clip loosens only the width; the line count still follows the box height.
    const int widest = clip ? kMaxClippedTextPixels : limit(boxWidth);
    const int tallest = limit(boxHeight);
    const float skip = std::max(1.0f, float(face.LineSkip()) * style.lineSpacing);
    // Counts the lines whose top lies within the limit, such as ceil(532 / 12) = 45. It is at
    // least 1 because LayOutText takes 0 as no limit.
    const size_t maxLines = size_t(std::max(1.0f, std::ceil(float(tallest) / skip)));
    TextLayout layout =
        LayOutText(text, face, style.lineSpacing, style.wrap ? boxWidth : 0, maxLines);
    for (size_t i = 0; i < layout.lines.size(); ++i) {
        if (layout.lineWidths[i] <= widest) continue;
        layout.lines[i] = Ellipsised(layout.lines[i], widest, face);
        layout.lineWidths[i] = face.Measure(layout.lines[i]);
    }
    layout.width = 0;
    for (const int w : layout.lineWidths) layout.width = std::max(layout.width, w);
    // Where the whole text would sit in the box, and the part of it drawn.
    const int width = std::max(layout.width, 1), height = std::max(layout.height, 1);
    const float h = AlignFactor(style.horizontal);
    // floor also rounds negative offsets down: 24 px centred in 10 gives -7, and -3.5 would become
    // -4, not -3.
    const int left = int(std::floor(float(boxWidth - width) * h));
    const int top = int(std::floor(float(boxHeight - height) * AlignFactor(style.vertical)));
    TextClip drawn{left, top, width, height};
    // Intersects the text's rectangle with the clip, both in box pixels. Where they do not meet,
    // the size is still 1 by 1.
    if (clip) {
        const int x0 = std::max(left, clip->x), y0 = std::max(top, clip->y);
        const int x1 = std::min(left + width, clip->x + clip->width);
        const int y1 = std::min(top + height, clip->y + clip->height);
        drawn = {x0, y0, std::max(x1 - x0, 1), std::max(y1 - y0, 1)};
    }
    RenderedText out;
    out.offsetX = drawn.x;
    out.offsetY = drawn.y;
    if (!draw) {
        out.bitmap.width = drawn.width;
        out.bitmap.height = drawn.height;
        return out;
    }
    out.bitmap = UiBitmap(drawn.width, drawn.height);
    for (size_t i = 0; i < layout.lines.size(); ++i) {
        // left - drawn.x is negative when the clip starts inside the text. Centred above "abcd",
        // "ab" starts at floor((24 - 12) * 0.5) = 6.
        const int x =
            left - drawn.x + int(std::floor(float(layout.width - layout.lineWidths[i]) * h));
        const int y = top - drawn.y + LineTop(i, face, style.lineSpacing);
        if (y >= drawn.height || y + face.LineHeight() <= 0) continue;  // outside the clip
        face.DrawLine(layout.lines[i], out.bitmap, x, y);
    }
    return out;
}

int BestFitSize(std::string_view text, const TextStyle& style, int boxWidth, int boxHeight,
                int minSize, int maxSize, const std::function<const FontFace&(int)>& faceAt) {
    const auto fits = [&](int size) {
        const TextLayout layout =
            LayOutText(text, faceAt(size), style.lineSpacing, style.wrap ? boxWidth : 0);
        return layout.width <= boxWidth && layout.height <= boxHeight;
    };
    // Binary search for the last size that fits; fitting is taken as monotonic.
    int low = minSize, high = std::max(minSize, maxSize), best = minSize;
    while (low <= high) {
        const int mid = low + (high - low) / 2;
        if (fits(mid)) {
            best = mid;
            low = mid + 1;
        } else {
            high = mid - 1;
        }
    }
    return best;
}

}  // namespace engine
