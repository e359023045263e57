#include "engine/platform/text/SdlTextRasterizer.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/ui/Icons.h"

namespace engine {
namespace {

std::string FileName(const std::string& path) {
    return std::filesystem::path(path).filename().string();
}

// Counts pixels with any alpha at all, faint edge pixels included, so a test can tell that
// something was drawn without pinning the shape of a glyph.
int CountCovered(const UiBitmap& bitmap) {
    int covered = 0;
    for (int y = 0; y < bitmap.height; ++y)
        for (int x = 0; x < bitmap.width; ++x) covered += bitmap.AlphaAt(x, y) > 0;
    return covered;
}

TEST(SdlTextRasterizer, FindsTheAppFontsByFamily) {
    struct Case {
        const char* family;
        bool bold;
        const char* file;
    };
    // The lower-case "andika" must still find Andika-Regular.ttf, so matching a family may not
    // depend on case.
    const Case cases[] = {
        {"Comic Neue", false, "ComicNeue-Regular.otf"},
        {"Comic Neue", true, "ComicNeue-Bold.otf"},
        {"andika", false, "Andika-Regular.ttf"},
        {"FontAwesome", false, "FontAwesome.otf"},
    };
    LogCapture log;
    SdlTextRasterizer text;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.family);
        EXPECT_EQ(FileName(text.ResolveFontFile(c.family, c.bold)), c.file);
    }
    // Covers messages of every level; a lookup that fell back to another family would leave its
    // warning here.
    EXPECT_TRUE(log.Messages().empty());
}

TEST(SdlTextRasterizer, MissingFamilyWarnsOnceAndUsesTheFallback) {
    LogCapture log;
    SdlTextRasterizer text;
    EXPECT_EQ(FileName(text.ResolveFontFile("No Such Family", false)), "DejaVuSans.ttf");
    TextStyle style;
    style.family = "No Such Family";
    // The lookup above has already met the missing family, so this is the second use and the next
    // render the third. One message for all three shows that resolving and drawing share the same
    // record.
    const RenderedText first = text.Render("Hello", style, 200, 50);
    text.Render("Again", style, 200, 50);
    EXPECT_EQ(
        log.Messages(LogLevel::Warning),
        (std::vector<std::string>{"Font family \"No Such Family\" not found, using DejaVu Sans"}));
    EXPECT_GT(CountCovered(first.bitmap), 0);
}

TEST(SdlTextRasterizer, UnopenableFontFileWarnsOnceAndDrawsBoxes) {
    LogCapture log;
    SdlTextRasterizer text;
    text.RegisterFontFile("Shipped", false, "/nonexistent/Shipped.ttf");
    TextStyle style;
    style.family = "Shipped";
    style.pixelSize = 20;
    // Different text in the two renders makes sure that the warning goes by font file and not by
    // the string drawn.
    const RenderedText rendered = text.Render("ab", style, 200, 50);
    text.Render("cd", style, 200, 50);
    EXPECT_EQ(log.Messages(LogLevel::Warning),
              (std::vector<std::string>{
                  "Could not open font file \"/nonexistent/Shipped.ttf\", drawing boxes"}));
    // Box glyphs at 20 px are 12 px apart.
    EXPECT_EQ(rendered.bitmap.width, 24);
    // Column 0 at half the 20 px size lies on the left side of the first box, which must be fully
    // opaque.
    EXPECT_EQ(rendered.bitmap.AlphaAt(0, 10), 255);
}

TEST(SdlTextRasterizer, RendersRealGlyphsWithSmoothEdges) {
    SdlTextRasterizer text;
    TextStyle style;
    style.pixelSize = 32;
    // Family, weight and size match those of the render below, so Measure and LineHeight report
    // the metrics that the bitmap was laid out with.
    const FontFace& face = text.Face(style.family, false, 32);
    const RenderedText rendered = text.Render("Hi", style, 400, 100);
    EXPECT_EQ(rendered.bitmap.width, face.Measure("Hi"));
    EXPECT_EQ(rendered.bitmap.height, face.LineHeight());
    int solid = 0, partial = 0;
    for (int y = 0; y < rendered.bitmap.height; ++y) {
        for (int x = 0; x < rendered.bitmap.width; ++x) {
            const uint8_t a = rendered.bitmap.AlphaAt(x, y);
            solid += a == 255;
            partial += a > 0 && a < 255;
        }
    }
    EXPECT_GT(solid, 0);
    // Glyphs drawn as a hard on-or-off mask would leave this count at zero.
    EXPECT_GT(partial, 0);
}

