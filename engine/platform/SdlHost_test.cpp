/*
 * Drives the desktop host in two ways: it draws into a headless window and compares the pixels
 * read back, and it pushes raw SDL events and compares what polling hands out. The fixture opens a
 * fresh host for each test and empties its event queue first, so later event counts are exact.
 * Parameterised tests run once with drawing done at once and once with it deferred, where the read
 * itself makes the host draw, so one set of expectations binds both paths. Tests that need another
 * size, two hosts to compare or a failing start create their own.
 */
#include "engine/platform/SdlHost.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "testsupport/ScopedEnv.h"

namespace engine::platform {
namespace {

// Expected values below lean on this size: 4 x 3 texels stretched over it give squares of 16
// pixels, and a finger at (0.5, 0.25) lands on the whole pixel (32, 12).
constexpr int kWidth = 64;
constexpr int kHeight = 48;
// Three different channel values, none of them 0 or 255, so swapped channels show up and no drawn
// colour can be mistaken for the background.
constexpr RgbaColor kClear{10, 20, 30, 255};
constexpr RgbaColor kRed{255, 0, 0, 255};
constexpr RgbaColor kGreen{0, 255, 0, 255};
constexpr RgbaColor kBlue{0, 0, 255, 255};
constexpr RgbaColor kWhite{255, 255, 255, 255};
constexpr RgbaColor kYellow{255, 255, 0, 255};
// Pixel() returns this when a read fails. Its alpha of 0 differs from that of the colours above,
// so the caller's comparison fails too.
constexpr RgbaColor kNothing{0, 0, 0, 0};

class SdlHostTest : public ::testing::Test {
protected:
    // A fatal failure here makes googletest skip the test body, so tests can use host without
    // checking it.
    void SetUp() override {
        HostOptions options;
        options.width = kWidth;
        options.height = kHeight;
        options.headless = true;
        // This virtual call reaches the derived override because SetUp runs on a finished object;
        // in the constructor it would get the base version.
        options.deferDrawing = DeferDrawing();
        std::string error;
        host = SdlHost::Create(options, error);
        ASSERT_NE(host, nullptr) << error;
        std::vector<InputEvent> startup;
        // Event tests expect exact counts, which these start-up events would upset.
        host->PollEvents(startup);  // window shown, exposed...
    }

    // A rectangle as two triangles, texture coordinates over the whole texture.
    void DrawRect(TextureId texture, float x0, float y0, float x1, float y1,
                  RgbaColor color = kWhite) {
        // Corners run clockwise from the top left. v is 0 at the top, so the first uploaded row is
        // drawn uppermost.
        const Vertex2D v[4] = {{x0, y0, 0, 0, color},
                               {x1, y0, 1, 0, color},
                               {x1, y1, 1, 1, color},
                               {x0, y1, 0, 1, color}};
        // Both triangles share the diagonal from corner 0 to corner 2, so together they cover the
        // rectangle without a gap.
        const int indices[6] = {0, 1, 2, 0, 2, 3};
        host->DrawTriangles(texture, v, 4, indices, 6);
    }

    // With a single texel, any texture coordinate gives the same colour, so tests need not care
    // about sampling. The byte array dies on return, so the host must be done with it when
    // UploadTexture returns.
    TextureId SolidTexture(RgbaColor color) {
        const TextureId id = host->CreateTexture(1, 1, TextureFilter::Nearest);
        const uint8_t rgba[4] = {color.r, color.g, color.b, color.a};
        host->UploadTexture(id, rgba);
        return id;
    }

    // On the deferred path this read is what gets the recorded calls drawn, so calling it in
    // mid-frame also splits the recording there. It uses EXPECT because googletest's ASSERT macros
    // only work in functions returning void.
    RgbaColor Pixel(int x, int y) {
        std::vector<uint8_t> rgba;
        EXPECT_TRUE(host->ReadPixels({x, y, 1, 1}, rgba));
        if (rgba.size() != 4) return kNothing;
        return {rgba[0], rgba[1], rgba[2], rgba[3]};
    }

    std::vector<InputEvent> Poll() {
        std::vector<InputEvent> events;
        host->PollEvents(events);
        return events;
    }

    virtual bool DeferDrawing() const { return false; }

