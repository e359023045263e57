/*
 * Runs the slot gallery end to end in a test scene: pictures are stored in Prefs, a panel is built
 * from a template, a frame is run, the decodes are waited for and the thumbnails' textures are
 * read back. Slots builds the panel and leaves the thumbnails' container in `parent`, which the
 * other helpers and the tests look into. Prefs must be filled before Slots is called, because the
 * panel takes the stored text when it is created, and a frame must run before there are thumbnails
 * to look at.
 */
#include "artwork/DrawingPanel.h"

#include <gtest/gtest.h>

#include "artwork/ArtworkStore.h"
#include "artwork/ArtworkTestScene_test.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"

namespace {

using engine::Prefs;
using engine::SceneObject;
using Bytes = std::vector<uint8_t>;

constexpr engine::Color32 kPaper{255, 255, 255, 255}, kBlue{30, 90, 230, 255},
    kGreen{40, 170, 60, 255};

class SlotGallery : public artwork_testing::ArtworkScene {
protected:
    // With `carded`, the picture lies on a card (the template's first image)
    // and carries an empty-slot mark.
    DrawingPanel& Slots(int maxDrawing, float delay = 0, bool carded = false) {
        SceneObject& object = Rectangle("Slots", nullptr, 0, 0, 800, 400);
        // The object stays inactive while the fields are set, so the panel is created only at
        // SetActive(true) below, when maxDrawing and the blank sheet it needs for its keys are in
        // place.
        object.SetActive(false);
        auto& panel = object.AddComponent<DrawingPanel>();
        SceneObject& slot = engine.scenes().activeScene().CreateTemplate("Slot", canvasObject);
        slot.AddComponent<engine::Image>();
        slot.AddComponent<engine::Button>();
        // The picture is made first and the mark second, so they are child 0 and child 1 of a
        // cell; the carded tests index them in that order.
        if (carded) {
            panel.slotPicture =
                &engine::Engine::CreateObject("Picture", &slot).AddComponent<engine::Image>();
            panel.emptyMark =
                &engine::Engine::CreateObject("Mark", &slot).AddComponent<engine::Image>();
        }
        panel.slotThumbnail = &slot;
        parent = &engine::Engine::CreateObject("Thumbnails", &object);
        panel.thumbnailParent = parent;
        // The name "paper" gives the keys paper0, paper1 and so on, and the 2 x 2 size is the size
        // the 4 x 4 stored pictures are shrunk to.
        panel.texture = Texture(Solid(2, 2, kPaper), "paper");
        panel.maxDrawing = maxDrawing;
        panel.loadDelay = delay;
        object.SetActive(true);
        return panel;
    }
    // Carded slots, shown with their stored artwork decoded.
    void ShowCarded(int maxDrawing) {
        DrawingPanel& panel = Slots(maxDrawing, 0, true);
        Frame();
        panel.FinishDecoding();
        ASSERT_EQ(parent->childCount(), size_t(maxDrawing));
    }
    // Looks at the image on the thumbnail's root. On carded slots that is the card, so the artwork
    // has to be read from the cell's child 0 instead.
    const engine::Texture2D* Picture(size_t slot) const {
        return parent->child(slot).GetComponent<engine::Image>()->texture.get();
    }
    SceneObject* parent = nullptr;
};

TEST_F(SlotGallery, EachSlotShowsItsOwnArtworkOrTheBlankSheet) {
    Prefs::SetString("paper1", Stored(Solid(4, 4, kBlue)));
    // The key of slot 10 begins with the key of slot 1, so the different colours reveal a mix-up
    // between the two.
    Prefs::SetString("paper10", Stored(Solid(4, 4, kGreen)));
    Prefs::SetString("paper", Stored(Solid(4, 4, kGreen)));  // no slot's key
    DrawingPanel& panel = Slots(12);
    ASSERT_EQ(panel.texBase.size(), 12u);
    EXPECT_EQ(panel.texBase[1], Prefs::GetString("paper1"));
    EXPECT_EQ(panel.texBase[0], "");
    Frame();
    panel.FinishDecoding();
    ASSERT_EQ(parent->childCount(), 12u);
    for (size_t s = 0; s < 12; ++s) {
        SCOPED_TRACE(s);
        const engine::Texture2D* picture = Picture(s);
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->Width(), 2);  // the blank sheet's size
        const engine::Color32 expected = s == 1 ? kBlue : s == 10 ? kGreen : kPaper;
        EXPECT_EQ(picture->GetPixel32(1, 1), expected);
        // Decoded artwork goes into a texture of another name, so the name "paper" tells that the
        // slot shows the shared blank sheet and not a white picture.
        EXPECT_EQ(picture->Name() == "paper", s != 1 && s != 10);
    }
}

