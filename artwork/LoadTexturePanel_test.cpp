/*
 * Checks what a page's thumbnail shows for the artwork kept in the settings store. The tests fill
 * the store first, then build an inactive object with the outline, a hidden overlay and a
 * LoadTexturePanel, and switch it on. One frame starts the decode; all tests but the last then
 * force it to finish, while the last lets it complete over later frames. Results are read from the
 * overlay's own active switch, its texture and the entries left in the store.
 */
#include "artwork/LoadTexturePanel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <thread>

#include "artwork/ArtworkTestScene_test.h"
#include "engine/core/Log.h"

namespace {

using engine::Prefs;
using engine::SceneObject;
using Bytes = std::vector<uint8_t>;

constexpr engine::Color32 kInk{0, 0, 0, 255}, kClear{0, 0, 0, 0}, kWhite{255, 255, 255, 255},
    kRed{230, 30, 40, 255};

class PageThumbnail : public artwork_testing::ArtworkScene {
protected:
    // A 4 x 2 outline named page_cat: ink in the left column, clear elsewhere.
    LoadTexturePanel& Thumbnail() {
        engine::RgbaImage outline = Solid(4, 2, kClear);
        // Copies the four bytes from kInk.r on, so it relies on Color32 holding r, g, b, a side by
        // side. The offset is the start of a row: y = 1 gives byte 1 * 4 * 4 = 16, the first pixel
        // of the second row.
        for (int y = 0; y < 2; ++y) std::copy_n(&kInk.r, 4, &outline.pixels[size_t(y) * 4 * 4]);
        SceneObject& object = Rectangle("Thumb", nullptr, 0, 0, 200, 100);
        // Stays inactive until the outline and the panel's overlay are in place, so the component
        // does not start with its field unset.
        object.SetActive(false);
        auto& image = object.AddComponent<engine::Image>();
        image.texture = Texture(outline, "page_cat");
        SceneObject& overlay = Rectangle("Artwork", &object, 0, 0, 200, 100);
        auto& artwork = overlay.AddComponent<engine::Image>();
        // Hidden from the outset, so an overlay found shown later was switched on by the panel.
        overlay.SetActive(false);
        auto& panel = object.AddComponent<LoadTexturePanel>();
        panel.panel = &artwork;
        object.SetActive(true);
        return panel;
    }
    // Starts the thumbnail and waits for its decode.
    LoadTexturePanel& Shown() {
        LoadTexturePanel& panel = Thumbnail();
        Frame();
        panel.FinishDecoding();
        return panel;
    }
    // Reads the overlay's own switch, which does not depend on whether its parent is active.
    bool OverlayShown(LoadTexturePanel& panel) { return panel.panel->gameObject().activeSelf(); }
};

TEST_F(PageThumbnail, StoredArtworkShowsUnderTheOutline) {
    Prefs::SetString("Clean Canvas", Stored(Solid(8, 4, kWhite)));
    Prefs::SetString("page_cat", Stored(Solid(8, 4, kRed)));
    LoadTexturePanel& panel = Shown();
    ASSERT_TRUE(OverlayShown(panel));
    const engine::Texture2D& shown = *panel.panel->texture;
    // The stored picture is 8 x 4 but the overlay's texture has the outline's 4 x 2, so the
    // artwork is brought down to the outline's size.
    ASSERT_EQ(shown.Width(), 4);
    ASSERT_EQ(shown.Height(), 2);
    EXPECT_EQ(PixelOf(shown, 0, 0), (Bytes{0, 0, 0, 255}));  // the outline on top
    EXPECT_EQ(PixelOf(shown, 1, 1), (Bytes{230, 30, 40, 255}));
    EXPECT_EQ(PixelOf(shown, 3, 0), (Bytes{230, 30, 40, 255}));
    // Showing the artwork must leave its entry as it was.
    EXPECT_EQ(Prefs::GetString("page_cat"), Stored(Solid(8, 4, kRed)));
}

// The stickers' picture goes over the outline, on the painted page and on a
// page with no paint (its artwork equal to the blank canvas) alike.
TEST_F(PageThumbnail, StickersShowOverTheOutline) {
    // A blue sticker over the ink column and the next, at half the page's size.
    constexpr engine::Color32 kBlue{20, 60, 200, 255};
    // Stored at 8 x 4 like the artwork: its columns 0 to 3 are blue and land on columns 0 and 1 of
    // the 4 x 2 thumbnail, leaving column 3 to show what lies beneath.
    engine::RgbaImage stickers = Solid(8, 4, kClear);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            std::copy_n(&kBlue.r, 4, &stickers.pixels[(size_t(y) * 8 + size_t(x)) * 4]);
    const std::string blank = Stored(Solid(8, 4, kWhite));
    for (const bool painted : {true, false}) {
        SCOPED_TRACE(painted);
        // Both passes use the same keys, so entries from the pass before must go first.
        Prefs::DeleteAll();
        Prefs::SetString("Clean Canvas", blank);
        Prefs::SetString("page_cat", painted ? Stored(Solid(8, 4, kRed)) : blank);
        Prefs::SetString("Sticker Picturepage_cat", Stored(stickers));
        LoadTexturePanel& panel = Shown();
        ASSERT_TRUE(OverlayShown(panel));
        const engine::Texture2D& shown = *panel.panel->texture;
        EXPECT_EQ(PixelOf(shown, 0, 0), (Bytes{20, 60, 200, 255}));  // over the ink
        EXPECT_EQ(PixelOf(shown, 1, 1), (Bytes{20, 60, 200, 255}));
        // Outside the sticker the painted page shows its red. The unpainted page stays clear
        // there: the blank canvas's white is not drawn.
        EXPECT_EQ(PixelOf(shown, 3, 0), painted ? (Bytes{230, 30, 40, 255}) : (Bytes{0, 0, 0, 0}));
        engine::Engine::Destroy(&panel.gameObject());
        Frame();
    }
}

TEST_F(PageThumbnail, BlankOrMissingEntriesShowNoOverlay) {
    const std::string blank = Stored(Solid(8, 4, kWhite));
    const std::string red = Stored(Solid(8, 4, kRed));
    // An absent optional means the entry is never written, which is a different case from writing
    // an empty string.
    const struct {
        const char* name;
        std::optional<std::string> clean, artwork;
        std::string storedAfter;
    } cases[] = {
        {"artwork equal to the blank canvas is emptied", blank, blank, ""},
        {"no blank-canvas image: artwork kept but not shown", std::nullopt, red, red},
        {"empty blank-canvas image", std::string(), red, red},
        {"nothing stored for the page", blank, std::nullopt, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Prefs::DeleteAll();
        if (c.clean) Prefs::SetString("Clean Canvas", *c.clean);
        if (c.artwork) Prefs::SetString("page_cat", *c.artwork);
        LoadTexturePanel& panel = Shown();
        EXPECT_FALSE(panel.Decoding());
        EXPECT_FALSE(OverlayShown(panel));
        // An entry that was never written also reads as an empty string, so the last case expects
        // the same text as the first, where the entry was emptied.
        EXPECT_EQ(Prefs::GetString("page_cat"), c.storedAfter);
        // The blank-canvas entry is only compared against; no case may change it.
        EXPECT_EQ(Prefs::GetString("Clean Canvas"), c.clean.value_or(""));
        engine::Engine::Destroy(&panel.gameObject());
        Frame();
    }
}

TEST_F(PageThumbnail, UnreadableTextShowsTheBareOutlineAndStaysStored) {
    // Each text fails at a different stage. The last is cut at 40 characters, a multiple of four,
    // so it still consists of whole Base64 groups and it is the picture that ends too early.
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"not Base64", "this is not Base64!"},
        {"Base64 but not a PNG", engine::EncodeBase64(std::string_view("no picture here"))},
        {"a PNG cut short", Stored(Solid(8, 4, kRed)).substr(0, 40)},
    };
    Prefs::SetString("Clean Canvas", Stored(Solid(8, 4, kWhite)));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Prefs::SetString("page_cat", c.text);
        // A fresh capture for each case: the comparison below is with the whole list, so one
        // warning too many fails as well as a missing one.
        engine::LogCapture log;
        LoadTexturePanel& panel = Shown();
        EXPECT_FALSE(OverlayShown(panel));
        // The unreadable text is kept, unlike artwork equal to the blank canvas, which is emptied.
        EXPECT_EQ(Prefs::GetString("page_cat"), c.text);
        const auto warnings = log.Messages(engine::LogLevel::Warning);
        EXPECT_EQ(warnings, (std::vector<std::string>{
                                "The stored artwork \"page_cat\" is not a readable picture; "
                                "showing the bare outline"}));
        engine::Engine::Destroy(&panel.gameObject());
        Frame();
    }
}

TEST_F(PageThumbnail, TheDecodeFinishesInALaterFrameWithoutWaiting) {
    Prefs::SetString("Clean Canvas", Stored(Solid(8, 4, kWhite)));
    Prefs::SetString("page_cat", Stored(Solid(8, 4, kRed)));
    LoadTexturePanel& panel = Thumbnail();
    // FinishDecoding is not called here, so the overlay can only appear through ordinary frames.
    // The 2 ms sleeps leave the decode time to run; 500 of them allow at least a second before the
    // test gives up.
    for (int frame = 0; frame < 500 && !OverlayShown(panel); ++frame) {
        Frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_TRUE(OverlayShown(panel));
    EXPECT_FALSE(panel.Decoding());
}

}  // namespace