    std::unique_ptr<SdlHost> host;
};

// Drawing cases hold on both paths: drawn at once, and kept back until read.
class SdlHostDrawing : public SdlHostTest, public ::testing::WithParamInterface<bool> {
protected:
    bool DeferDrawing() const override { return GetParam(); }
};

// Bool() supplies false and then true, so each TEST_P of this fixture runs twice, with the suffix
// AtOnce or Deferred in its name.
INSTANTIATE_TEST_SUITE_P(BothPaths, SdlHostDrawing, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "Deferred" : "AtOnce";
                         });

TEST_F(SdlHostTest, RunsHeadlessAtTheRequestedSize) {
    const std::string driver = host->VideoDriver();
    // Which of the two it is depends on the SDL build, since the host falls back to dummy where
    // offscreen is missing.
    EXPECT_TRUE(driver == "offscreen" || driver == "dummy") << driver;
    EXPECT_EQ(host->WindowSize(), (Size{kWidth, kHeight}));
}

TEST_P(SdlHostDrawing, DrawsATextureWithNearestFilterTexelForTexel) {
    // 2x2 texture, rows from the top: red green / blue white.
    const TextureId id = host->CreateTexture(2, 2, TextureFilter::Nearest);
    // Id 0 means untextured, so a failed creation would draw plain vertex colour and mislead the
    // checks below.
    ASSERT_NE(id, 0u);
    const uint8_t rgba[16] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
    host->UploadTexture(id, rgba);

    host->BeginFrame(kClear);
    DrawRect(id, 8, 8, 24, 24);  // each texel covers 8x8 window pixels
    struct Case {
        const char* name;
        int x, y;
        RgbaColor expected;
    };
    // Sampling happens at pixel centres: x = 12 gives (12.5 - 8) / 16 = 0.28, the left texel, and
    // x = 20 gives 0.78, the right one. The right and bottom edges are exclusive, so 23 is inside
    // and 24 is not.
    const Case cases[] = {
        {"top left texel", 12, 12, kRed},
        {"top right texel", 20, 12, kGreen},
        {"bottom left texel", 12, 20, kBlue},
        {"bottom right texel", 20, 20, kWhite},
        {"first pixel inside", 8, 8, kRed},
        {"last pixel inside", 23, 23, kWhite},
        {"left of the quad", 7, 12, kClear},
        {"below the quad", 12, 24, kClear},
        {"window corner", kWidth - 1, kHeight - 1, kClear},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Pixel(c.x, c.y), c.expected);
    }
    host->EndFrame();
}

// Big textures go another way (SDL's software triangles overflow on them):
// the same texels land on the same pixels, flips and tints included.
class SdlHostBigTexture : public ::testing::TestWithParam<bool> {};

