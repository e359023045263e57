// The text stickers' fonts come from Debian packages that setup installs.
#include <gtest/gtest.h>

#include "engine/platform/text/FontLocator.h"
#include "stickers/StickerFonts.h"

namespace {

TEST(StickerFonts, EveryStickerFontIsInstalled) {
    engine::FontLocator fonts;
    for (std::string_view family : stickers::kStickerFonts) {
        SCOPED_TRACE(family);
        EXPECT_NE(fonts.FindFamily(family, false), "");
    }
}

// A child's emoji come out in colour: the setup installs a colour font with them.
TEST(StickerFonts, AColourEmojiFontIsInstalled) {
    engine::FontLocator fonts;
    for (char32_t emoji : {U'\U0001F436', U'\U0001F308', U'\u2764'}) {
        SCOPED_TRACE(int(emoji));
        EXPECT_NE(fonts.FindColourFileFor(emoji), "");
    }
}

}  // namespace
