// The brush, stamp, pattern, glitter and image-texture panels and their
// holders, on the tools test scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "controls/AddPatternAndGlitter.h"
#include "controls/CustomBrushImage.h"
#include "controls/CustomBrushPaint.h"
#include "controls/CustomBrushPanel.h"
#include "controls/CustomBrushStample.h"
#include "controls/GlitterPanel.h"
#include "controls/ImageTexture.h"
#include "controls/PatternPanel.h"
#include "controls/ToggleCustomPatternModeUI.h"
#include "controls/ToolsTestScene_test.h"
#include "engine/core/Log.h"

namespace tools_testing {
namespace {

using engine::TextureHandle;
using gravlin_Tintwell::DrawMode;
using Textures = std::vector<TextureHandle>;
using gravlin_Tintwell::GlitterPanel;

// A w x h picture of one colour whose red byte tells the pictures apart.
TextureHandle Picture(const std::string& name, int w, int h, uint8_t red) {
    TextureHandle t = engine::Texture2D::Create(w, h, name);
    std::vector<uint8_t> bytes(size_t(w) * h * 4, 0);
    // Green and blue stay 0 and alpha is full. The tests read byte 0 of what the canvas holds to
    // tell which picture it took, so red must differ between the pictures of one test.
    for (size_t i = 0; i < bytes.size(); i += 4) bytes[i] = red, bytes[i + 3] = 255;
    t->LoadRawTextureData(bytes);
    return t;
}
// Makes `count` square pictures whose red bytes run upwards from `firstRed`. Family("image", 2, 8,
// 20) gives image0 with red 20 and image1 with red 21, so a single byte names both the family and
// the entry.
Textures Family(const std::string& stem, int count, int size, uint8_t firstRed) {
    Textures out;
    for (int i = 0; i < count; ++i)
        out.push_back(Picture(stem + std::to_string(i), size, size, uint8_t(firstRed + i)));
    return out;
}

// Supplies what the panel tests share: an enlarged canvas, a button template, holders filled with
// test pictures, and started panels. A test normally makes a holder first, then the panels that
// read from it, then clicks.
class ImagePanelsTest : public ToolsScene {
protected:
    ImagePanelsTest() {
        // The panels only put images into the canvas here; a sheet big
        // enough for every brush size the cases try.
        tintwell->texWidth = tintwell->texHeight = 256;
        buttonTemplate = &Panel("Choice", 0, 0, 80, 80);
        // Inactive because it only serves to be copied; each panel makes its own buttons from it.
        buttonTemplate->SetActive(false);
        buttonTemplate->AddComponent<engine::Button>();
        Panel(ImageChoicePanel::kPictureName, 0, 0, 64, 64, buttonTemplate);
        Panel(ImageChoicePanel::kRingName, 0, 0, 80, 80, buttonTemplate);
    }

    CustomBrushPaint& Brushes(Textures brush, Textures image, Textures stamps) {
        engine::SceneObject& object = engine::Engine::CreateObject("Brushes");
        // Kept inactive while the fields are filled, because the holder installs its first images
        // when it is created. Activating it earlier would find no canvas and empty families.
        object.SetActive(false);
        CustomBrushPaint& holder = object.AddComponent<CustomBrushPaint>();
        holder.tintwell = tintwell;
        holder.brush = std::move(brush);
        holder.brushImage = std::move(image);
        holder.brushStample = std::move(stamps);
        object.SetActive(true);
        return holder;
    }
    AddPatternAndGlitter& Patterns(Textures pattern, Textures glitter, Textures glitter2,
                                   Textures texture) {
        engine::SceneObject& object = engine::Engine::CreateObject("Patterns");
        // Inactive until filled, for the same reason as in Brushes(): the slots are written as
        // soon as the object is activated.
        object.SetActive(false);
        AddPatternAndGlitter& holder = object.AddComponent<AddPatternAndGlitter>();
        holder.tintwell = tintwell;
        holder.pattern = std::move(pattern);
        holder.glitter = std::move(glitter);
        holder.glitter2 = std::move(glitter2);
        // Copied rather than moved, because the loop below still reads `texture`. Each texture
        // gets an icon with red 200, far from the reds used for textures, so an icon painted by
        // mistake would show in the canvas bytes.
        holder.imageTexture = texture;
        for (const TextureHandle& t : texture)
            holder.imageIcon.push_back(Picture(t->Name() + " icon", 8, 8, 200));
        object.SetActive(true);
        return holder;
    }
    // A panel on its own object, started; `set` fills its fields first.
    template <typename P, typename Set>
    P& MakePanel(const std::string& name, Set set, bool withTemplate = true) {
        engine::SceneObject& object = Rectangle(name, nullptr, 0, 0, 800, 100);
        // The panel must not start before `set` has given it its holder, since its family and its
        // buttons come from there.
        object.SetActive(false);
        P& panel = object.AddComponent<P>();
        if (withTemplate) panel.buttonTemplate = buttonTemplate->GetComponent<engine::Button>();
        panel.current =
            Panel(name + " Preview", 0, 200, 64, 64).template GetComponent<engine::Image>();
        set(panel);
        object.SetActive(true);
        // The buttons are built on start, which this frame brings about; without it the row would
        // still be empty when the test looks at it.
        Frame();
        return panel;
    }
    // Invokes the button's handler directly, so neither position nor overlap matters and panels
    // may lie on top of each other. `i` must be below the number of buttons, as it is not checked.
    static void Click(const ImageChoicePanel& panel, size_t i) {
        panel.buttons()[i]->onClick.Invoke();
    }

