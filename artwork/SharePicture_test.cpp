/*
 * Runs the share button against a real cache folder and a fake share sheet, and checks the PNG on
 * disk as well as the request. The file is written on another thread, so the tests keep running
 * frames until the result shows up. Covered are a first share, a second one over the same file,
 * and a write that cannot succeed.
 */
#include "artwork/SharePicture.h"

#include <chrono>
#include <fstream>
#include <iterator>
#include <thread>

#include "artwork/ExportTestScene_test.h"
#include "engine/core/Log.h"
#include "engine/io/Png.h"

namespace {

// Reads raw bytes with no whitespace skipped; a file that cannot be opened gives an empty vector.
std::vector<uint8_t> ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class SharePictureTest : public artwork_testing::ExportScene {
protected:
    SharePictureTest() {
        picture = &engine::Engine::CreateObject("Share Button").AddComponent<SharePicture>();
        Frame();
    }
    // Frames until the share sheet has `count` requests (the file is written
    // on a thread of its own), or a generous limit.
    void FramesUntilShared(size_t count) {
        // Gives up after 2000 frames, at least two seconds of sleep, without failing, so callers
        // check the count themselves.
        for (int i = 0; i < 2000 && share.requests.size() < count; ++i) {
            Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    SharePicture* picture = nullptr;
};

TEST_F(SharePictureTest, WritesTheScreenAndHandsItToTheShareSheet) {
    picture->sendShare();
    EXPECT_TRUE(share.requests.empty());
    Frame();
    FramesUntilShared(1);
    ASSERT_EQ(share.requests.size(), 1u);
    const artwork::ShareRequest& request = share.requests[0];
    const auto file = dir / "cache" / "sharedImage.png";
    EXPECT_EQ(request.file, file);
    EXPECT_EQ(request.subject, "This is my score");
    EXPECT_EQ(request.url,
              "https://play.google.com/store/apps/details?id=com.plenkogames.tintwellpaint");
    EXPECT_EQ(
        request.text,
        "Look at my art work!. I made it with the App 'Tintwell Paint' Get It on Google Play:");
    const std::vector<uint8_t> png = ReadFile(file);
    // Guards the index below. In a PNG, 8 signature bytes, 8 of chunk length and type, 8 of width
    // and height and 1 of bit depth put the colour type at offset 25.
    ASSERT_GT(png.size(), 26u);
    EXPECT_EQ(png[25], 2);  // RGB, no alpha
    auto decoded = engine::DecodePng(png, engine::RowOrder::TopFirst);
    ASSERT_TRUE(decoded.ok());
    EXPECT_EQ(decoded->pixels, OpaqueScreen());
    EXPECT_TRUE(messages.empty());
}

TEST_F(SharePictureTest, EachShareReplacesTheFileWithNothingElseLeft) {
    picture->sendShare();
    FramesUntilShared(1);
    // The bytes run from 255 down to 0 and start over: at 256 the unsigned subtraction wraps and
    // the cast gives 255 again.
    for (size_t i = 0; i < host.screen.size(); ++i) host.screen[i] = uint8_t(255 - i);
    picture->sendShare();
    FramesUntilShared(2);
    ASSERT_EQ(share.requests.size(), 2u);
    auto decoded =
        engine::DecodePng(ReadFile(dir / "cache" / "sharedImage.png"), engine::RowOrder::TopFirst);
    ASSERT_TRUE(decoded.ok());
    EXPECT_EQ(decoded->pixels, OpaqueScreen());
    size_t files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir / "cache"))
        ++files;
    // A temporary file left beside the picture would make this 2.
    EXPECT_EQ(files, 1u);
}

TEST_F(SharePictureTest, NothingIsSharedWhenTheFileCannotBeWrittenAndTheChildIsTold) {
    // With a plain file at that path, nothing can be created beneath it.
    std::ofstream(dir / "cache") << "a file where the folder should be";
    engine::LogCapture log;
    engine::Log::SetQuiet(true);
    picture->sendShare();
    // Until the write has failed, and a frame after it.
    for (int i = 0; i < 2000 && log.Messages(engine::LogLevel::Error).empty(); ++i) {
        Frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // The writer logs before its future is ready, so the routine needs further frames to see the
    // failure and show its message.
    Frame();
    Frame();
    engine::Log::SetQuiet(false);
    EXPECT_EQ(log.Messages(engine::LogLevel::Error).size(), 1u);
    EXPECT_TRUE(share.requests.empty());
    EXPECT_EQ(messages, (std::vector<std::string>{"SHARE FAILED"}));
}

}  // namespace