TEST(SdlTextRasterizer, WrapsWithRealMetrics) {
    SdlTextRasterizer text;
    TextStyle style;
    const FontFace& face = text.Face(style.family, false, style.pixelSize);
    const int word = face.Measure("hello");
    // One and a half words of room fits one "hello" but not two, so each word gets its own line.
    // The height is then two line skips plus the full height of the last line.
    const TextLayout layout = text.Measure("hello hello hello", style, word + word / 2);
    EXPECT_EQ(layout.lines, (std::vector<std::string>{"hello", "hello", "hello"}));
    EXPECT_EQ(layout.height, 2 * face.LineSkip() + face.LineHeight());
}

TEST(SdlTextRasterizer, IconFontHasEveryIconTheAppUses) {
    SdlTextRasterizer text;
    for (char32_t c : icon::kAll) {
        // The cast makes a failure print the code point as a number.
        SCOPED_TRACE(unsigned(c));
        EXPECT_TRUE(text.HasGlyph(kIconFamily, false, c));
    }
}

TEST(SdlTextRasterizer, MissingIconWarnsOnceAndDrawsABox) {
    LogCapture log;
    SdlTextRasterizer text;
    TextStyle style;
    style.family = kIconFamily;
    style.pixelSize = 40;
    const std::string missing = IconText(0xE000);  // private use, not in the font
    // If the font did have this character, no box would be drawn and the checks below would mean
    // nothing, so the test stops here.
    ASSERT_FALSE(text.HasGlyph(kIconFamily, false, 0xE000));
    const RenderedText rendered = text.Render(missing, style, 100, 100);
    text.Render(missing, style, 100, 100);
    // Stops the test unless there is exactly one message, because the next check reads element 0.
    ASSERT_EQ(log.Messages(LogLevel::Warning).size(), 1u);
    EXPECT_NE(log.Messages(LogLevel::Warning)[0].find("has no glyph for U+E000, drawing a box"),
              std::string::npos);
    EXPECT_EQ(rendered.bitmap.width, 24);  // one box glyph at 40 px
    EXPECT_GT(CountCovered(rendered.bitmap), 0);
}

bool SameCoverage(const UiBitmap& a, const UiBitmap& b) {
    if (a.width != b.width || a.height != b.height) return false;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x)
            if (a.AlphaAt(x, y) != b.AlphaAt(x, y)) return false;
    return true;
}

// Symbols a sticker font lacks, and characters no colour font has, are drawn
// by the first installed outline font that has them (DejaVu Sans, else
// Symbola from the setup), on the text's baseline, with no warning.
TEST(SdlTextRasterizer, CharactersTheFontLacksComeFromAFontThatHasThem) {
    struct Case {
        const char* name;
        const char* text;      // in Comic Neue
        const char* family;    // the font that has them
        const char* expected;  // drawn alone in that font
    };
    const Case cases[] = {
        {"heart in text style", "\xE2\x9D\xA4", "DejaVu Sans", "\xE2\x9D\xA4"},
        {"umbrella", "\xE2\x98\x82", "DejaVu Sans", "\xE2\x98\x82"},
        {"alchemical air, past the emoji but in no colour font", "\xF0\x9F\x9C\x81", "Symbola",
         "\xF0\x9F\x9C\x81"},
    };
    LogCapture log;
    SdlTextRasterizer text;
    EXPECT_EQ(FileName(text.ResolveFontFile("Symbola", false)), "Symbola_hint.ttf");
    TextStyle sticker;
    sticker.family = "Comic Neue";
    sticker.pixelSize = 40;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TextStyle own = sticker;
        own.family = c.family;
        const RenderedText drawn = text.Render(c.text, sticker, 400, 100);
        const RenderedText alone = text.Render(c.expected, own, 400, 100);
        ASSERT_GT(CountCovered(alone.bitmap), 0);
        const FontFace& comic = text.Face("Comic Neue", false, 40);
        const FontFace& other = text.Face(c.family, false, 40);
        EXPECT_EQ(drawn.bitmap.width, other.Measure(c.expected));
        EXPECT_EQ(drawn.bitmap.height, comic.LineHeight());
        // The same glyphs, moved from the other font's baseline to Comic Neue's.
        UiBitmap moved(drawn.bitmap.width, drawn.bitmap.height);
        const int shift = comic.Ascent() - other.Ascent();
        for (int y = 0; y < alone.bitmap.height; ++y)
            for (int x = 0; x < alone.bitmap.width && x < moved.width; ++x)
                if (const uint8_t a = alone.bitmap.AlphaAt(x, y)) moved.CoverWhite(x, y + shift, a);
        EXPECT_TRUE(SameCoverage(drawn.bitmap, moved));
    }
    EXPECT_EQ(log.Messages(LogLevel::Warning), std::vector<std::string>{});
}