TEST_P(SdlHostBigTexture, FullWindowTextureIsDrawnTexelForTexel) {
    constexpr int kW = 1280, kH = 800;
    HostOptions options;
    options.width = kW;
    options.height = kH;
    options.headless = true;
    options.deferDrawing = GetParam();
    std::string error;
    auto host = SdlHost::Create(options, error);
    ASSERT_NE(host, nullptr) << error;
    std::vector<InputEvent> startup;
    host->PollEvents(startup);
    // Texel (x, y) from the top: (x & 255, y & 255, 99).
    std::vector<uint8_t> rgba(size_t(kW) * kH * 4);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            // The cast to size_t comes before the multiplication, so the offset is not computed in
            // int.
            uint8_t* p = &rgba[(size_t(y) * kW + x) * 4];
            // The pattern repeats every 256 texels: (300, 700) holds (44, 188, 99) and the last
            // texel, (1279, 799), holds (255, 31, 99).
            p[0] = uint8_t(x & 255);
            p[1] = uint8_t(y & 255);
            p[2] = 99;
            p[3] = 255;
        }
    const TextureId id = host->CreateTexture(kW, kH, TextureFilter::Nearest);
    host->UploadTexture(id, rgba.data());
    auto pixel = [&](int x, int y) {
        std::vector<uint8_t> out;
        EXPECT_TRUE(host->ReadPixels({x, y, 1, 1}, out));
        return out;
    };
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    const RgbaColor white{255, 255, 255, 255};
    // The quad is exactly as large as the texture, so each window pixel shows the texel with the
    // same coordinates.
    const Vertex2D upright[4] = {{0, 0, 0, 0, white},
                                 {float(kW), 0, 1, 0, white},
                                 {float(kW), float(kH), 1, 1, white},
                                 {0, float(kH), 0, 1, white}};
    host->BeginFrame({0, 0, 0, 255});
    host->DrawTriangles(id, upright, 4, indices, 6);
    EXPECT_EQ(pixel(0, 0), (std::vector<uint8_t>{0, 0, 99, 255}));
    EXPECT_EQ(pixel(300, 700), (std::vector<uint8_t>{300 & 255, 700 & 255, 99, 255}));
    EXPECT_EQ(pixel(kW - 1, kH - 1),
              (std::vector<uint8_t>{(kW - 1) & 255, (kH - 1) & 255, 99, 255}));
    host->EndFrame();

    // Upside down (v runs against y) and tinted half red.
    const RgbaColor tint{255, 0, 0, 255};
    // The top window row now takes texel row 799. At x = 300 that texel is (44, 31, 99), and the
    // red tint multiplies green and blue by zero, leaving (44, 0, 0).
    const Vertex2D flipped[4] = {{0, 0, 0, 1, tint},
                                 {float(kW), 0, 1, 1, tint},
                                 {float(kW), float(kH), 1, 0, tint},
                                 {0, float(kH), 0, 0, tint}};
    host->BeginFrame({0, 0, 0, 255});
    host->DrawTriangles(id, flipped, 4, indices, 6);
    EXPECT_EQ(pixel(300, 0), (std::vector<uint8_t>{300 & 255, 0, 0, 255}));
    // The bottom window row takes texel row 0, so (10, 0, 99) becomes (10, 0, 0).
    EXPECT_EQ(pixel(10, kH - 1), (std::vector<uint8_t>{10, 0, 0, 255}));
    host->EndFrame();
}

INSTANTIATE_TEST_SUITE_P(BothPaths, SdlHostBigTexture, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "Deferred" : "AtOnce";
                         });

// A filter changed on a texture already uploaded draws the same pixels as a
// texture made with that filter, on both drawing paths (small textures as
// triangles, big ones as copies), so a zoom can switch it without uploading.
TEST_P(SdlHostDrawing, AFilterSwitchDrawsAsATextureMadeWithThatFilter) {
    struct Case {
        const char* name;
        int width, height;
    };
    const Case cases[] = {{"small", 4, 3}, {"big", 512, 384}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Texel (x, y) in steps of 60 per channel, so neighbours always differ.
        std::vector<uint8_t> rgba(size_t(c.width) * size_t(c.height) * 4);
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x) {
                uint8_t* p = &rgba[(size_t(y) * size_t(c.width) + size_t(x)) * 4];
                // Red cycles through 0, 60, 120, 180 and green through 50, 110, 170, while blue
                // alternates between 0 and 200. The pattern repeats every 4 texels across and 3
                // down, so the small texture holds it exactly once.
                p[0] = uint8_t((x % 4) * 60);
                p[1] = uint8_t((y % 3) * 60 + 50);
                p[2] = uint8_t(((x + y) % 2) * 200);
                p[3] = 255;
            }
        const auto drawn = [&](TextureId id) {
            // The first 4 x 3 texels over the whole window: 16 window pixels a texel.
            const float u1 = 4.0f / float(c.width), v1 = 3.0f / float(c.height);
            // For the small texture u1 and v1 are both 1. For the big one they are 4 / 512 and 3 /
            // 384, both 0.0078125, which picks out the same 4 x 3 texels from its corner.
            const Vertex2D v[4] = {{0, 0, 0, 0, kWhite},
                                   {kWidth, 0, u1, 0, kWhite},
                                   {kWidth, kHeight, u1, v1, kWhite},
                                   {0, kHeight, 0, v1, kWhite}};
            const int indices[6] = {0, 1, 2, 0, 2, 3};
            host->BeginFrame(kClear);
            host->DrawTriangles(id, v, 4, indices, 6);
            std::vector<uint8_t> screen;
            // Reading before the caller can touch the filter again ties this frame to the filter
            // set at the time of drawing.
            EXPECT_TRUE(host->ReadPixels({0, 0, kWidth, kHeight}, screen));
            host->EndFrame();
            return screen;
        };
        const auto made = [&](TextureFilter filter) {
            const TextureId id = host->CreateTexture(c.width, c.height, filter);
            host->UploadTexture(id, rgba.data());
            return id;
        };
        const TextureId nearest = made(TextureFilter::Nearest);
        const TextureId linear = made(TextureFilter::Linear);
        const std::vector<uint8_t> nearestScreen = drawn(nearest);
        const std::vector<uint8_t> linearScreen = drawn(linear);
        // If both filters gave the same picture, the comparisons below would pass even when
        // switching did nothing.
        ASSERT_NE(nearestScreen, linearScreen) << "the two filters must look different here";

        const TextureId switched = made(TextureFilter::Linear);
        // The first switch happens before the texture has ever been drawn, the second after it
        // has, so both states are covered.
        host->SetTextureFilter(switched, TextureFilter::Nearest);
        EXPECT_EQ(drawn(switched), nearestScreen);
        host->SetTextureFilter(switched, TextureFilter::Linear);
        EXPECT_EQ(drawn(switched), linearScreen);
        for (TextureId id : {nearest, linear, switched}) host->DestroyTexture(id);
    }
}