// A slot's stickers show over its artwork, and over the blank sheet on a slot
// with stickers but no paint; its empty mark goes.
TEST_F(SlotGallery, StickersShowOverTheArtworkOrTheBlankSheet) {
    engine::RgbaImage stickers = Solid(4, 4, {0, 0, 0, 0});
    // Rows count up from the bottom, so y 2 and 3 are the top half. Pixel (2, 2) starts at byte (2
    // * 4 + 2) * 4 = 40.
    for (size_t y = 2; y < 4; ++y)  // the top right quarter
        for (size_t x = 2; x < 4; ++x) std::copy_n(&kGreen.r, 4, &stickers.pixels[(y * 4 + x) * 4]);
    Prefs::SetString("paper1", Stored(Solid(4, 4, kBlue)));
    Prefs::SetString("Sticker Picturepaper1", Stored(stickers));
    Prefs::SetString("Sticker Picturepaper2", Stored(stickers));
    DrawingPanel& panel = Slots(3);
    Frame();
    panel.FinishDecoding();
    ASSERT_EQ(parent->childCount(), 3u);
    EXPECT_EQ(Picture(0)->Name(), "paper");
    for (const auto& [slot, under] : {std::pair{size_t(1), kBlue}, std::pair{size_t(2), kPaper}}) {
        SCOPED_TRACE(slot);
        // Each pixel of the 2 x 2 thumbnail stands for a 2 x 2 block of the stored picture: (1, 1)
        // is the green quarter, while (0, 0) lies where the stickers are transparent, so the layer
        // below must show.
        EXPECT_EQ(Picture(slot)->GetPixel32(1, 1), kGreen);  // 2 x 2: the top right
        EXPECT_EQ(Picture(slot)->GetPixel32(0, 0), under);
    }
}

TEST_F(SlotGallery, ArtworkIsReadAtCreationAndThumbnailsComeAfterTheDelay) {
    DrawingPanel& panel = Slots(3, 1.0f);
    Prefs::SetString("paper2", Stored(Solid(4, 4, kBlue)));  // too late for this menu
    for (int frame = 0; frame < 45; ++frame) Frame();        // 0.9 s
    EXPECT_EQ(parent->childCount(), 0u);
    // Ten more frames of 0.02 s bring the time to 1.1 s, past the delay of 1 s.
    for (int frame = 0; frame < 10; ++frame) Frame();
    ASSERT_EQ(parent->childCount(), 3u);
    panel.FinishDecoding();
    EXPECT_EQ(Picture(2)->Name(), "paper");
}

TEST_F(SlotGallery, UnreadableArtworkShowsTheBlankSheetAndStaysStored) {
    Prefs::SetString("paper0", "%%%");
    engine::LogCapture log;
    DrawingPanel& panel = Slots(1);
    Frame();
    panel.FinishDecoding();
    EXPECT_EQ(Picture(0)->Name(), "paper");
    EXPECT_EQ(Prefs::GetString("paper0"), "%%%");
    // The whole list is compared, so a repeated warning or a second one would fail the test too.
    EXPECT_EQ(log.Messages(engine::LogLevel::Warning),
              (std::vector<std::string>{
                  "The stored artwork \"paper0\" is not a readable picture; showing the blank "
                  "sheet"}));
}

TEST_F(SlotGallery, OnACardTheArtworkGoesToThePictureAndHidesTheEmptyMark) {
    Prefs::SetString("paper1", Stored(Solid(4, 4, kBlue)));
    // Unreadable text counts as no artwork: slot 2 must look like slot 0, which has nothing
    // stored, with the blank sheet and its mark.
    Prefs::SetString("paper2", "%%%");
    engine::LogCapture log;
    ShowCarded(3);
    for (size_t s = 0; s < 3; ++s) {
        SCOPED_TRACE(s);
        SceneObject& cell = parent->child(s);
        EXPECT_EQ(Picture(s), nullptr) << "the card keeps its own look";
        const engine::Texture2D* picture =
            cell.child(0).GetComponent<engine::Image>()->texture.get();
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->GetPixel32(1, 1), s == 1 ? kBlue : kPaper);
        EXPECT_EQ(cell.child(1).activeSelf(), s != 1) << "the mark shows on empty slots only";
    }
}

// A slot only visited is stored as the empty canvas: it stays a new drawing.
TEST_F(SlotGallery, ASlotStoredAsTheEmptyCanvasKeepsItsEmptyMark) {
    const std::string empty = Stored(Solid(4, 4, kPaper));
    // Slot 0 holds the same text as the clean canvas and slot 2 holds nothing; both must end up as
    // the blank sheet with the mark, and only slot 1 gets a texture named after its key.
    Prefs::SetString(std::string(artwork::kCleanCanvasKey), empty);
    Prefs::SetString("paper0", empty);
    Prefs::SetString("paper1", Stored(Solid(4, 4, kBlue)));
    ShowCarded(3);
    for (size_t s = 0; s < 3; ++s) {
        SCOPED_TRACE(s);
        SceneObject& cell = parent->child(s);
        EXPECT_EQ(cell.child(0).GetComponent<engine::Image>()->texture->Name(),
                  s == 1 ? "paper1 artwork" : "paper");
        EXPECT_EQ(cell.child(1).activeSelf(), s != 1);
    }
    EXPECT_EQ(Prefs::GetString("paper0"), empty) << "the menu only shows, it stores nothing";
}

TEST_F(SlotGallery, ClickingASlotChoosesItAndOpensThePaintingScene) {
    Slots(6);
    Frame();
    // A value other than the clicked slot's number, so that the click writing to the wrong index
    // would be noticed.
    ColoringOption::index = 3;
    parent->child(4).GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_EQ(DrawingPanel::index, 4);
    EXPECT_EQ(ColoringOption::index, 3);
    EXPECT_EQ(loads, (std::vector<int>{1}));
}

}  // namespace
