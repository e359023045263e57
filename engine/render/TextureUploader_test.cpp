#include "engine/render/TextureUploader.h"

#include <gtest/gtest.h>

#include "engine/render/FakeHost_test.h"
#include "engine/render/Texture2D.h"

namespace engine {
namespace {

class TextureUploaderTest : public ::testing::Test {
protected:
    // As a fixture member it outlives the uploaders and textures local to each test, whose
    // destructors still call into it.
    FakeHost host;
};

TEST_F(TextureUploaderTest, FirstDrawCreatesAndUploadsOnceThenOnlyApplyUploads) {
    TextureUploader uploader(host);
    TextureHandle t = Texture2D::Create(2, 1, "canvas");
    // Bilinear is the default, so Point shows that the texture's filter is really passed on.
    t->SetFilter(FilterMode::Point);
    TextureId id = uploader.Prepare(*t);
    ASSERT_NE(id, 0u);
    EXPECT_EQ(host.textures.at(id).width, 2);
    EXPECT_EQ(host.textures.at(id).height, 1);
    EXPECT_EQ(host.textures.at(id).filter, TextureFilter::Nearest);
    EXPECT_EQ(host.textures.at(id).uploads, 1);

    // Frames without a change upload nothing.
    uploader.Prepare(*t);
    uploader.Prepare(*t);
    EXPECT_EQ(host.textures.at(id).uploads, 1);

    // Several changes and Applies before the next draw cost one upload of the last bytes.
    t->SetPixel(0, 0, {1, 0, 0, 1});
    t->Apply();
    t->SetPixel(1, 0, {0, 1, 0, 1});
    t->Apply();
    // The same id means that new bytes reuse the existing copy instead of making another.
    EXPECT_EQ(uploader.Prepare(*t), id);
    uploader.Prepare(*t);
    EXPECT_EQ(host.textures.at(id).uploads, 2);
    EXPECT_EQ(host.textures.at(id).bytes, (std::vector<uint8_t>{255, 0, 0, 255, 0, 255, 0, 255}));

    // A change without Apply stays in memory.
    t->SetPixel(0, 0, {0, 0, 1, 1});
    uploader.Prepare(*t);
    EXPECT_EQ(host.textures.at(id).uploads, 2);
}

TEST_F(TextureUploaderTest, ResizeRemakesTheHostCopyAndAFilterChangeKeepsIt) {
    TextureUploader uploader(host);
    TextureHandle t = Texture2D::Create(2, 2);
    TextureId first = uploader.Prepare(*t);
    t->Reinitialize(4, 3);
    TextureId second = uploader.Prepare(*t);
    EXPECT_NE(second, first);
    EXPECT_TRUE(host.textures.at(first).destroyed);
    EXPECT_EQ(host.textures.at(second).width, 4);
    EXPECT_EQ(host.textures.at(second).height, 3);
    EXPECT_EQ(host.textures.at(second).uploads, 1);

    // A zoom flips the filter back and forth: the same copy, no upload.
    t->SetFilter(FilterMode::Point);
    EXPECT_EQ(uploader.Prepare(*t), second);
    EXPECT_EQ(host.textures.at(second).filter, TextureFilter::Nearest);
    t->SetFilter(FilterMode::Bilinear);
    EXPECT_EQ(uploader.Prepare(*t), second);
    EXPECT_EQ(host.textures.at(second).filter, TextureFilter::Linear);
    EXPECT_FALSE(host.textures.at(second).destroyed);
    EXPECT_EQ(host.textures.at(second).uploads, 1);
    EXPECT_EQ(host.LiveTextures(), 1);

    // A filter set before a resize lands on the new copy.
    t->SetFilter(FilterMode::Point);
    t->Reinitialize(2, 2);
    const TextureId third = uploader.Prepare(*t);
    EXPECT_NE(third, second);
    EXPECT_EQ(host.textures.at(third).filter, TextureFilter::Nearest);
}

TEST_F(TextureUploaderTest, TheLastHandleFreesTheHostCopy) {
    TextureUploader uploader(host);
    TextureHandle t = Texture2D::Create(1, 1);
    TextureHandle shared = t;  // e.g. held by a material as well
    TextureId id = uploader.Prepare(*t);
    t.reset();
    // One handle is left, so the texture and its copy must both live on.
    EXPECT_FALSE(host.textures.at(id).destroyed);
    shared.reset();
    EXPECT_TRUE(host.textures.at(id).destroyed);
}

TEST_F(TextureUploaderTest, AnUploaderThatGoesFirstFreesItsCopiesAndDetaches) {
    TextureHandle t = Texture2D::Create(1, 1);
    TextureId id;
    {
        // The inner scope destroys the uploader while the texture is still held.
        TextureUploader uploader(host);
        id = uploader.Prepare(*t);
    }
    EXPECT_TRUE(host.textures.at(id).destroyed);
    EXPECT_EQ(t->HostId(), 0u);
    // A new uploader makes a fresh copy with the bytes.
    TextureUploader again(host);
    TextureId fresh = again.Prepare(*t);
    EXPECT_NE(fresh, 0u);
    EXPECT_EQ(host.textures.at(fresh).uploads, 1);
    // Detaching cleared the texture's uploader pointer and the second Prepare set it to `again`,
    // which now frees the copy.
    t.reset();  // must not touch the first uploader
    EXPECT_TRUE(host.textures.at(fresh).destroyed);
}

// Pixels just made go to the host as they are (nothing made twice) and are
// dropped there; a later host copy takes them from the source.
TEST_F(TextureUploaderTest, HandedPixelsAreUploadedOnceAndDropped) {
    const std::vector<uint8_t> picture{9, 8, 7, 6};
    int reloads = 0;
    TextureHandle t = Texture2D::Create(1, 1, "label piece");
    t->LoadRawTextureData(picture);
    t->HandPixelsToHost([&] {
        ++reloads;
        return picture;
    });
    EXPECT_EQ(t->RawData().size(), 4u) << "kept until the host has them";
    EXPECT_FALSE(t->IsReadable());
    {
        TextureUploader uploader(host);
        const TextureId id = uploader.Prepare(*t);
        EXPECT_EQ(host.textures.at(id).bytes, picture);
        EXPECT_EQ(reloads, 0);
        EXPECT_TRUE(t->RawData().empty());
        EXPECT_EQ(t->CopyOfPixels(), picture);
        EXPECT_EQ(reloads, 1);
    }
    TextureUploader again(host);
    EXPECT_EQ(host.textures.at(again.Prepare(*t)).bytes, picture);
    EXPECT_EQ(reloads, 2);
}

// A draw-only picture: no bytes of its own before or after the upload, the
// same bytes on the host after every (re)upload, and writing takes them back.
TEST_F(TextureUploaderTest, AHostOnlyTextureHoldsNoBytesAndReloadsForEveryUpload) {
    const std::vector<uint8_t> picture{1, 2, 3, 4, 5, 6, 7, 8};
    int reloads = 0;
    TextureHandle t = Texture2D::Create(2, 1, "sticker");
    t->KeepPixelsOnlyOnHost([&] {
        ++reloads;
        return picture;
    });
    EXPECT_TRUE(t->RawData().empty()) << "nothing held before the first draw";
    EXPECT_FALSE(t->IsReadable());
    TextureId id;
    {
        TextureUploader uploader(host);
        id = uploader.Prepare(*t);
        uploader.Prepare(*t);
        EXPECT_EQ(host.textures.at(id).bytes, picture);
        EXPECT_EQ(host.textures.at(id).uploads, 1);
        EXPECT_EQ(reloads, 1);
        EXPECT_TRUE(t->RawData().empty()) << "dropped once the host has them";
    }
    // The host copy went with its uploader: the next one reads the picture again.
    TextureUploader again(host);
    const TextureId fresh = again.Prepare(*t);
    EXPECT_EQ(host.textures.at(fresh).bytes, picture);
    EXPECT_EQ(reloads, 2);

    // A source that no longer gives the picture draws it see-through.
    TextureHandle gone = Texture2D::Create(1, 1, "gone");
    gone->KeepPixelsOnlyOnHost([] { return std::vector<uint8_t>{}; });
    EXPECT_EQ(host.textures.at(again.Prepare(*gone)).bytes, (std::vector<uint8_t>{0, 0, 0, 0}));

    // Written to, the texture keeps its bytes again: the picture plus the change.
    t->SetPixel(1, 0, {1, 1, 1, 1});
    t->Apply();
    again.Prepare(*t);
    EXPECT_EQ(reloads, 3);
    EXPECT_EQ(host.textures.at(fresh).bytes,
              (std::vector<uint8_t>{1, 2, 3, 4, 255, 255, 255, 255}));
    EXPECT_EQ(t->RawData().size(), 8u);
    t->Apply();
    again.Prepare(*t);
    EXPECT_EQ(reloads, 3) << "no longer read from its source";
}

TEST_F(TextureUploaderTest, AnEmptyTextureDrawsNothingAndCreatesNothing) {
    TextureUploader uploader(host);
    // One zero side is enough to make a texture empty, whatever the other is.
    TextureHandle t = Texture2D::Create(0, 5);
    EXPECT_EQ(uploader.Prepare(*t), 0u);
    EXPECT_TRUE(host.textures.empty());
}

}  // namespace
}  // namespace engine