TEST_P(SdlHostDrawing, ReadsRowsFromTheTop) {
    host->BeginFrame(kClear);
    DrawRect(0, 0, 0, 2, 1, kRed);  // the top row of a 2x2 read
    std::vector<uint8_t> rgba;
    ASSERT_TRUE(host->ReadPixels({0, 0, 2, 2}, rgba));
    // Four bytes per pixel, two pixels per row: the red row must come first. A read that started
    // at the bottom would put the clear colour there.
    const std::vector<uint8_t> expected = {255, 0,  0,  255, 255, 0,  0,  255,
                                           10,  20, 30, 255, 10,  20, 30, 255};
    EXPECT_EQ(rgba, expected);
}

TEST_P(SdlHostDrawing, DrawsUntexturedTrianglesInVertexColour) {
    host->BeginFrame(kClear);
    // The long edge runs along x + y = 68. Pixel (44, 12) sums to 56 and is inside; (58, 26) sums
    // to 84 and is outside, though still within the bounding box.
    const Vertex2D v[3] = {{40, 8, 0, 0, kYellow}, {60, 8, 0, 0, kYellow}, {40, 28, 0, 0, kYellow}};
    const int indices[3] = {0, 1, 2};
    host->DrawTriangles(0, v, 3, indices, 3);
    EXPECT_EQ(Pixel(44, 12), kYellow);
    EXPECT_EQ(Pixel(58, 26), kClear);  // beyond the long edge
}

TEST_P(SdlHostDrawing, IgnoresIndicesOutsideTheVertexArray) {
    host->BeginFrame(kClear);
    const Vertex2D v[3] = {{0, 0, 0, 0, kRed}, {64, 0, 0, 0, kRed}, {0, 48, 0, 0, kRed}};
    // Index 3 is one past the last of three vertices. The whole triangle must be dropped, since
    // (2, 2) would be covered by any triangle drawn over this corner.
    const int indices[3] = {0, 1, 3};
    host->DrawTriangles(0, v, 3, indices, 3);
    EXPECT_EQ(Pixel(2, 2), kClear);
}

TEST_P(SdlHostDrawing, ClipLimitsDrawingAndAnEmptyClipHidesEverything) {
    host->BeginFrame(kClear);
    // The clip covers columns 0 to 15, so 16 is the first column left untouched.
    host->SetClip(IntRect{0, 0, 16, kHeight});
    DrawRect(0, 0, 0, kWidth, kHeight, kRed);
    EXPECT_EQ(Pixel(15, 20), kRed);
    EXPECT_EQ(Pixel(16, 20), kClear);

    // A clip of zero width must hide everything and not be taken for no clip at all. The red from
    // the earlier draw has to survive, and no blue may appear.
    host->SetClip(IntRect{30, 0, 0, kHeight});
    DrawRect(0, 0, 0, kWidth, kHeight, kBlue);
    EXPECT_EQ(Pixel(15, 20), kRed);
    EXPECT_EQ(Pixel(30, 20), kClear);

    // Only nullopt lifts the clip; the green then reaches column 60, which neither earlier clip
    // allowed.
    host->SetClip(std::nullopt);
    DrawRect(0, 40, 0, kWidth, kHeight, kGreen);
    EXPECT_EQ(Pixel(60, 20), kGreen);
}

