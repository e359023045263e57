/*
 * Checks when the sampler captures the screen, which pixel a pointer position reads and what
 * accepting does. The fake screen encodes each pixel's coordinates in its colour, so a sampled
 * colour tells exactly where it was read. Each test opens the panel and runs one frame to get the
 * capture, then moves the pointer with Sample().
 */
#include "controls/Picker.h"

#include "controls/ToolsTestScene_test.h"
#include "engine/render/FakeHost_test.h"
#include "engine/render/SceneRenderer.h"
#include "engine/ui/RectTransform.h"

namespace tools_testing {
namespace {

using engine::Color;

// The fake screen shows screen pixel (x, y) (origin bottom-left) as
// (x & 255, y & 255, 7) with alpha 0. The colour area is 256 x 128 with its
// centre at (428, 164), so its lower-left corner is (300, 100).
class PickerTest : public ToolsScene {
protected:
    PickerTest() {
        host.screen.resize(size_t(kWidth) * kHeight * 4);
        for (int row = 0; row < kHeight; ++row)
            for (int x = 0; x < kWidth; ++x) {
                uint8_t* p = &host.screen[(size_t(row) * kWidth + x) * 4];
                // Rows are stored from the top down, so row 0 holds y = kHeight - 1.
                const int y = kHeight - 1 - row;
                p[0] = uint8_t(x & 255);
                p[1] = uint8_t(y & 255);
                p[2] = 7;
                // Zero here makes the opaque samples prove that the capture overwrites alpha.
                p[3] = 0;
            }
        panel = &Rectangle("Sampler", nullptr, 0, 0, 1280, 800);
        // Inactive before Picker is added, so that each test decides when the panel opens and the
        // capture starts.
        panel->SetActive(false);
        area = &Panel("Colour Area", 0, 0, 256, 128, panel);
        engine::RectTransform& r = engine::RectTransform::Of(*area);
        // With a centred pivot, local x runs from -128 to 128, which OnPicker() shifts by half the
        // width to get 0 to 1.
        r.pivot = {0.5f, 0.5f};
        r.anchoredPosition = {428, 164};
        marker = &Panel("Marker", 0, 0, 16, 16, area);
        preview = Panel("Preview", 20, 20, 64, 64, panel).GetComponent<engine::Image>();
        indicator = Panel("Current", 100, 20, 64, 64).GetComponent<engine::Image>();
        picker = &panel->AddComponent<Picker>();
        picker->rectArea = area;
        picker->pickerPoint = marker;
        picker->currentColorPicker = preview;
        picker->currentColor = indicator;
    }
    Color Sample(float x, float y) {
        MoveTo(x, y);
        picker->OnPickerColor();
        return picker->output;
    }
    static Color Bytes(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1}; }

    engine::FakeHost host;
    // Built from host, so it must be declared after it; it is also destroyed first.
    engine::SceneRenderer renderer{host};
    engine::SceneObject *panel = nullptr, *area = nullptr, *marker = nullptr;
    engine::Image *preview = nullptr, *indicator = nullptr;
    Picker* picker = nullptr;
};

TEST_F(PickerTest, CaptureIsTakenAtTheEndOfTheOpeningFrame) {
    MoveTo(600, 150);
    panel->SetActive(true);
    EXPECT_FALSE(marker->activeSelf());
    // The routine is still waiting for the end of the frame, so this call finds no texture.
    picker->OnPickerColor();
    EXPECT_EQ(picker->output, (Color{1, 1, 1, 1}));  // nothing captured yet: unchanged
    Frame();
    ASSERT_TRUE(picker->Colortex);
    EXPECT_EQ(picker->Colortex, picker->ss);
    EXPECT_EQ(picker->Colortex->Width(), 256);
    EXPECT_EQ(picker->Colortex->Height(), 128);
    EXPECT_TRUE(marker->activeSelf());
    panel->SetActive(false);
    EXPECT_FALSE(picker->Colortex);
}

TEST_F(PickerTest, SamplesLieTwoHundredPixelsLeftOfThePointerAndStayInTheArea) {
    panel->SetActive(true);
    Frame();
    struct Case {
        const char* name;
        float x, y;
        Color expected;
        engine::Vector2 marker;
    };
    // For "inside", 600 - 200 = 400 lies 100 right of the area's left edge at 300, and 150 lies 50
    // above its bottom at 100. For the right edge, 756 - 200 = 556 is 300 + 256, so the fraction
    // is 1 and the column is held at 255. Pointers further out clamp to the same edge pixels.
    const Case cases[] = {
        {"inside", 600, 150, Bytes(100, 50, 7), {100 / 256.0f, 50 / 128.0f}},
        {"right and top edges", 756, 228, Bytes(255, 127, 7), {1, 1}},
        {"beyond right and top", 2000, 790, Bytes(255, 127, 7), {1, 1}},
        {"left and bottom edges", 500, 100, Bytes(0, 0, 7), {0, 0}},
        {"beyond left and bottom", 10, 5, Bytes(0, 0, 7), {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Color sampled = Sample(c.x, c.y);
        EXPECT_EQ(sampled, c.expected);
        EXPECT_EQ(sampled.a, 1);
        EXPECT_EQ(preview->color, c.expected);
        // The marker reaches 1 at the far edges, although the pixel index stops one short of the
        // size.
        EXPECT_EQ(engine::RectTransform::Of(*marker).anchorMin, c.marker);
        EXPECT_EQ(engine::RectTransform::Of(*marker).anchorMax, c.marker);
    }
}

TEST_F(PickerTest, AcceptingPaintsWithTheSampledColour) {
    panel->SetActive(true);
    Frame();
    Sample(600, 150);
    picker->SetColor();
    // Bytes divided by 255 for the sample come back unchanged, and alpha is 255 although the
    // screen held 0.
    EXPECT_EQ(tintwell->paintColor, (engine::Color32{100, 50, 7, 255}));
    EXPECT_EQ(indicator->color, Bytes(100, 50, 7));
}

}  // namespace
}  // namespace tools_testing
