#include "ads/PromotionPictures.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <thread>

#include "ads/OutsideLimits.h"
#include "engine/core/Log.h"
#include "engine/io/Background.h"
#include "engine/io/Base64.h"
#include "engine/io/Png.h"
#include "engine/io/Prefs.h"
#include "engine/io/SettingsStore.h"
#include "engine/render/FakeHost_test.h"
#include "engine/render/TextureUploader.h"

namespace {

using engine::LogCapture;
using engine::LogLevel;

constexpr StoredImage kBanner{"Banner Cross Promote", kPromotionBannerLimits};

// A picture of w x h whose pixels say where they are, as the store keeps it.
std::vector<uint8_t> Pixels(int w, int h, uint8_t seed) {
    std::vector<uint8_t> pixels(size_t(w) * size_t(h) * 4);
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = uint8_t(i * 7 + seed);
    return pixels;
}
std::string StoredText(int w, int h, uint8_t seed) {
    const auto png = engine::EncodePng(Pixels(w, h, seed), w, h, engine::RowOrder::BottomFirst,
                                       engine::PngSpeed::Fast);
    return engine::EncodeBase64(*png);
}

// Threads that start only when let go, counted.
class HeldThreads {
public:
    HeldThreads()
        : scope_([this](std::function<void()> work) {
              ++starts;
              return std::thread([this, work = std::move(work)] {
                  std::unique_lock lock(mutex_);
                  open_.wait(lock, [this] { return released_; });
                  lock.unlock();
                  work();
              });
          }) {}
    ~HeldThreads() { Release(); }
    void Release() {
        {
            std::lock_guard lock(mutex_);
            released_ = true;
        }
        open_.notify_all();
        engine::WaitForBackgroundWork(std::chrono::steady_clock::now() + std::chrono::seconds(10));
    }
    int starts = 0;

private:
    std::mutex mutex_;
    std::condition_variable open_;
    bool released_ = false;
    engine::ScopedThreadStarter scope_;
};

class PromotionPicturesTest : public ::testing::Test {
protected:
    PromotionPicturesTest() { engine::Prefs::SetCurrent(store.get()); }
    ~PromotionPicturesTest() override {
        PromotionPictures::Forget(kBanner.key);
        engine::Prefs::SetCurrent(nullptr);
    }
    std::unique_ptr<engine::SettingsStore> store = engine::SettingsStore::OpenInMemory();
};

// A 2048 x 1024 banner: asked for, it decodes on a thread of its own while
// frames go on, arrives at the next poll with its exact pixels, goes to the
// renderer and is kept there alone; every caller shares that one texture,
// decoded once.
TEST_F(PromotionPicturesTest, ABannerDecodesOnceOffTheMainThreadAndIsKeptOnce) {
    kBanner.SetText(StoredText(2048, 1024, 3));
    HeldThreads threads;
    const engine::TextureHandle banner = PromotionPictures::Get(kBanner);
    ASSERT_TRUE(banner);
    EXPECT_EQ(PromotionPictures::Get(kBanner), banner) << "one texture for every caller";
    EXPECT_FALSE(PromotionPictures::Decoding(banner)) << "not decoded until asked for";
    EXPECT_EQ(banner->Width(), 0);

    PromotionPictures::Decode(banner);
    PromotionPictures::Decode(PromotionPictures::Get(kBanner));
    EXPECT_EQ(threads.starts, 1) << "one decode";
    for (int frame = 0; frame < 3; ++frame) PromotionPictures::Poll();
    EXPECT_TRUE(PromotionPictures::Decoding(banner)) << "the frames did not wait for it";
    EXPECT_FALSE(PromotionPictures::Ready(banner));

    threads.Release();
    PromotionPictures::Poll();
    ASSERT_TRUE(PromotionPictures::Ready(banner));
    EXPECT_FALSE(PromotionPictures::Decoding(banner));
    EXPECT_EQ(banner->Width(), 2048);
    EXPECT_EQ(banner->Height(), 1024);
    const std::vector<uint8_t> expected = Pixels(2048, 1024, 3);
    EXPECT_TRUE(banner->CopyOfPixels() == expected);

    engine::FakeHost host;
    engine::TextureUploader uploader(host);
    const engine::TextureId id = uploader.Prepare(*banner);
    EXPECT_TRUE(host.textures.at(id).bytes == expected);
    EXPECT_TRUE(banner->RawData().empty()) << "on the renderer's side alone";
    const int started = threads.starts;  // the decode's own helpers too
    PromotionPictures::Decode(PromotionPictures::Get(kBanner));
    PromotionPictures::Poll();
    EXPECT_EQ(threads.starts, started) << "decoded once";
    EXPECT_TRUE(banner->RawData().empty());
}

// A new picture stored under the key is the one the next caller gets; one
// that is not a picture within its limits (too large a banner, no PNG)
// stays empty with a warning, and nothing stored gives no picture.
TEST_F(PromotionPicturesTest, ANewPictureReplacesTheOldAndABadOneStaysEmpty) {
    kBanner.SetText(StoredText(8, 4, 1));
    const engine::TextureHandle first = PromotionPictures::Get(kBanner);
    PromotionPictures::Decode(first);
    engine::WaitForBackgroundWork(std::chrono::steady_clock::now() + std::chrono::seconds(10));
    PromotionPictures::Poll();
    ASSERT_EQ(first->Width(), 8);

    struct Case {
        const char* name;
        std::string text;
    };
    const Case cases[] = {
        {"wider than a banner may be", StoredText(2049, 4, 2)},
        {"no PNG", engine::EncodeBase64(std::vector<uint8_t>(64, 7))},
        {"no Base64", "%%%"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        kBanner.SetText(c.text);
        const engine::TextureHandle bad = PromotionPictures::Get(kBanner);
        ASSERT_TRUE(bad);
        EXPECT_NE(bad, first);
        LogCapture log;
        PromotionPictures::Decode(bad);
        engine::WaitForBackgroundWork(std::chrono::steady_clock::now() + std::chrono::seconds(10));
        PromotionPictures::Poll();
        EXPECT_FALSE(PromotionPictures::Decoding(bad));
        EXPECT_FALSE(PromotionPictures::Ready(bad));
        EXPECT_EQ(log.Messages(LogLevel::Warning),
                  std::vector<std::string>{"The stored image \"Banner Cross Promote\" is not a "
                                           "picture within its limits"});
    }
    EXPECT_EQ(first->Width(), 8) << "what was shown stays";
    kBanner.Delete();
    EXPECT_EQ(PromotionPictures::Get(kBanner), nullptr);
}

}  // namespace
