/*
 * Checks the CPU side of Texture2D and the Resampled function with no Host or uploader involved:
 * wrapped reads, byte rounding, refused sizes and counts, bilinear sampling and adopted pixels.
 * Many tests start from FourPixels, whose sixteen distinct bytes turn a mix-up of pixel, row or
 * channel into a visibly wrong value. Tests of logged refusals create a LogCapture before the
 * call, then compare the exact messages, so the wording of the logs is pinned here too. The
 * Resampled tests build their pictures with Row and compare whole byte buffers.
 */
#include "engine/render/Texture2D.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

// 2x2: bottom row (y = 0) holds pixels A, B; top row C, D.
TextureHandle FourPixels(WrapMode wrap) {
    TextureHandle t = Texture2D::Create(2, 2, "four");
    // 2 * 2 * 4 = 16 bytes in buffer order: 0 to 7 are the bottom row, 8 to 15 the top row. C at
    // (0, 1) therefore starts at byte (1 * 2 + 0) * 4 = 8.
    const uint8_t bytes[] = {10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120, 130, 140, 150, 160};
    t->LoadRawTextureData(bytes, sizeof bytes);
    t->SetWrap(wrap);
    return t;
}

// The bytes of FourPixels grouped four to a pixel; the two lists must change together.
constexpr Color32 A{10, 20, 30, 40}, B{50, 60, 70, 80}, C{90, 100, 110, 120}, D{130, 140, 150, 160};

TEST(Texture2D, PixelsOutsideTheImageFollowTheWrapMode) {
    struct Case {
        const char* name;
        WrapMode wrap;
        int x, y;
        Color32 expected;
    };
    // Clamp moves each coordinate to the nearest edge: (5, -3) becomes (1, 0), which is B. Repeat
    // takes a remainder that is never negative: 5 gives 1 and -3 gives 1, which is D. A plain %
    // would give -1 for -3 % 2 and point outside the image.
    const Case cases[] = {
        {"inside bottom left", WrapMode::Clamp, 0, 0, A},
        {"inside top right", WrapMode::Repeat, 1, 1, D},
        {"clamp left of the image", WrapMode::Clamp, -1, 0, A},
        {"clamp above and right", WrapMode::Clamp, 2, 1, D},
        {"clamp far away", WrapMode::Clamp, 5, -3, B},
        {"repeat left of the image", WrapMode::Repeat, -1, 0, B},
        {"repeat right of the image", WrapMode::Repeat, 2, 1, C},
        {"repeat far away", WrapMode::Repeat, 5, -3, D},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TextureHandle t = FourPixels(c.wrap);
        EXPECT_EQ(t->GetPixel32(c.x, c.y), c.expected);
    }
}

TEST(Texture2D, ChannelsReadAsByteOver255AndRowZeroIsTheFirstByteRow) {
    TextureHandle t = FourPixels(WrapMode::Clamp);
    // Pixel (1, 0) starts at byte 4, hence red 50. The channels are compared exactly, without a
    // tolerance, so each must be the float quotient itself.
    Color bottomRight = t->GetPixel(1, 0);
    EXPECT_EQ(bottomRight.r, 50 / 255.0f);
    EXPECT_EQ(bottomRight.g, 60 / 255.0f);
    EXPECT_EQ(bottomRight.b, 70 / 255.0f);
    EXPECT_EQ(bottomRight.a, 80 / 255.0f);
    std::vector<Color32> all = t->GetPixels32();
    EXPECT_EQ(all, (std::vector<Color32>{A, B, C, D}));
}

TEST(Texture2D, SetPixelRoundsHalfUpAndIgnoresOutsideCoordinates) {
    TextureHandle t = Texture2D::Create(2, 1);
    // The last channel is byte 2 written as a float; it has to come back as 2, so a byte survives
    // the trip through Color.
    t->SetPixel(0, 0, {0.5f, 1.5f, -1.0f, 2.0f / 255.0f});
    // Reads wrap but writes do not. The texture has the default Repeat mode, under which x = 2
    // would land on pixel 0 and x = -1 on pixel 1, so both pixels are checked below.
    t->SetPixel(2, 0, {1, 1, 1, 1});
    t->SetPixel(-1, 0, {1, 1, 1, 1});
    // 0.5 * 255 = 127.5 rounds to 128; out-of-range channels clamp.
    EXPECT_EQ(t->GetPixel32(0, 0), (Color32{128, 255, 0, 2}));
    EXPECT_EQ(t->GetPixel32(1, 0), (Color32{0, 0, 0, 0}));
}