// Emoji come from the colour emoji font of the setup, in their own colours
// on the colour plane, as tall as the text's line, and the letters stay white
// coverage for the label's colour to tint; a heart asked for in emoji style
// is in colour too, the steering marks draw nothing.
TEST(SdlTextRasterizer, EmojiAreDrawnInColourAndTheLettersStayTintable) {
    LogCapture log;
    SdlTextRasterizer text;
    TextStyle style;
    style.family = "Comic Neue";
    style.pixelSize = 40;
    const FontFace& comic = text.Face("Comic Neue", false, 40);
    struct Case {
        const char* name;
        const char* letters;  // before the emoji
        const char* emoji;
        int count;  // how many emoji
    };
    const Case cases[] = {
        {"dog", "Hi ", "\xF0\x9F\x90\xB6", 1},
        {"heart in emoji style", "", "\xE2\x9D\xA4\xEF\xB8\x8F", 1},
        {"joined family", "", "\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RenderedText drawn = text.Render(std::string(c.letters) + c.emoji, style, 400, 100);
        const UiBitmap colours = drawn.bitmap.ColourPlane();
        ASSERT_FALSE(colours.Empty());
        EXPECT_EQ(drawn.bitmap.height, comic.LineHeight());
        // Coloured, not grey: most opaque pixels have unequal channels.
        int opaque = 0, coloured = 0;
        for (int y = 0; y < colours.height; ++y)
            for (int x = 0; x < colours.width; ++x) {
                const uint8_t* p = colours.At(x, y);
                if (p[3] < 200) continue;
                ++opaque;
                coloured += p[0] != p[1] || p[1] != p[2];
            }
        EXPECT_GT(opaque, 100 * c.count);
        EXPECT_GT(coloured, opaque / 2);
        // Each emoji about as wide as the line is tall (Noto's are 136 x 128).
        const float line = float(comic.LineHeight());
        EXPECT_NEAR(float(drawn.bitmap.width - comic.Measure(c.letters)),
                    float(c.count) * line * 136 / 128, float(c.count) * 2);
    }
    const RenderedText letters = text.Render("Hi", style, 400, 100);
    EXPECT_TRUE(letters.bitmap.ColourPlane().Empty());
    const RenderedText mixed = text.Render("Hi \xF0\x9F\x90\xB6", style, 400, 100);
    // The letters are the same white coverage as without the dog.
    for (int y = 0; y < letters.bitmap.height; ++y)
        for (int x = 0; x < letters.bitmap.width; ++x)
            ASSERT_EQ(letters.bitmap.AlphaAt(x, y), mixed.bitmap.AlphaAt(x, y)) << x << "," << y;
    EXPECT_EQ(log.Messages(LogLevel::Warning), std::vector<std::string>{});
}

// A character no installed font has is a box, warned about once.
TEST(SdlTextRasterizer, ACharacterNoFontHasIsABox) {
    LogCapture log;
    SdlTextRasterizer text;
    TextStyle style;
    style.family = "Comic Neue";
    style.pixelSize = 40;
    const RenderedText rendered = text.Render(IconText(0xE000), style, 100, 100);
    text.Render(IconText(0xE000), style, 100, 100);
    ASSERT_EQ(log.Messages(LogLevel::Warning).size(), 1u);
    EXPECT_NE(log.Messages(LogLevel::Warning)[0].find("has no glyph for U+E000, drawing a box"),
              std::string::npos);
    EXPECT_EQ(rendered.bitmap.width, 24);  // one box glyph at 40 px
    EXPECT_GT(CountCovered(rendered.bitmap), 0);
}

TEST(SdlTextRasterizer, InvalidUtf8AndHugeSizesDoNotCrash) {
    SdlTextRasterizer text;
    TextStyle style;
    style.pixelSize = 100000;
    // 0xFF can't occur in UTF-8, and 0xE2 0x82 is a three-byte sequence cut short by the space.
    // Only a non-empty bitmap is required; its size is left open.
    const RenderedText rendered = text.Render("\xFF\xE2\x82 ok", style, 10, 10);
    EXPECT_FALSE(rendered.bitmap.Empty());
}

}  // namespace
}  // namespace engine