TEST_P(SdlHostDrawing, ANewFrameDropsTheClip) {
    host->BeginFrame(kClear);
    // The clip is left set on purpose when the frame ends. If it carried over, only pixel (0, 0)
    // of the next frame would turn red.
    host->SetClip(IntRect{0, 0, 1, 1});
    host->EndFrame();
    host->BeginFrame(kClear);
    DrawRect(0, 0, 0, kWidth, kHeight, kRed);
    EXPECT_EQ(Pixel(40, 40), kRed);
}

TEST_P(SdlHostDrawing, TexturesAreIndependentAndDestroyedIdsDrawNothing) {
    const TextureId red = SolidTexture(kRed);
    const TextureId blue = SolidTexture(kBlue);
    ASSERT_NE(red, 0u);
    ASSERT_NE(blue, 0u);
    EXPECT_NE(red, blue);

    host->BeginFrame(kClear);
    DrawRect(red, 0, 0, 10, 10);
    DrawRect(blue, 20, 0, 30, 10);
    EXPECT_EQ(Pixel(5, 5), kRed);
    EXPECT_EQ(Pixel(25, 5), kBlue);

    host->DestroyTexture(red);
    // Creating a texture right after destroying one is when an id would be reused, and the stale
    // red id would then draw green.
    const TextureId green = SolidTexture(kGreen);
    EXPECT_NE(green, red);  // a stale id must not reach the new texture
    host->BeginFrame(kClear);
    DrawRect(red, 0, 0, 10, 10);
    DrawRect(blue, 20, 0, 30, 10);
    DrawRect(green, 40, 0, 50, 10);
    // An unknown id draws nothing at all. Treating it as untextured would leave the white vertex
    // colour here.
    EXPECT_EQ(Pixel(5, 5), kClear);
    EXPECT_EQ(Pixel(25, 5), kBlue);
    EXPECT_EQ(Pixel(45, 5), kGreen);
}

TEST_P(SdlHostDrawing, VertexColourModulatesTheTexture) {
    const TextureId white = SolidTexture(kWhite);
    host->BeginFrame(kClear);
    // Each channel is multiplied, so white texels take on exactly the vertex colour.
    DrawRect(white, 0, 0, 10, 10, kGreen);
    EXPECT_EQ(Pixel(5, 5), kGreen);
}