TEST(Texture2D, SizesPastTheRenderersLimitAreRefusedNotAllocated) {
    LogCapture log;
    // The constructor cannot return a failure, so a refused size shows as a 0x0 texture without
    // bytes. One side past the limit is enough.
    Texture2D huge(kMaxTextureSide + 1, 16, "huge");
    EXPECT_EQ(huge.Width(), 0);
    EXPECT_EQ(huge.Height(), 0);
    EXPECT_TRUE(huge.RawData().empty());
    // The limit itself is still allowed: 8192 * 1 * 4 = 32768 bytes.
    Texture2D fits(kMaxTextureSide, 1, "fits");
    EXPECT_EQ(fits.RawData().size(), size_t(kMaxTextureSide) * 4);
    // Here only the height is too large, and the texture already has a size, which must survive
    // the refusal.
    fits.Reinitialize(4, kMaxTextureSide + 1);
    EXPECT_EQ(fits.Width(), kMaxTextureSide) << "unchanged";
    EXPECT_EQ(log.Messages(LogLevel::Warning),
              (std::vector<std::string>{
                  "Texture 'huge': 8193x16 is larger than the renderer's limit of 8192 pixels a "
                  "side; it is left empty",
                  "Texture 'fits': 4x8193 is larger than the renderer's limit of 8192 pixels a "
                  "side; it is left empty"}));
}

TEST(Texture2D, RawDataOfTheWrongSizeIsRefusedAndChangesNothing) {
    LogCapture log;
    TextureHandle t = FourPixels(WrapMode::Clamp);
    // A real copy is needed: RawData is a view of the texture's own memory, so comparing two views
    // would pass even if the bytes had changed.
    std::vector<uint8_t> before(t->RawData().begin(), t->RawData().end());
    // One byte too few and one too many for the 16 needed. The filler 255 occurs nowhere in the
    // picture, so even a partial write would show.
    std::vector<uint8_t> shortData(15, 255), longData(17, 255);
    t->LoadRawTextureData(shortData);
    t->LoadRawTextureData(longData);
    EXPECT_EQ(std::vector<uint8_t>(t->RawData().begin(), t->RawData().end()), before);
    EXPECT_EQ(
        log.Messages(LogLevel::Error),
        (std::vector<std::string>{"LoadRawTextureData: texture 'four' needs 16 bytes, got 15",
                                  "LoadRawTextureData: texture 'four' needs 16 bytes, got 17"}));
}

TEST(Texture2D, SetPixels32OfTheWrongCountIsRefused) {
    LogCapture log;
    TextureHandle t = FourPixels(WrapMode::Clamp);
    std::vector<Color32> three(3, Color32{1, 2, 3, 4});
    t->SetPixels32(three);
    // Pixel (0, 0) is the first one a partial copy would overwrite.
    EXPECT_EQ(t->GetPixel32(0, 0), A);
    EXPECT_EQ(log.Messages(LogLevel::Error),
              (std::vector<std::string>{"SetPixels32: texture 'four' needs 4 colours, got 3"}));
}

TEST(Texture2D, AnUnreadableTextureRefusesReadsWithAnError) {
    LogCapture log;
    TextureHandle t = FourPixels(WrapMode::Clamp);
    // SetReadable only sets a flag; the bytes stay where they are. Each of the three reads below
    // logs its own error, so the same message is expected three times, not once per texture.
    t->SetReadable(false);
    EXPECT_EQ(t->GetPixel32(0, 0), (Color32{0, 0, 0, 0}));
    EXPECT_TRUE(t->GetPixels32().empty());
    EXPECT_TRUE(t->ReadableData().empty());
    EXPECT_EQ(log.Messages(LogLevel::Error),
              (std::vector<std::string>{"Texture 'four' is not readable",
                                        "Texture 'four' is not readable",
                                        "Texture 'four' is not readable"}));
}

