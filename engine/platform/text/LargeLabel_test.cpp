// A large label is drawn from the pieces of its bitmap that hold ink. On the
// real renderer (SDL's, headless) it must look as it did when the whole
// bitmap was one texture drawn with one quad: exactly when upright, and
// turned, within the half pixel by which each piece's corners are rounded to
// the window's pixels (as every quad's are) rather than the whole label's.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/EngineTestSupport_test.h"
#include "engine/platform/SdlHost.h"
#include "engine/platform/text/SdlTextRasterizer.h"
#include "engine/render/TextureUploader.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ShapeTextures.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextPieces.h"
#include "engine/ui/UiRenderer.h"

namespace engine {
namespace {

constexpr int kW = 1280, kH = 800;

// How a label was drawn before pieces: its whole bitmap in one texture, one
// quad, the emoji's colour plane in a second one over it.
class WholeBitmapLabel final : public ComponentOf<WholeBitmapLabel, Graphic> {
public:
    TextStyle style;
    std::string text;
    void Populate(UiMeshBuilder& mesh, const Rect& rect, float ppu) override {
        if (!letters) {
            const RenderedText drawn =
                TextRasterizer::Current()->Render(text, style, int(std::lround(rect.width * ppu)),
                                                  int(std::lround(rect.height * ppu)));
            letters = Texture2D::Create(1, 1, "whole");
            letters->SetWrap(WrapMode::Clamp);
            LoadBitmap(*letters, drawn.bitmap);
            if (!drawn.bitmap.colour.empty()) {
                colours = Texture2D::Create(1, 1, "whole colours");
                colours->SetWrap(WrapMode::Clamp);
                LoadBitmap(*colours, drawn.bitmap.ColourPlane());
            }
            offsetX = drawn.offsetX, offsetY = drawn.offsetY;
        }
        const float w = float(letters->Width()) / ppu, h = float(letters->Height()) / ppu;
        const float left = rect.x + float(offsetX) / ppu;
        const float top = rect.y + rect.height - float(offsetY) / ppu;
        mesh.AddQuad(letters.get(), {left, top - h, w, h}, {0, 0, 1, 1}, DrawColor());
        if (colours)
            mesh.AddQuad(colours.get(), {left, top - h, w, h}, {0, 0, 1, 1},
                         {255, 255, 255, DrawColor().a});
    }
    TextureHandle letters, colours;
    int offsetX = 0, offsetY = 0;
};

class LargeLabel : public ::testing::Test {
protected:
    void SetUp() override {
        HostOptions options;
        options.width = kW;
        options.height = kH;
        options.headless = true;
        std::string error;
        host = platform::SdlHost::Create(options, error);
        ASSERT_NE(host, nullptr) << error;
        std::vector<InputEvent> startup;
        host->PollEvents(startup);
        uploader.emplace(*host);
        TextRasterizer::SetCurrent(&rasterizer);
        engine.SetWindowSize(kW, kH);
        SceneObject& canvas = Engine::CreateObject("Canvas");
        canvas.AddComponent<Canvas>();
        holder = &Engine::CreateObject("Holder", &canvas);
    }
    void TearDown() override { TextRasterizer::SetCurrent(nullptr); }

    // One object in the middle of the window, turned, its box the text's size.
    SceneObject& Place(const std::string& name, float degrees, Vector2 size) {
        SceneObject& object = Engine::CreateObject(name, holder);
        RectTransform& r = RectTransform::Of(object);
        r.anchorMin = r.anchorMax = r.pivot = {0.5f, 0.5f};
        r.anchoredPosition = {7.3f, -3.6f};  // off the pixel grid, as a dragged sticker is
        r.sizeDelta = {size.x, size.y};
        object.transform().localRotation = degrees;
        return object;
    }

    std::vector<uint8_t> Draw() {
        testing::RunFrame(engine);
        host->BeginFrame({255, 255, 255, 255});
        renderer.Draw(*host, *uploader);
        std::vector<uint8_t> rgba;
        EXPECT_TRUE(host->ReadPixels({0, 0, kW, kH}, rgba));
        host->EndFrame();
        return rgba;
    }