TEST_P(SdlHostDrawing, ReadingPastTheWindowLeavesZerosThere) {
    host->BeginFrame(kClear);
    std::vector<uint8_t> rgba;
    // The rectangle starts at (63, 47), so only its first pixel lies in the window. The other
    // three still get their bytes, as zeros, and the call succeeds.
    ASSERT_TRUE(host->ReadPixels({kWidth - 1, kHeight - 1, 2, 2}, rgba));
    const std::vector<uint8_t> expected = {10, 20, 30, 255, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(rgba, expected);

    // Here only the last pixel, (0, 0), is inside, so it must land at byte 12 of the result. The
    // buffer still holds the previous read, so zeros have to be written over the old first pixel.
    ASSERT_TRUE(host->ReadPixels({-1, -1, 2, 2}, rgba));
    const std::vector<uint8_t> beforeTheOrigin = {0, 0, 0, 0, 0,  0,  0,  0,
                                                  0, 0, 0, 0, 10, 20, 30, 255};
    EXPECT_EQ(rgba, beforeTheOrigin);

    // A rectangle without area is refused, unlike one that merely sticks out of the window.
    EXPECT_FALSE(host->ReadPixels({0, 0, 0, 4}, rgba));
}

// What a texture showed when it was drawn stays, whatever happens to the
// texture later in the frame; a frame read after EndFrame is still the frame.
TEST_P(SdlHostDrawing, LaterChangesToATextureLeaveWhatWasDrawnWithIt) {
    const TextureId changing = SolidTexture(kRed);
    const TextureId doomed = SolidTexture(kBlue);
    const TextureId kept = SolidTexture(kGreen);
    host->BeginFrame(kClear);
    DrawRect(changing, 0, 0, 10, 10);
    DrawRect(doomed, 10, 0, 20, 10);
    DrawRect(kept, 20, 0, 30, 10);
    const uint8_t yellow[4] = {kYellow.r, kYellow.g, kYellow.b, kYellow.a};
    // No read has happened yet, so the deferred path still has the first quads waiting. It must
    // keep the old red texel for them while later quads see yellow.
    host->UploadTexture(changing, yellow);
    host->DestroyTexture(doomed);
    DrawRect(changing, 30, 0, 40, 10);
    // Same id as the blue quad above, but drawn after the destruction, so column 45 must stay
    // clear.
    DrawRect(doomed, 40, 0, 50, 10);
    const uint8_t white[4] = {255, 255, 255, 255};
    // This texture changes after its only draw so far, and the new texel is first used after the
    // reads, at column 55.
    host->UploadTexture(kept, white);
    EXPECT_EQ(Pixel(5, 5), kRed);
    EXPECT_EQ(Pixel(15, 5), kBlue);
    EXPECT_EQ(Pixel(25, 5), kGreen);
    EXPECT_EQ(Pixel(35, 5), kYellow);
    EXPECT_EQ(Pixel(45, 5), kClear);
    DrawRect(kept, 50, 0, 60, 10);
    host->EndFrame();
    // The frame stays readable after EndFrame, including what was drawn between the last read and
    // the end.
    EXPECT_EQ(Pixel(25, 5), kGreen);
    EXPECT_EQ(Pixel(55, 5), kWhite);
}

// Kept-back frames give the very bytes of frames drawn at once, over a
// sequence that draws, reads, changes textures and clips within frames.
TEST(SdlHostDeferred, GivesTheSameBytesAsDrawingAtOnce) {
    constexpr int kW = 96, kH = 64;
    // Plays one fixed script on a host of its own and returns all its reads joined together, so
    // two runs can be compared byte by byte.
    const auto frames = [&](bool defer) {
        HostOptions options;
        options.width = kW;
        options.height = kH;
        options.headless = true;
        options.deferDrawing = defer;
        std::string error;
        auto host = SdlHost::Create(options, error);
        EXPECT_NE(host, nullptr) << error;
        std::vector<uint8_t> all;
        // An empty result makes the size check below fail instead of letting the script run on a
        // null host.
        if (!host) return all;
        const auto read = [&] {
            std::vector<uint8_t> rgba;
            EXPECT_TRUE(host->ReadPixels({0, 0, kW, kH}, rgba));
            all.insert(all.end(), rgba.begin(), rgba.end());
        };
        // 4x4 texels, a gradient; linear filter, so quads blend between texels.
        std::vector<uint8_t> texels(4 * 4 * 4);
        for (size_t i = 0; i < texels.size(); ++i) texels[i] = uint8_t(i * 17 % 256);
        const TextureId tex = host->CreateTexture(4, 4, TextureFilter::Linear);
        host->UploadTexture(tex, texels.data());
        const int quad[6] = {0, 1, 2, 0, 2, 3};
        const auto draw = [&](TextureId t, float x0, float y0, float x1, float y1, RgbaColor c) {
            const Vertex2D v[4] = {
                {x0, y0, 0, 0, c}, {x1, y0, 1, 0, c}, {x1, y1, 1, 1, c}, {x0, y1, 0, 1, c}};
            host->DrawTriangles(t, v, 4, quad, 6);
        };
        for (int frame = 0; frame < 4; ++frame) {
            host->BeginFrame({uint8_t(40 * frame), 20, 30, 255});
            // Fractional corners and an alpha of 200 bring in edge rounding, filtering and
            // blending, where two paths could differ by small amounts.
            draw(tex, 3.5f, 2.25f, 50.5f + frame, 41, {255, 255, 255, 200});
            // The clip narrows from frame to frame: 40, 33, 26 and then 19 pixels wide.
            host->SetClip(IntRect{10, 5, 40 - frame * 7, 30});
            draw(0, 0, 0, kW, kH, {0, 200, 100, 120});
            if (frame == 1) read();
            // Raises the red byte of one more texel per frame, at offsets 0, 4, 8 and 12. The
            // first quad must show the texture before this upload and the last quad after it.
            texels[frame * 4] = 255;
            host->UploadTexture(tex, texels.data());
            host->SetClip(std::nullopt);
            draw(tex, 60, 10.5f, 90, 60, {255, 128, 255, 255});
            if (frame % 2 == 0) read();
            host->EndFrame();
        }
        read();
        return all;
    };
    const std::vector<uint8_t> atOnce = frames(false);
    // Four reads in all: frame 1 in the middle, frames 0 and 2 near their end, and one after the
    // loop. That is 96 x 64 x 4 x 4 = 98304 bytes.
    ASSERT_EQ(atOnce.size(), size_t(kW) * kH * 4 * 4);
    // Comparing inside EXPECT_TRUE keeps a failure from printing both buffers.
    EXPECT_TRUE(frames(true) == atOnce);
}

TEST_P(SdlHostDrawing, ABufferThatHeldAnEarlierFrameGetsExactlyThisOne) {
    host->BeginFrame(kClear);
    // The buffer already has the right size, 12288 bytes, so the host has no need to reallocate.
    // Any byte it failed to write would still show 0xEE.
    std::vector<uint8_t> rgba(size_t(kWidth) * kHeight * 4, 0xEE);
    const uint8_t* storage = rgba.data();
    ASSERT_TRUE(host->ReadPixels({0, 0, kWidth, kHeight}, rgba));
    EXPECT_EQ(rgba.data(), storage) << "read in place";
    std::vector<uint8_t> expected;
    for (int i = 0; i < kWidth * kHeight; ++i) expected.insert(expected.end(), {10, 20, 30, 255});
    EXPECT_EQ(rgba, expected);
}

TEST_F(SdlHostTest, TranslatesPointerEventsIntoWindowPixels) {
    SDL_Event e{};
    e.type = SDL_FINGERDOWN;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = 7;
    // SDL gives finger positions as fractions of the window: 0.5 x 64 = 32 and 0.25 x 48 = 12.
    e.tfinger.x = 0.5f;
    e.tfinger.y = 0.25f;
    SDL_PushEvent(&e);

    e = {};
    e.type = SDL_MOUSEBUTTONDOWN;  // synthesised from the finger: ignored
    e.button.which = SDL_TOUCH_MOUSEID;
    e.button.button = SDL_BUTTON_LEFT;
    SDL_PushEvent(&e);

    e = {};
    e.type = SDL_MOUSEBUTTONUP;
    e.button.which = 0;
    // SDL numbers the right button 3, and the host passes that number on.
    e.button.button = SDL_BUTTON_RIGHT;
    e.button.x = 3;
    e.button.y = 4;
    SDL_PushEvent(&e);

    e = {};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.which = 0;
    e.wheel.preciseY = 2;
    // Flipped means the sign is reversed, so 2 must arrive as -2.
    e.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    e.wheel.mouseX = 5;
    e.wheel.mouseY = 6;
    SDL_PushEvent(&e);

    const std::vector<InputEvent> events = Poll();
    // Four events went in; the touch-made mouse press is dropped so that one tap does not count
    // twice.
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].type, InputEventType::FingerDown);
    EXPECT_EQ(events[0].fingerId, 7);
    EXPECT_FLOAT_EQ(events[0].x, 32);
    EXPECT_FLOAT_EQ(events[0].y, 12);
    EXPECT_EQ(events[1].type, InputEventType::MouseUp);
    EXPECT_EQ(events[1].button, 3);
    EXPECT_FLOAT_EQ(events[1].x, 3);
    EXPECT_FLOAT_EQ(events[1].y, 4);
    EXPECT_EQ(events[2].type, InputEventType::MouseWheel);
    EXPECT_FLOAT_EQ(events[2].wheel, -2);
    EXPECT_FLOAT_EQ(events[2].x, 5);
    EXPECT_FLOAT_EQ(events[2].y, 6);
}

