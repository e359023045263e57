#include "stickers/StickerHistory.h"

#include <gtest/gtest.h>

#include <vector>

#include "artwork/StickerContainers.h"
#include "stickers/StickerLayerStore.h"
#include "stickers/StickerTestScene_test.h"

namespace {

using gravlin_Tintwell::DrawMode;
using stickers::ImageStickerValues;

class StickerHistory : public stickers::testing::StickerTestScene {
protected:
    StickerHistory() {
        tintwell->undoEnabled = true;
        tintwell->SetMaskImage(engine::Texture2D::Create(64, 40, "page3"));
        tintwell->InitializeEverything();
        history = &engine::Engine::CreateObject("History").AddComponent<stickers::StickerHistory>();
        history->canvas = tintwell;
        Frame();
    }
    ImageStickerValues Only() const {
        EXPECT_EQ(images->StickerCount(), 1u);
        return images->Stickers().empty() ? ImageStickerValues{} : images->Stickers()[0]->Read();
    }
    void Undo() {
        tintwell->DoUndo();
        Frame();
    }
    void Redo() {
        tintwell->DoRedo();
        Frame();
    }

    stickers::StickerHistory* history = nullptr;
};

// Placing, dragging (one step however many frames it takes), turning,
// resizing and deleting are steps; undo takes them back in reverse order and
// redo puts them back.
TEST_F(StickerHistory, EveryChangeOfAStickerIsOneUndoStep) {
    tintwell->drawMode = DrawMode::Image;
    Press(10, 10);  // the press on a picture button
    images->AddSticker(2).Apply({0, 0, 0, 2}, images->sprites);
    Release(10, 10);
    Press(640, 400);  // the sticker lies in the middle of the screen
    MoveTo(700, 420);
    MoveTo(740, 450);
    Release(740, 450);
    EXPECT_EQ(Only(), (ImageStickerValues{100, 50, 0, 2}));
    Press(10, 10);  // the turn slider
    images->Stickers()[0]->transform().localRotation = 30;
    Frame();
    images->Stickers()[0]->transform().localRotation = 45;
    Release(10, 10);
    Press(10, 10);  // the size slider
    images->Stickers()[0]->Resize(100);
    Release(10, 10);
    Press(10, 10);  // the delete handle
    images->Stickers()[0]->OnDeleteButton();
    Release(10, 10);
    ASSERT_EQ(images->StickerCount(), 0u);

    Undo();
    ASSERT_EQ(images->StickerCount(), 1u);
    EXPECT_EQ(images->Stickers()[0]->SizeValue(), 100);
    Undo();
    EXPECT_EQ(images->Stickers()[0]->SizeValue(), stickers::kNewPictureSize);
    EXPECT_EQ(Only(), (ImageStickerValues{100, 50, 45, 2}));
    Undo();
    EXPECT_EQ(Only(), (ImageStickerValues{100, 50, 0, 2}));
    Undo();
    EXPECT_EQ(Only(), (ImageStickerValues{0, 0, 0, 2}));
    Undo();
    EXPECT_EQ(images->StickerCount(), 0u);
    EXPECT_FALSE(tintwell->CanUndo());

    for (int i = 0; i < 4; ++i) Redo();
    EXPECT_EQ(Only(), (ImageStickerValues{100, 50, 45, 2, 100}));
    Redo();
    EXPECT_EQ(images->StickerCount(), 0u);
    EXPECT_FALSE(tintwell->CanRedo());
}

// Three pictures overlap, each over the one placed before it. The middle one
// deleted and brought back by undo lies between the others again: under the
// last one, which a press where both lie still selects. Redo deletes it again.
TEST_F(StickerHistory, ADeletedStickerComesBackAtItsPlaceAmongTheOthers) {
    tintwell->drawMode = DrawMode::Image;
    for (float x : {-100.0f, 0.0f, 100.0f}) {
        Press(10, 10);
        images->AddSticker(1).Apply({x, 0, 0, 1}, images->sprites);
        Release(10, 10);
    }
    const auto ids = [&] {
        std::vector<int> order;
        for (const auto* s : images->Stickers()) order.push_back(s->id);
        return order;
    };
    const std::vector<int> placed = ids();
    ASSERT_EQ(placed.size(), 3u);
    // Selected by a press at (120, 0) of the layer, where the middle and the last one lie.
    const auto pressedOnTop = [&] {
        Press(640 + 120, 400);
        Release(640 + 120, 400);
        return images->SelectedImage() ? images->SelectedImage()->id : 0;
    };
    EXPECT_EQ(pressedOnTop(), placed[2]);

    Press(10, 10);  // the delete handle
    images->Stickers()[1]->OnDeleteButton();
    Release(10, 10);
    EXPECT_EQ(ids(), (std::vector<int>{placed[0], placed[2]}));
    Undo();
    EXPECT_EQ(ids(), placed);
    EXPECT_EQ(images->Stickers()[1]->Read(), (ImageStickerValues{0, 0, 0, 1}));
    EXPECT_EQ(pressedOnTop(), placed[2]);
    Redo();
    EXPECT_EQ(ids(), (std::vector<int>{placed[0], placed[2]}));
    Undo();
    EXPECT_EQ(ids(), placed);

    // The page stores them in that order and reopens with it.
    artwork::StickerContainers::SaveAll();
    artwork::StickerContainers::DeleteAll();
    Frame();
    ASSERT_EQ(images->StickerCount(), 0u);
    artwork::StickerContainers::LoadAll();
    std::vector<float> reopened;
    for (const auto* s : images->Stickers()) reopened.push_back(s->Read().x);
    EXPECT_EQ(reopened, (std::vector<float>{-100, 0, 100}));
    EXPECT_EQ(pressedOnTop(), images->Stickers()[2]->id);
}

// Stickers the store restores when the page opens, or removes, are no step
// of the child's.
TEST_F(StickerHistory, StickersComingFromTheStoreAreNoStep) {
    stickers::SaveImageLayer(*store, "page3", std::vector<ImageStickerValues>{{5, 6, 0, 1}});
    images->Load();
    Frame();
    EXPECT_EQ(Only(), (ImageStickerValues{5, 6, 0, 1}));
    images->Delete();
    Frame();
    EXPECT_EQ(images->StickerCount(), 0u);
    images->Load();
    Frame();
    EXPECT_EQ(Only(), (ImageStickerValues{5, 6, 0, 1}));
    EXPECT_FALSE(tintwell->CanUndo());
}

// Start again clears the paint and the stickers; one undo brings back both.
TEST_F(StickerHistory, StartAgainIsOneStepForThePaintAndTheStickers) {
    tintwell->drawMode = DrawMode::Image;
    images->AddSticker(4).Apply({-20, 30, 90, 4}, images->sprites);
    tintwell->drawMode = DrawMode::Text;
    texts->AddSticker(1).OnWriteText("Mia");
    Frame();
    tintwell->GrabUndoBufferNow();
    tintwell->WillChangeAll();
    for (size_t i = 0; i < tintwell->pixels.size(); ++i) tintwell->pixels[i] = 7;
    tintwell->FinishUndoStep();
    Press(10, 10);
    stickers::StickerHistory::ClearPage(*tintwell);
    Release(10, 10);
    EXPECT_EQ(images->StickerCount(), 0u);
    EXPECT_EQ(texts->StickerCount(), 0u);
    EXPECT_NE(tintwell->pixels[0], 7);

    Undo();
    EXPECT_EQ(tintwell->pixels[0], 7);
    EXPECT_EQ(Only(), (ImageStickerValues{-20, 30, 90, 4}));
    ASSERT_EQ(texts->StickerCount(), 1u);
    EXPECT_EQ(texts->Stickers()[0]->text->text, "Mia");
    Redo();
    EXPECT_EQ(images->StickerCount() + texts->StickerCount(), 0u);
    EXPECT_NE(tintwell->pixels[0], 7);
}

}  // namespace