    Engine engine;
    std::unique_ptr<platform::SdlHost> host;
    std::optional<TextureUploader> uploader;
    UiRenderer renderer;
    SdlTextRasterizer rasterizer;
    SceneObject* holder = nullptr;
};

// How far apart two screens are: the sum of every colour channel's difference.
uint64_t Distance(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b, int dx = 0,
                  int dy = 0) {
    uint64_t sum = 0;
    for (int y = 2; y < kH - 2; ++y)
        for (int x = 2; x < kW - 2; ++x) {
            const size_t i = (size_t(y) * kW + size_t(x)) * 4;
            const size_t j = (size_t(y + dy) * kW + size_t(x + dx)) * 4;
            for (size_t c = 0; c < 3; ++c) sum += uint64_t(std::abs(int(a[i + c]) - int(b[j + c])));
        }
    return sum;
}

TEST_F(LargeLabel, LooksAsTheWholeBitmapDid) {
    struct Case {
        const char* name;
        const char* family;
        std::string text;
        float degrees;
    };
    const Case cases[] = {
        {"upright script", "Lobster Two", "Happy day, Mia!", 0},
        {"upright with an emoji", "Comic Neue", "Hi \xF0\x9F\x90\xB6 dog AAA", 0},
        {"turned a little", "Comic Neue", "Sunny day at sea", 17},
        {"turned back", "Andika", "Grandpa Joe", -45},
        {"on its side with an emoji", "Quicksand", "I \xE2\x9D\xA4\xEF\xB8\x8F cats", 90},
        {"upside down", "Lobster Two", "The big blue boat", 180},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TextStyle style;
        style.family = c.family;
        style.pixelSize = 120;
        style.horizontal = HorizontalAlignment::Center;
        style.vertical = VerticalAlignment::Middle;
        style.wrap = false;
        const TextLayout layout = rasterizer.Measure(c.text, style, 0);
        const Vector2 size{float(layout.width), float(layout.height)};
        ASSERT_GE(size_t(layout.width) * size_t(layout.height) * 4, size_t(256) << 10)
            << "large enough to be cut into pieces";

        SceneObject& pieces = Place("Pieces", c.degrees, size);
        Text& label = pieces.AddComponent<Text>();
        label.text = c.text;
        label.font = c.family;
        label.fontSize = 120;
        label.alignment = TextAnchor::MiddleCenter;
        label.wrap = false;
        label.color = {0.2f, 0.4f, 0.8f, 1};
        SceneObject& whole = Place("Whole", c.degrees, size);
        WholeBitmapLabel& before = whole.AddComponent<WholeBitmapLabel>();
        before.style = style;
        before.text = c.text;
        before.color = label.color;

        whole.SetActive(false);
        const size_t sharedBefore = LiveSharedPieceTextures();
        const std::vector<uint8_t> now = Draw();
        EXPECT_GT(LiveSharedPieceTextures(), sharedBefore) << "drawn from pieces";
        pieces.SetActive(false);
        whole.SetActive(true);
        const std::vector<uint8_t> then = Draw();

        size_t inked = 0;
        for (size_t i = 0; i < then.size(); i += 4) inked += then[i] != 255;
        EXPECT_GT(inked, 10000u) << "the label is on the screen";
        if (std::fmod(c.degrees, 180.0f) == 0) {
            EXPECT_TRUE(now == then) << "upright: the same pixels";
        } else {
            // Turned, each piece lands within a pixel of where the whole
            // bitmap put it: the screens are closer than the old one is to
            // itself moved by one pixel.
            const uint64_t onePixel =
                std::min(Distance(then, then, 1, 0), Distance(then, then, 0, 1));
            EXPECT_LT(double(Distance(now, then)), 0.75 * double(onePixel));
        }
        Engine::Destroy(&pieces);
        Engine::Destroy(&whole);
        testing::RunFrame(engine);
    }
}

}  // namespace
}  // namespace engine