TEST_F(SdlHostTest, NamesKeysInLowerCase) {
    const struct {
        SDL_Keycode code;
        const char* name;
    } keys[] = {{SDLK_u, "u"},           {SDLK_ESCAPE, "escape"},       {SDLK_LEFT, "left"},
                {SDLK_RETURN, "return"}, {SDLK_BACKSPACE, "backspace"}, {SDLK_SPACE, "space"},
                {SDLK_F1, "f1"},         {SDLK_LSHIFT, "left shift"}};
    for (const auto& key : keys) {
        SCOPED_TRACE(key.name);
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = key.code;
        SDL_PushEvent(&e);
        // Only the type changes, so the release carries the same key code as the press.
        e.type = SDL_KEYUP;
        SDL_PushEvent(&e);
        const std::vector<InputEvent> events = Poll();
        ASSERT_EQ(events.size(), 2u);
        EXPECT_EQ(events[0].type, InputEventType::KeyDown);
        EXPECT_EQ(events[0].key, key.name);
        EXPECT_EQ(events[1].type, InputEventType::KeyUp);
        EXPECT_EQ(events[1].key, key.name);
    }
}

TEST_F(SdlHostTest, TranslatesWindowAndTextEvents) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    // Losing focus and being minimised both mean background, while restoring and regaining focus
    // both mean foreground. Only a change of state is reported, so these four events give two.
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    SDL_PushEvent(&e);
    e.window.event = SDL_WINDOWEVENT_MINIMIZED;  // same change: reported once
    SDL_PushEvent(&e);
    e.window.event = SDL_WINDOWEVENT_RESTORED;
    SDL_PushEvent(&e);
    e.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
    SDL_PushEvent(&e);
    e.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;  // window id 0: SDL itself ignores it
    e.window.data1 = 800;
    e.window.data2 = 600;
    SDL_PushEvent(&e);

    e = {};
    // The app had returned to the foreground, so this counts as a new change and gives a second
    // Background.
    e.type = SDL_APP_DIDENTERBACKGROUND;
    SDL_PushEvent(&e);

    e = {};
    e.type = SDL_TEXTINPUT;
    SDL_strlcpy(e.text.text, "\xC3\xA9t\xC3\xA9", sizeof(e.text.text));  // "été"
    SDL_PushEvent(&e);

    e = {};
    e.type = SDL_WINDOWEVENT;
    // Closing the window and the quit that follows must together give a single Quit.
    e.window.event = SDL_WINDOWEVENT_CLOSE;
    SDL_PushEvent(&e);
    e = {};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);

    const std::vector<InputEvent> events = Poll();
    // Nine events were pushed, and the order of those that remain is the order of pushing.
    ASSERT_EQ(events.size(), 6u);
    EXPECT_EQ(events[0].type, InputEventType::Background);
    EXPECT_EQ(events[1].type, InputEventType::Foreground);
    EXPECT_EQ(events[2].type, InputEventType::Resize);
    EXPECT_EQ(events[2].width, 800);
    EXPECT_EQ(events[2].height, 600);
    EXPECT_EQ(events[3].type, InputEventType::Background);
    EXPECT_EQ(events[4].type, InputEventType::TextInput);
    EXPECT_EQ(events[4].text, "\xC3\xA9t\xC3\xA9");
    EXPECT_EQ(events[5].type, InputEventType::Quit);
}