TEST(Texture2D, ReadableDataIsTheTexturesOwnBytesWithoutACopy) {
    LogCapture log;
    TextureHandle t = FourPixels(WrapMode::Clamp);
    const std::span<const uint8_t> bytes = t->ReadableData();
    // Equal addresses show that no copy was made. Such a view is good only while the texture keeps
    // this buffer.
    EXPECT_EQ(bytes.data(), t->RawData().data());
    ASSERT_EQ(bytes.size(), 16u);
    EXPECT_EQ(bytes[4], 50);
    EXPECT_TRUE(log.Messages(LogLevel::Error).empty());
}

TEST(Texture2D, BilinearSamplesBetweenPixelCentres) {
    // One row: black, then red.
    struct Case {
        const char* name;
        WrapMode wrap;
        float u;
        float expectedRed;
    };
    // With two pixels the sample position is u * 2 - 0.5. For u = 0.375 that is 0.25, a quarter of
    // the way to red. For u = 0 it is -0.5, half way between pixels -1 and 0: Clamp reads black
    // for both, while Repeat reads the red pixel for -1 and gives 0.5.
    const Case cases[] = {
        {"centre of the left pixel", WrapMode::Clamp, 0.25f, 0.0f},
        {"centre of the right pixel", WrapMode::Clamp, 0.75f, 1.0f},
        {"half way", WrapMode::Clamp, 0.5f, 0.5f},
        {"a quarter of the way", WrapMode::Clamp, 0.375f, 0.25f},
        {"left edge clamps to the left pixel", WrapMode::Clamp, 0.0f, 0.0f},
        {"left edge repeats half of the right pixel", WrapMode::Repeat, 0.0f, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TextureHandle t = Texture2D::Create(2, 1);
        t->SetWrap(c.wrap);
        // Both pixels are opaque, so alpha must stay 1 at every u; anything else means the weights
        // do not add up to 1.
        const uint8_t bytes[] = {0, 0, 0, 255, 255, 0, 0, 255};
        t->LoadRawTextureData(bytes, sizeof bytes);
        // In a texture one row high, v = 0.5 is the centre of that row, so only u blends.
        Color s = t->GetPixelBilinear(c.u, 0.5f);
        EXPECT_FLOAT_EQ(s.r, c.expectedRed);
        EXPECT_FLOAT_EQ(s.a, 1.0f);
    }
}

TEST(Texture2D, ReinitializeResizesToTransparentAndRefusesNegativeSizes) {
    LogCapture log;
    TextureHandle t = FourPixels(WrapMode::Clamp);
    t->Reinitialize(3, 1);
    EXPECT_EQ(t->Width(), 3);
    EXPECT_EQ(t->Height(), 1);
    EXPECT_EQ(t->RawData().size(), 12u);
    // The buffer shrinks from 16 to 12 bytes, so a plain resize would keep old contents: this
    // pixel, bytes 8 to 11, would still hold C.
    EXPECT_EQ(t->GetPixel32(2, 0), (Color32{0, 0, 0, 0}));
    t->Reinitialize(-1, 4);
    EXPECT_EQ(t->Width(), 3);
    EXPECT_EQ(log.Messages(LogLevel::Error),
              (std::vector<std::string>{"Texture 'four': invalid size -1x4"}));
}

// A picture decoded elsewhere becomes the texture's own, at its size, with
// no copy; bytes that do not fit the size change nothing.
TEST(Texture2D, AdoptTakesPixelsOfANewSizeAndRefusesAWrongCount) {
    LogCapture log;
    TextureHandle t = Texture2D::Create(0, 0, "decoded");
    std::vector<uint8_t> pixels = {1, 2, 3, 4, 5, 6, 7, 8};
    // Remembered before the move, since pixels gives up its buffer then. Moving a vector hands
    // over the same memory, which the address check below relies on.
    const uint8_t* data = pixels.data();
    t->Adopt(2, 1, std::move(pixels));
    EXPECT_EQ(t->Width(), 2);
    EXPECT_EQ(t->GetPixel32(1, 0), (Color32{5, 6, 7, 8}));
    EXPECT_EQ(t->RawData().data(), data) << "taken, not copied";
    EXPECT_TRUE(t->NeedsUpload());
    // A valid size with the wrong byte count: 1 * 1 * 4 = 4 bytes are needed.
    t->Adopt(1, 1, std::vector<uint8_t>(5, 9));
    // The empty vector does not fit this size either, yet only the warning is expected, so the
    // size has to be checked before the byte count.
    t->Adopt(kMaxTextureSide + 1, 1, {});
    EXPECT_EQ(t->Width(), 2);
    EXPECT_EQ(t->GetPixel32(0, 0), (Color32{1, 2, 3, 4}));
    EXPECT_EQ(log.Messages(LogLevel::Error),
              (std::vector<std::string>{"Adopt: texture 'decoded' of 1x1 needs 4 bytes, got 5"}));
    EXPECT_EQ(log.Messages(LogLevel::Warning).size(), 1u);
}

// One opaque pixel for each value, with green and blue at 0. For pictures of several rows the
// values run row by row from the bottom.
std::vector<uint8_t> Row(std::initializer_list<uint8_t> reds) {
    std::vector<uint8_t> bytes;
    for (uint8_t r : reds) bytes.insert(bytes.end(), {r, 0, 0, 255});
    return bytes;
}

TEST(Resampled, ScalesBilinearlyWithEdgesClampedAndHalvesRoundedUp) {
    struct Case {
        const char* name;
        int sw, sh;
        std::vector<uint8_t> source;
        int tw, th;
        std::vector<uint8_t> expected;
    };
    // Target pixel x samples the source at (x + 0.5) * sw / tw - 0.5. From 2 to 4 wide, x = 1
    // gives 0.25 and 0.25 * 255 = 63.75, rounded to 64; x = 2 gives 191.25, rounded to 191. From 4
    // to 2 wide, x = 1 gives 2.5 and (200 + 255) / 2 = 227.5, rounded up to 228.
    const Case cases[] = {
        // Target centres at source x = -0.25, 0.25, 0.75, 1.25.
        {"2 to 4 wide", 2, 1, Row({0, 255}), 4, 1, Row({0, 64, 191, 255})},
        // Target centres at source x = 0.5 and 2.5.
        {"4 to 2 wide", 4, 1, Row({0, 100, 200, 255}), 2, 1, Row({50, 228})},
        {"same size copies", 3, 1, Row({7, 8, 9}), 3, 1, Row({7, 8, 9})},
        {"one pixel fills all", 1, 1, Row({42}), 2, 2, Row({42, 42, 42, 42})},
        // The average of 0, 0, 0, 2 is 0.5, which rounds up to 1.
        {"2x2 to 1x1 averages", 2, 2, Row({0, 0, 0, 2}), 1, 1, Row({1})},
        // Rows scale like columns: centres at source y = -0.25 .. 1.25.
        {"2 to 4 high", 1, 2, Row({0, 255}), 1, 4, Row({0, 64, 191, 255})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TextureHandle source = Texture2D::Create(c.sw, c.sh, "brush");
        source->LoadRawTextureData(c.source);
        TextureHandle target = Resampled(*source, c.tw, c.th);
        EXPECT_EQ(target->Width(), c.tw);
        EXPECT_EQ(target->Height(), c.th);
        EXPECT_EQ(std::vector<uint8_t>(target->RawData().begin(), target->RawData().end()),
                  c.expected);
        EXPECT_EQ(std::vector<uint8_t>(source->RawData().begin(), source->RawData().end()),
                  c.source);
        EXPECT_EQ(target->Name(), "brush");
    }
}

TEST(Resampled, IgnoresTheWrapModeAtTheEdges) {
    TextureHandle source = Texture2D::Create(2, 1);
    source->LoadRawTextureData(Row({0, 255}));
    // If Repeat were followed, the first target pixel, at source x = -0.25, would take a quarter
    // of the right pixel and read 64 instead of 0, and the last would read 191 instead of 255.
    source->SetWrap(WrapMode::Repeat);
    TextureHandle target = Resampled(*source, 4, 1);
    EXPECT_EQ(std::vector<uint8_t>(target->RawData().begin(), target->RawData().end()),
              Row({0, 64, 191, 255}));
}

}  // namespace
}  // namespace engine
