/*
 * Checks picture and page loading against real files in a temporary folder. A tiny two-colour PNG
 * is written, loaded back and compared pixel by pixel, which shows that rows arrive bottom first.
 * The draw-only load is followed through TextureUploader to a fake host, and log captures check
 * which failures warn.
 */
#include "artwork/PageCatalog.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Log.h"
#include "engine/io/Png.h"
#include "engine/render/FakeHost_test.h"
#include "engine/render/TextureUploader.h"
#include "testsupport/TempDir.h"

using artwork::LoadColoringPages;
using artwork::LoadDrawOnlyPngTexture;
using artwork::LoadPngTexture;

namespace {

namespace fs = std::filesystem;

// A 1 x 2 picture: red on top, blue below.
void WriteRedOverBlue(const fs::path& file) {
    // Two RGBA pixels with the top row first, matching the order given to the encoder. Loading
    // turns them round, so the tests expect blue in row 0 and red in row 1; the two differ so that
    // a flipped picture is noticed.
    const std::vector<uint8_t> topFirst{255, 0, 0, 255, 0, 0, 255, 255};
    auto png =
        engine::EncodePng(topFirst, 1, 2, engine::RowOrder::TopFirst, engine::PngSpeed::Small);
    fs::create_directories(file.parent_path());
    // The stream is a temporary, so the file is flushed and closed at the end of this statement
    // and can be read straight away.
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(png->data()), std::streamsize(png->size()));
}

TEST(PageCatalog, PicturesLoadUprightInCanvasOrderAndBadFilesWarn) {
    testsupport::TempDir dir;
    WriteRedOverBlue(dir / "pic.png");
    engine::TextureHandle texture = LoadPngTexture(dir / "pic.png", "pic");
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->Name(), "pic");
    EXPECT_EQ(texture->GetPixel32(0, 0), (engine::Color32{0, 0, 255, 255}));  // row 0: bottom
    EXPECT_EQ(texture->GetPixel32(0, 1), (engine::Color32{255, 0, 0, 255}));

    std::ofstream(dir / "not.png") << "not a picture";
    // Starts after the good load, so the exact list below holds just the two failures, in call
    // order: one file that cannot be read and one that can but does not decode.
    engine::LogCapture log;
    EXPECT_EQ(LoadPngTexture(dir / "missing.png", "x"), nullptr);
    EXPECT_EQ(LoadPngTexture(dir / "not.png", "x"), nullptr);
    EXPECT_EQ(
        log.Messages(engine::LogLevel::Warning),
        (std::vector<std::string>{"Could not read the picture " + (dir / "missing.png").string(),
                                  "Could not decode the picture " + (dir / "not.png").string()}));
}

// A draw-only picture has its size at once, its pixels only when drawn: the
// same bytes the readable load gives, from the file read again.
TEST(PageCatalog, DrawOnlyPicturesReachTheRendererAsTheReadableLoadHasThem) {
    testsupport::TempDir dir;
    WriteRedOverBlue(dir / "pic.png");
    engine::TextureHandle texture = LoadDrawOnlyPngTexture(dir / "pic.png", "pic");
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->Name(), "pic");
    EXPECT_EQ(texture->Width(), 1);
    EXPECT_EQ(texture->Height(), 2);
    // Nothing is held on the texture's side yet; the size came from the PNG header alone.
    EXPECT_TRUE(texture->RawData().empty());
    engine::FakeHost host;
    engine::TextureUploader uploader(host);
    // Preparing the texture is what asks for its pixels, so the file has to exist until here.
    const engine::TextureId id = uploader.Prepare(*texture);
    EXPECT_EQ(host.textures.at(id).bytes,
              (std::vector<uint8_t>{0, 0, 255, 255, 255, 0, 0, 255}));  // row 0: bottom

    std::ofstream(dir / "not.png") << "not a picture";
    engine::LogCapture log;
    EXPECT_EQ(LoadDrawOnlyPngTexture(dir / "missing.png", "x"), nullptr);
    EXPECT_EQ(LoadDrawOnlyPngTexture(dir / "not.png", "x"), nullptr);
    EXPECT_EQ(
        log.Messages(engine::LogLevel::Warning),
        (std::vector<std::string>{"Could not read the picture " + (dir / "missing.png").string(),
                                  "Could not decode the picture " + (dir / "not.png").string()}));
}

TEST(PageCatalog, PagesFollowTheListWithThumbnailsNowAndOutlinesOnUse) {
    testsupport::TempDir dir;
    fs::create_directories(dir / "pages");
    // Covers a Windows line end, a blank line and a trailing space. Three names must remain, in
    // the list's order and not sorted.
    std::ofstream(dir / "pages" / "pages.txt") << "page_b\r\n\npage_a \npage_c\n";
    // page_c is left without files on purpose, to show that a page with missing pictures stays in
    // the list.
    for (const char* name : {"page_a", "page_b"}) {
        WriteRedOverBlue(dir / "thumbs" / (std::string(name) + ".png"));
        WriteRedOverBlue(dir / "pages" / (std::string(name) + ".png"));
    }
    engine::LogCapture log;
    std::vector<ColoringPage> pages = LoadColoringPages(dir.path());
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_EQ(pages[0].name, "page_b");
    EXPECT_EQ(pages[1].name, "page_a");
    EXPECT_EQ(pages[2].name, "page_c");
    ASSERT_TRUE(pages[0].thumbnail);
    EXPECT_EQ(pages[0].thumbnail->Name(), "page_b");
    // Loading the list only stores the function that opens the outline, not the outline itself.
    EXPECT_FALSE(pages[0].outline);
    engine::TextureHandle outline = pages[1].loadOutline();
    ASSERT_TRUE(outline);
    EXPECT_EQ(outline->Name(), "page_a");
    // page_c has no pictures: no thumbnail, and its outline fails when opened.
    EXPECT_FALSE(pages[2].thumbnail);
    EXPECT_EQ(pages[2].loadOutline(), nullptr);
    // Both come from page_c: one for its thumbnail while the list loaded, one for its outline when
    // opened just above.
    EXPECT_EQ(log.Messages(engine::LogLevel::Warning).size(), 2u);

    // Comes after the count because a missing list logs a warning of its own.
    EXPECT_TRUE(LoadColoringPages(dir / "nowhere").empty());
}

}  // namespace