TEST_F(SdlHostTest, TextInputIsOffUntilAsked) {
    // SDL can switch text input on by itself when video starts, so this holds the host to leaving
    // it off.
    EXPECT_FALSE(SDL_IsTextInputActive());
    host->StartTextInput();
    EXPECT_TRUE(SDL_IsTextInputActive());
    host->StopTextInput();
    EXPECT_FALSE(SDL_IsTextInputActive());
}

TEST_F(SdlHostTest, ClockRunsForward) {
    const double first = host->NowSeconds();
    EXPECT_GE(first, 0.0);
    // Equal readings are allowed, as both calls may fall on the same clock tick.
    EXPECT_GE(host->NowSeconds(), first);
}

using testsupport::ScopedEnv;

TEST(SdlHostWithoutDisplay, FailsWithAClearMessage) {
    // Naming one driver keeps SDL from trying others that might work without a display.
    ScopedEnv driver("SDL_VIDEODRIVER", "x11");
    ScopedEnv display("DISPLAY", nullptr);
    ScopedEnv wayland("WAYLAND_DISPLAY", nullptr);
    std::string error;
    EXPECT_EQ(SdlHost::Create(HostOptions{}, error), nullptr);
    // The message is compared whole, so rewording it in the host means changing it here too.
    EXPECT_EQ(error, "Cannot open a window: no display found (use --headless to run without one)");
}

}  // namespace
}  // namespace engine::platform
