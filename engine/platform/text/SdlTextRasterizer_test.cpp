/*
 * Resolves and draws text with real installed fonts and checks the files chosen, the pixels
 * produced and the messages logged. Where messages matter, a LogCapture is declared before the
 * rasterizer, so that whatever is logged from its construction onwards is caught. Each test builds
 * its own rasterizer, whose record of warnings already given starts empty; the counts of one
 * therefore do not depend on the order in which tests run.
 */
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