    engine::SceneObject* buttonTemplate = nullptr;
};

// The holders alone must fill all six slots before any panel exists. The second half then checks
// that both glitter groups form one list, the first group before the second, and that a click on
// button i paints, rings and previews entry i of it.
TEST_F(ImagePanelsTest, HoldersInstallEachFamilysFirstImage) {
    const Textures brush = Family("brush", 2, 8, 10), image = Family("image", 2, 8, 20),
                   stamps = Family("stamp", 2, 8, 30);
    Brushes(brush, image, stamps);
    EXPECT_EQ(tintwell->customBrushes, (Textures{brush[0], image[0], stamps[0]}));

    const Textures pattern = Family("pattern", 2, 4, 40), glitter = Family("glitter", 3, 4, 50),
                   glitter2 = Family("glitter2_", 2, 4, 60), texture = Family("tex", 2, 4, 70);
    AddPatternAndGlitter& holder = Patterns(pattern, glitter, glitter2, texture);
    EXPECT_EQ(tintwell->customPatterns, (Textures{pattern[0], glitter[0], texture[0]}));
    EXPECT_EQ(holder.Glitters(),
              (Textures{glitter[0], glitter[1], glitter[2], glitter2[0], glitter2[1]}));

    // Shown as five buttons in that order.
    GlitterPanel& panel = MakePanel<GlitterPanel>(
        "Glitter Panel", [&](GlitterPanel& p) { p.PatternGlitter = &holder; });
    ASSERT_EQ(panel.buttons().size(), 5u);
    for (size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        Click(panel, i);
        EXPECT_EQ(tintwell->customPatterns[1], holder.Glitters()[i]);
        EXPECT_EQ(panel.RingedButton(), int(i));
        EXPECT_EQ(panel.current->texture, holder.Glitters()[i]);
    }
}

// An empty family is a valid state, not an error. `Textures(3)` is a list of three null handles,
// which is what the slots must hold when there was nothing to install.
TEST_F(ImagePanelsTest, EmptyFamiliesLeaveSlotsEmptyAndPanelsWithoutButtons) {
    engine::LogCapture log;
    Brushes({}, {}, {});
    Patterns({}, {}, {}, {});
    EXPECT_EQ(tintwell->customBrushes, Textures(3));
    EXPECT_EQ(tintwell->customPatterns, Textures(3));
    // A marker: selecting any stamp would change this to 2, so a remaining 1 proves that building
    // an empty row did not touch the selection.
    tintwell->selectedBrush = 1;
    auto& stamps = MakePanel<CustomBrushStample>("Stamp Panel", [&](CustomBrushStample& p) {
        p.brushPaint = engine::Engine::FindObjectOfType<CustomBrushPaint>();
    });
    EXPECT_TRUE(stamps.buttons().empty());
    EXPECT_EQ(tintwell->selectedBrush, 1);  // nothing selected
    EXPECT_EQ(stamps.current->texture, nullptr);
    EXPECT_TRUE(log.Messages(engine::LogLevel::Error).empty());
}

// The two gaps have different results. Without a template the row stops before making buttons;
// without a canvas it still makes them, and a click then changes only the panel.
TEST_F(ImagePanelsTest, MissingCanvasAndTemplateAreLogged) {
    engine::LogCapture log;
    CustomBrushPaint& holder = Brushes({}, {}, Family("stamp", 2, 8, 30));
    auto& noTemplate = MakePanel<CustomBrushStample>(
        "Stamp Panel", [&](CustomBrushStample& p) { p.brushPaint = &holder; }, false);
    EXPECT_TRUE(noTemplate.buttons().empty());
    EXPECT_TRUE(log.Contains("No buttonTemplate assigned at Stamp Panel"));

    // Cleared after the holder has filled its slots and before the second panel starts, because a
    // panel takes the published canvas while building its buttons and keeps what it found.
    gravlin_Tintwell::PaintManager::tintwell = nullptr;
    tintwell->selectedBrush = 0;
    auto& noCanvas = MakePanel<CustomBrushStample>(
        "Lost Panel", [&](CustomBrushStample& p) { p.brushPaint = &holder; });
    EXPECT_TRUE(log.Contains("No Tintwell assigned at Lost Panel"));
    ASSERT_EQ(noCanvas.buttons().size(), 2u);
    Click(noCanvas, 1);
    EXPECT_EQ(tintwell->selectedBrush, 0);  // the canvas is left alone
    // Still the first stamp, put there by the holder; the click on entry 1 did not reach the slot.
    EXPECT_EQ(tintwell->customBrushes[2], holder.brushStample[0]);
}

// A choice and a slider change differ at exactly 64: the choice uses the 16 x 16 picture itself,
// while the slider change makes a 64 x 64 copy. Elsewhere the size is truncated, so 63.9 gives 63
// and 2.5 gives 2.
TEST_F(ImagePanelsTest, BrushSizeSixtyFourIsTheImageAsDrawnAndAnyOtherSizeACopy) {
    const Textures brush = Family("brush", 2, 16, 10);
    CustomBrushPaint& holder = Brushes(brush, {}, {});
    engine::Slider& slider = MakeSlider("Brush Size", 1, 128, 64);
    auto& panel = MakePanel<gravlin_Tintwell::CustomBrushPanel>(
        "Brush Panel", [&](gravlin_Tintwell::CustomBrushPanel& p) {
            p.brushPaint = &holder;
            p.slider = &slider;
        });
    struct Case {
        const char* name;
        float value;
        bool slider;  // through the slider's change, not a choice
        int expectedSize;
        bool expectedUnscaled;
    };
    // The order matters: the first case clicks entry 1 and so makes it current, and the slider
    // cases later rescale that entry.
    const Case cases[] = {
        {"choice at 64", 64, false, 16, true},   {"choice at 63.9", 63.9f, false, 63, false},
        {"choice at 8", 8, false, 8, false},     {"slider at 64", 64, true, 64, false},
        {"slider at 2.5", 2.5f, true, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set to another slot before each case, so that the 0 expected below can only come from
        // the action under test.
        tintwell->selectedBrush = 2;
        // Set without a change event, so that only the path named in the case runs.
        slider.SetValueWithoutNotify(c.value);
        if (c.slider)
            panel.OnSliderChange();
        else
            Click(panel, 1);
        const TextureHandle& got = tintwell->customBrushes[0];
        ASSERT_TRUE(got);
        EXPECT_EQ(got == brush[1], c.expectedUnscaled);
        EXPECT_EQ(got->Width(), c.expectedSize);
        EXPECT_EQ(got->Height(), c.expectedSize);
        EXPECT_EQ(tintwell->selectedBrush, 0);
        // Re-read at once: the canvas stamps the copy, in the brush's colour.
        EXPECT_EQ(tintwell->customBrushWidth, c.expectedSize);
        ASSERT_EQ(tintwell->customBrushBytes.size(), size_t(c.expectedSize * c.expectedSize * 4));
        // The red of entry 1, which is 10 + 1. The picture has a single colour, so resampling it
        // to any size leaves this byte and the alpha unchanged.
        EXPECT_EQ(tintwell->customBrushBytes[0], 11);
        EXPECT_EQ(tintwell->customBrushBytes[3], 255);
        EXPECT_EQ(brush[1]->Width(), 16);  // the source is not changed
    }
}

// A refused size must leave everything as it was: the slot, the current index and the canvas's
// selection. The canvas is 256 x 256 here, so 257 is the smallest whole size that is too large.
TEST_F(ImagePanelsTest, SizesThatAreNoSizeAndBrushesLargerThanTheCanvasAreRefused) {
    CustomBrushPaint& holder = Brushes(Family("brush", 2, 16, 10), {}, {});
    // Replaced after the holder was created, so the holder never installed this picture and stamp
    // slot 2 is still empty when the stamp panel starts.
    holder.brushStample = {Picture("huge stamp", 300, 20, 90)};
    // The range is made this wide so that the slider passes the bad values on to the panel instead
    // of clamping them to usable ones.
    engine::Slider& slider = MakeSlider("Brush Size", -10, 1e31f, 64);
    auto& panel = MakePanel<gravlin_Tintwell::CustomBrushPanel>(
        "Brush Panel", [&](gravlin_Tintwell::CustomBrushPanel& p) {
            p.brushPaint = &holder;
            p.slider = &slider;
        });
    auto& stamps = MakePanel<CustomBrushStample>(
        "Stamp Panel", [&](CustomBrushStample& p) { p.brushPaint = &holder; });
    const TextureHandle kept = tintwell->customBrushes[0];
    // The slider itself turns a NaN into its bottom value.
    const float values[] = {0, 0.5f, -3, std::numeric_limits<float>::quiet_NaN(), 257, 1e30f};
    for (float value : values) {
        SCOPED_TRACE(value);
        engine::LogCapture log;
        slider.SetValueWithoutNotify(value);
        panel.OnSliderChange();
        Click(panel, 1);
        EXPECT_EQ(tintwell->customBrushes[0], kept);
        // The click asked for entry 1, but a refused entry returns from Select before the index is
        // written, so entry 0 stays current.
        EXPECT_EQ(panel.indexCurrent, 0);
        // One warning comes from the slider change and one from the click; both end in the same
        // size check.
        ASSERT_EQ(log.Messages(engine::LogLevel::Warning).size(), 2u);
        EXPECT_EQ(log.Messages(engine::LogLevel::Warning)[0],
                  "Brush size " + std::to_string(slider.value()) +
                      " at Brush Panel does not fit the canvas: the previous brush is kept");
    }
    // A fresh capture for the stamp, which has no slider and is refused for its own size: its
    // height of 20 would fit, but its width of 300 exceeds 256.
    engine::LogCapture log;
    tintwell->selectedBrush = 0;
    Click(stamps, 0);
    EXPECT_EQ(tintwell->selectedBrush, 0);
    EXPECT_EQ(tintwell->customBrushes[2], nullptr);
    EXPECT_TRUE(
        log.Contains("Brush image huge stamp (300x20) is larger than the canvas "
                     "(256x256) at Stamp Panel: the previous brush is kept"));
}

// Both panels write the same slot, so `selectedPattern` is 1 after each step and cannot tell them
// apart. The red byte can: patterns start at 40 and glitters at 50. The steps alternate, so each
// choice has to replace the other panel's picture.
TEST_F(ImagePanelsTest, PatternsAndGlittersShareSlotOneTheLastChosenPainting) {
    AddPatternAndGlitter& holder =
        Patterns(Family("pattern", 2, 4, 40), Family("glitter", 2, 4, 50), {}, {});
    auto& patterns = MakePanel<gravlin_Tintwell::PatternPanel>(
        "Pattern Panel", [&](gravlin_Tintwell::PatternPanel& p) { p.PatternGlitter = &holder; });
    auto& glitters = MakePanel<gravlin_Tintwell::GlitterPanel>(
        "Glitter Panel", [&](gravlin_Tintwell::GlitterPanel& p) { p.PatternGlitter = &holder; });
    struct Step {
        ImageChoicePanel* panel;
        size_t button;
        uint8_t expectedRed;
    };
    const Step steps[] = {
        {&patterns, 1, 41}, {&glitters, 1, 51}, {&patterns, 0, 40}, {&glitters, 0, 50}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.panel->name());
        Click(*s.panel, s.button);
        EXPECT_EQ(tintwell->selectedPattern, 1);
        // A 4 x 4 picture at four bytes per pixel, 64 bytes in all.
        ASSERT_EQ(tintwell->patternBrushBytes.size(), 4u * 4 * 4);
        EXPECT_EQ(tintwell->patternBrushBytes[0], s.expectedRed);
    }
}

// This panel shows one picture and paints another: the preview must be the icon, while the slot
// and the bytes must come from the texture, with red 70 + 1 rather than the icon's 200.
TEST_F(ImagePanelsTest, ImageTexturesShowTheIconAndPaintTheTexture) {
    const Textures texture = Family("tex", 2, 4, 70);
    AddPatternAndGlitter& holder = Patterns(Family("pattern", 1, 4, 40), {}, {}, texture);
    auto& panel = MakePanel<ImageTexture>("Texture Panel",
                                          [&](ImageTexture& p) { p.PatternGlitter = &holder; });
    Click(panel, 1);
    EXPECT_EQ(panel.selectCurrent, 1);
    EXPECT_EQ(panel.current->texture, holder.imageIcon[1]);
    EXPECT_EQ(tintwell->customPatterns[2], texture[1]);
    EXPECT_EQ(tintwell->selectedPattern, 2);
    EXPECT_EQ(tintwell->patternBrushBytes[0], 71);
}

// These two panels share no rows object, so each counts as painting and puts its own choice back
// whenever it is enabled. The image brush is chosen in between to change both the slot and the
// colour override, which the stamps must then restore.
TEST_F(ImagePanelsTest, ReopeningAPanelPutsItsChoiceAndColourOverrideBack) {
    CustomBrushPaint& holder = Brushes({}, Family("image", 2, 8, 20), Family("stamp", 3, 8, 30));
    auto& stamps = MakePanel<CustomBrushStample>(
        "Stamp Panel", [&](CustomBrushStample& p) { p.brushPaint = &holder; });
    auto& images = MakePanel<gravlin_Tintwell::CustomBrushImage>(
        "Image Panel", [&](gravlin_Tintwell::CustomBrushImage& p) { p.brushPaint = &holder; });
    Click(stamps, 2);
    stamps.gameObject().SetActive(false);
    Click(images, 1);
    EXPECT_EQ(tintwell->selectedBrush, 1);
    EXPECT_FALSE(tintwell->overrideCustomBrushColor);

    // Checked without a frame in between, as the selection is made while the object is being
    // enabled. The red of 32 is stamp entry 2, 30 + 2.
    stamps.gameObject().SetActive(true);
    EXPECT_EQ(tintwell->selectedBrush, 2);
    EXPECT_EQ(tintwell->customBrushes[2], holder.brushStample[2]);
    EXPECT_TRUE(tintwell->overrideCustomBrushColor);
    EXPECT_EQ(tintwell->customBrushBytes[0], 32);
    EXPECT_EQ(stamps.RingedButton(), 2);
}

// The brush card: image brushes (their own colours) over tips (the chosen
// colour) in one card. The row chosen from last paints, is alone ringed, and
// is what the card puts back when it opens again.
TEST_F(ImagePanelsTest, TheRowOfACardChosenFromLastIsRingedAndPaintsAfterReopening) {
    CustomBrushPaint& holder = Brushes(Family("tip", 2, 8, 10), Family("image", 3, 8, 20), {});
    engine::SceneObject& card = Rectangle("Brush Card", nullptr, 0, 0, 800, 200);
    // Closed until both rows are set up, so that they start together and join the card in one go
    // when it opens.
    card.SetActive(false);
    ChoiceRows& rows = card.AddComponent<ChoiceRows>();
    const auto row = [&](auto& panel) {
        panel.brushPaint = &holder;
        panel.rows = &rows;
        panel.buttonTemplate = buttonTemplate->GetComponent<engine::Button>();
    };
    engine::SceneObject& imagesObject = Rectangle("Image Brushes", &card, 0, 0, 800, 100);
    auto& images = imagesObject.AddComponent<gravlin_Tintwell::CustomBrushImage>();
    row(images);
    engine::SceneObject& tipsObject = Rectangle("Brushes", &card, 0, 100, 800, 100);
    auto& tips = tipsObject.AddComponent<gravlin_Tintwell::CustomBrushPanel>();
    row(tips);
    const auto reopen = [&] {
        card.SetActive(false);
        Frame();
        // Moves the canvas away from both rows while the card is closed. Otherwise the old values
        // would still be there and the test would pass even if reopening restored nothing.
        tintwell->selectedBrush = 2;  // a stamp meanwhile
        tintwell->overrideCustomBrushColor = false;
        card.SetActive(true);
        Frame();
    };
    struct Expected {
        int brush;
        bool override;
        int imagesRing, tipsRing;
        uint8_t red;  // of the brush the canvas paints with
    };
    const auto expect = [&](const char* what, Expected e) {
        SCOPED_TRACE(what);
        EXPECT_EQ(tintwell->selectedBrush, e.brush);
        EXPECT_EQ(tintwell->overrideCustomBrushColor, e.override);
        EXPECT_EQ(images.RingedButton(), e.imagesRing);
        EXPECT_EQ(tips.RingedButton(), e.tipsRing);
        ASSERT_FALSE(tintwell->customBrushBytes.empty());
        EXPECT_EQ(tintwell->customBrushBytes[0], e.red);
    };
    card.SetActive(true);
    Frame();
    // Both rows have built by now and each selected its entry 0, but only the tips, which joined
    // last, show a ring; -1 stands for the image row without one.
    expect("opened: the tips, built last", {0, true, -1, 0, 10});
    Click(images, 2);
    expect("an image brush chosen", {1, false, 2, -1, 22});
    reopen();
    expect("reopened after the image brush", {1, false, 2, -1, 22});
    // A second reopening shows that the first did not move the mark. Both rows are enabled each
    // time, and the tips must hold back their own choice or they would replace the image brush.
    reopen();
    expect("and again", {1, false, 2, -1, 22});
    Click(tips, 1);
    expect("a tip chosen", {0, true, -1, 1, 11});
    reopen();
    expect("reopened after the tip", {0, true, -1, 1, 11});
}

// The pattern card's textures, glitters and patterns: wood chosen, wood
// ringed and painted, also after the card closes and opens again.
TEST_F(ImagePanelsTest, ThePatternCardPaintsTheRowItRingsAfterEveryReopening) {
    const Textures texture = Family("tex", 2, 4, 70);
    AddPatternAndGlitter& holder =
        Patterns(Family("pattern", 2, 4, 40), Family("glitter", 2, 4, 50), {}, texture);
    engine::SceneObject& card = Rectangle("Pattern Card", nullptr, 0, 0, 800, 300);
    card.SetActive(false);
    ChoiceRows& rows = card.AddComponent<ChoiceRows>();
    // Returns the panel as its base type, so that rows of three different classes can be clicked
    // and asked for their ring in the same way.
    const auto add = [&](auto& panel) -> ImageChoicePanel& {
        panel.PatternGlitter = &holder;
        panel.rows = &rows;
        panel.buttonTemplate = buttonTemplate->GetComponent<engine::Button>();
        return panel;
    };
    ImageChoicePanel& textures =
        add(Rectangle("Textures", &card, 0, 0, 800, 100).AddComponent<ImageTexture>());
    ImageChoicePanel& glitters = add(Rectangle("Glitters", &card, 0, 100, 800, 100)
                                         .AddComponent<gravlin_Tintwell::GlitterPanel>());
    ImageChoicePanel& patterns = add(Rectangle("Patterns", &card, 0, 200, 800, 100)
                                         .AddComponent<gravlin_Tintwell::PatternPanel>());
    card.SetActive(true);
    Frame();
    const auto ringed = [&] {
        return std::vector<int>{textures.RingedButton(), glitters.RingedButton(),
                                patterns.RingedButton()};
    };
    // Nothing has been chosen yet, so the patterns, built last, paint with their first entry.
    EXPECT_EQ(ringed(), (std::vector<int>{-1, -1, 0}));
    EXPECT_EQ(tintwell->selectedPattern, 1);
    Click(textures, 1);  // the wood
    // The first pass checks the state right after the click, and the two later ones check it after
    // one and two reopenings. The card is opened once more at the end, ready for the glitter
    // click.
    for (int reopening = 0; reopening < 3; ++reopening) {
        SCOPED_TRACE(reopening);
        EXPECT_EQ(ringed(), (std::vector<int>{1, -1, -1}));
        EXPECT_EQ(tintwell->selectedPattern, 2);
        EXPECT_EQ(tintwell->customPatterns[2], texture[1]);
        ASSERT_FALSE(tintwell->patternBrushBytes.empty());
        EXPECT_EQ(tintwell->patternBrushBytes[0], 71);
        card.SetActive(false);
        Frame();
        card.SetActive(true);
        Frame();
    }
    Click(glitters, 1);
    EXPECT_EQ(ringed(), (std::vector<int>{-1, 1, -1}));
    EXPECT_EQ(tintwell->patternBrushBytes[0], 51);
}

// Building selects an entry once per button, so a row of twenty makes twenty selections. The test
// requires that these cost one read of the picture, and that each choice after building costs one
// more.
TEST_F(ImagePanelsTest, BuildingARowReReadsTheImageOnceWhateverItsLength) {
    // Unreadable pictures log each time the canvas reads them: the log counts the reads.
    const std::string unreadable = "Texture 'stamp0' is not readable";
    struct Case {
        const char* name;
        int entries;
        bool pattern;
    };
    const Case cases[] = {{"ten stamps", 10, false}, {"twenty patterns", 20, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both cases use the same stem, so the first picture is called stamp0 in each and one log
        // line serves to count the reads of either kind.
        Textures family = Family("stamp", c.entries, 4, 1);
        for (const TextureHandle& t : family) t->SetReadable(false);
        engine::LogCapture log;
        ImageChoicePanel* panel = nullptr;
        if (c.pattern) {
            AddPatternAndGlitter& holder = Patterns(family, {}, {}, {});
            tintwell->customPatterns[0] = nullptr;  // read with every slot: counted alone
            panel = &MakePanel<gravlin_Tintwell::PatternPanel>(
                "Pattern Panel",
                [&](gravlin_Tintwell::PatternPanel& p) { p.PatternGlitter = &holder; });
        } else {
            CustomBrushPaint& holder = Brushes({}, {}, family);
            panel = &MakePanel<CustomBrushStample>(
                "Stamp Panel", [&](CustomBrushStample& p) { p.brushPaint = &holder; });
        }
        EXPECT_EQ(panel->buttons().size(), size_t(c.entries));
        const auto reads = [&] {
            const std::vector<std::string> lines = log.Messages();
            return std::count(lines.begin(), lines.end(), unreadable);
        };
        EXPECT_EQ(reads(), 1);
        // Entry 0 is already the current one; choosing it again must still read it.
        Click(*panel, 0);  // after building, every choice reads
        EXPECT_EQ(reads(), 2);
        // Closes this row before the next case builds another.
        panel->gameObject().SetActive(false);
    }
}

class PatternToggleTest : public ImagePanelsTest {
protected:
    // The choices panel starts hidden and the toggle starts off without an event, so whatever a
    // test sees afterwards comes from its own switching. The frame at the end starts the
    // component, and with it the checks that log missing parts; a test must therefore set the
    // canvas flag before calling this.
    gravlin_Tintwell::ToggleCustomPatternModeUI& MakeToggle(bool withPanel) {
        panel = &Rectangle("Pattern Choices", nullptr, 0, 300, 100, 100);
        panel->SetActive(false);
        engine::SceneObject& object = Panel("Pattern Toggle", 0, 0, 80, 80);
        toggle = &object.AddComponent<engine::Toggle>();
        toggle->SetIsOnWithoutNotify(false);
        auto& mode = object.AddComponent<gravlin_Tintwell::ToggleCustomPatternModeUI>();
        if (withPanel) mode.customPanel = panel;
        Frame();
        return mode;
    }
    engine::SceneObject* panel = nullptr;
    engine::Toggle* toggle = nullptr;
};

// Switching off is not the reverse of switching on: the panel disappears, but the canvas goes on
// painting patterns until another mode is selected.
TEST_F(PatternToggleTest, OnShowsThePanelAndPaintsPatternsOffOnlyHidesIt) {
    tintwell->useCustomPatterns = true;
    MakeToggle(true);
    toggle->SetIsOn(true);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(tintwell->drawMode, DrawMode::Pattern);
    toggle->SetIsOn(false);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(tintwell->drawMode, DrawMode::Pattern);
}

TEST_F(PatternToggleTest, WithoutPatternsOnTheCanvasTheToggleIsSwitchedOff) {
    engine::LogCapture log;
    tintwell->useCustomPatterns = false;
    MakeToggle(false);
    // Compares the whole log, so the two messages must come in this order with nothing else beside
    // them. The lack of a panel does not stop the second check from running.
    EXPECT_EQ(log.Messages(), (std::vector<std::string>{
                                  "No customPanel assigned at Pattern Toggle",
                                  "No useCustomPatterns enabled, disabling custom brush button"}));
    EXPECT_FALSE(toggle->interactable);
    // Switched from code, which works even though the toggle no longer accepts input; the
    // unchanged mode shows that it has no effect on the canvas.
    toggle->SetIsOn(true);
    EXPECT_EQ(tintwell->drawMode, DrawMode::Default);
}

}  // namespace
}  // namespace tools_testing
