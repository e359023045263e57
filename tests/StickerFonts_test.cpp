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

}  // namespace
