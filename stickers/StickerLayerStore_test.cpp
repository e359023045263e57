/*
 * Checks how sticker layers are written to a settings store and read back, with the entry names
 * and log lines spelled out in full so that a change to the stored format fails here. Most tests
 * save a layer or write entries by hand, load it and compare both the values and the captured
 * warnings. They run on a store in memory; the byte comparison uses a real file that is closed and
 * opened again. The later tests cover counts and values from outside, and pages kept in screen
 * units.
 */
#include "stickers/StickerLayerStore.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/io/SettingsStore.h"
#include "engine/io/SettingsStoreTesting_test.h"
#include "testsupport/TempDir.h"

namespace {

using engine::LogCapture;
using engine::LogLevel;
using engine::SettingsStore;
using stickers::ImageStickerValues;
using stickers::TextStickerValues;

// Position, colour, rotation and size differ from what Text() below fills in, so a field that
// silently fell back to the template would show up in a comparison.
const TextStickerValues kTextTemplate{100, 200, 0.2f, 0.4f, 0.6f, 0, "New Text", 50, 0};
const ImageStickerValues kImageTemplate{300, 400, 0, 0, 256};

// The fixed fractions, -12.25 and 0.5, are exact in binary, so they can be compared with plain
// equality after a trip through text.
TextStickerValues Text(float x, const char* text, int font) {
    return {x, -12.25f, 1, 0, 0.5f, 315, text, 64, font};
}

class StickerLayerStore : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture object for each test, so every test begins with an empty
    // store.
    std::unique_ptr<SettingsStore> store = SettingsStore::OpenInMemory();
};

TEST_F(StickerLayerStore, StoresBothLayersUnderTheirKeysAndReadsEveryFieldBack) {
    // The second text holds a character of four UTF-8 bytes, which has to pass the cleaning
    // unharmed.
    const std::vector<TextStickerValues> texts = {Text(10.5f, "Hi", 2),
                                                  Text(-7, "\xF0\x9F\x90\xB1 cat", 3)};
    // The sizes 32 and 400 are the two ends of a picture's range and must come back without a
    // warning.
    const std::vector<ImageStickerValues> images = {
        {1, 2, 45, 3, 237.5f}, {5.5f, 6, 0, 0, 32}, {9, 9, 180, 23, 400}};
    stickers::SaveTextLayer(*store, "page3", texts);
    stickers::SaveImageLayer(*store, "page3", images);

    EXPECT_EQ(store->GetInt("Child Count Textpage3"), 2);
    EXPECT_EQ(store->GetInt("Child Count Imagepage3"), 3);
    // The first sticker's name has no number, so the key is the field, "Text" and "page3" in a
    // row; the second sticker is "Text1".
    EXPECT_EQ(store->GetString("PosisitionTextpage3"), "10.5,-12.25");
    EXPECT_EQ(store->GetString("ColorText1page3"), "1,0,0.5");
    EXPECT_FLOAT_EQ(store->GetFloat("RotationText1page3"), 315);
    // The first "Text" is the field and "Text1" is the sticker, which is why the word appears
    // twice.
    EXPECT_EQ(store->GetString("TextText1page3"), "\xF0\x9F\x90\xB1 cat");
    EXPECT_EQ(store->GetInt("SizeTextTextpage3"), 64);
    EXPECT_EQ(store->GetInt("Font IndexText1page3"), 3);
    EXPECT_EQ(store->GetString("PosisitionImage1page3"), "5.5,6");
    EXPECT_EQ(store->GetInt("Image IndexImage2page3"), 23);
    EXPECT_EQ(store->GetFloat("SizeImageImagepage3"), 237.5f);
    EXPECT_EQ(store->GetFloat("SizeImageImage1page3"), 32);

    LogCapture log;
    // Four fonts make 3 the highest index allowed, and 24 pictures make it 23. Both are used
    // above, so an upper bound that is one too low would fail here.
    EXPECT_EQ(stickers::LoadTextLayer(*store, "page3", kTextTemplate, 4), texts);
    EXPECT_EQ(stickers::LoadImageLayer(*store, "page3", kImageTemplate, 24), images);
    EXPECT_TRUE(log.Messages(LogLevel::Warning).empty());
}

// One artwork key is the beginning of the other, and keys are joined without separators. Loading
// "paper1" must still find its own count of 1 and not the 2 of "paper10".
TEST_F(StickerLayerStore, DrawingSlotsOfOneSheetKeepSeparateLayers) {
    stickers::SaveImageLayer(*store, "paper1", std::vector<ImageStickerValues>{{1, 1, 0, 1}});
    stickers::SaveImageLayer(*store, "paper10",
                             std::vector<ImageStickerValues>{{2, 2, 0, 2}, {3, 3, 0, 3}});
    EXPECT_EQ(stickers::LoadImageLayer(*store, "paper1", kImageTemplate, 24)->size(), 1u);
    EXPECT_EQ(stickers::LoadImageLayer(*store, "paper10", kImageTemplate, 24)->at(1).imageIndex, 3);
}

TEST_F(StickerLayerStore, AStickerDeletedInTheMiddleLeavesTheOthersWithTheirOwnValues) {
    stickers::SaveTextLayer(*store, "page1",
                            std::vector{Text(1, "a", 0), Text(2, "b", 1), Text(3, "c", 2)});
    // On screen "Text" and "Text2" remain; they are stored in sequence.
    const std::vector<TextStickerValues> left = {Text(1, "a", 0), Text(3, "c", 2)};
    // The second save writes "c" over the entries of "Text1" and, as the count drops from 3 to 2,
    // removes those of "Text2".
    stickers::SaveTextLayer(*store, "page1", left);
    EXPECT_EQ(stickers::LoadTextLayer(*store, "page1", kTextTemplate, 4), left);
    // Looks at the store itself, because a load stops at the count and would not notice entries
    // left behind.
    EXPECT_FALSE(store->HasKey("TextText2page1"));
    EXPECT_FALSE(store->HasKey("PosisitionText2page1"));
    EXPECT_FALSE(store->HasKey("Font IndexText2page1"));
}

TEST_F(StickerLayerStore, AnEmptiedLayerStoresZeroAndNothingComesBack) {
    stickers::SaveImageLayer(*store, "page1", std::vector<ImageStickerValues>{{1, 2, 3, 4}});
    // With an empty list no sticker is written; the old count of 1 is what leads to the removal of
    // the first picture's entries.
    stickers::SaveImageLayer(*store, "page1", {});
    // The default of -1 tells a stored 0 from a count that is missing.
    EXPECT_EQ(store->GetInt("Child Count Imagepage1", -1), 0);
    EXPECT_FALSE(store->HasKey("PosisitionImagepage1"));
    EXPECT_FALSE(store->HasKey("SizeImageImagepage1"));
    EXPECT_EQ(stickers::LoadImageLayer(*store, "page1", kImageTemplate, 24), std::nullopt);
    // A key that was never saved gives the same answer as an emptied layer.
    EXPECT_EQ(stickers::LoadTextLayer(*store, "never", kTextTemplate, 4), std::nullopt);
}

TEST_F(StickerLayerStore, ReadsDecimalCommaTextOfOlderStores) {
    store->SetInt("Child Count Textpage1", 1);
    store->SetString("PosisitionTextpage1", "12,5,-3,25");
    // Six pieces for three numbers: they pair up as 0.75, 0.5 and 0.25.
    store->SetString("ColorTextpage1", "0,75,0,5,0,25");
    // There is no units entry, so this goes through the legacy frame. Its defaults, scale 1 and no
    // offset, leave the numbers as they are.
    const auto layer = stickers::LoadTextLayer(*store, "page1", kTextTemplate, 4);
    ASSERT_TRUE(layer);
    EXPECT_EQ(layer->at(0).x, 12.5f);
    EXPECT_EQ(layer->at(0).y, -3.25f);
    EXPECT_EQ(layer->at(0).red, 0.75f);
    EXPECT_EQ(layer->at(0).green, 0.5f);
    // Text and size were never written, so they show the values used for missing entries.
    EXPECT_EQ(layer->at(0).text, "New Text");
    EXPECT_EQ(layer->at(0).size, 50);
}

TEST_F(StickerLayerStore, BadStoredValuesKeepTheTemplatesAndWarnOnce) {
    struct Case {
        const char* name;
        // A plain function pointer is enough, since the lambdas in the table capture nothing.
        void (*write)(SettingsStore&);
        TextStickerValues expected;
        const char* warning;
    };
    const TextStickerValues t = kTextTemplate;
    // Builds an expected sticker from the template with one change, so each row names just the
    // field that differs.
    auto with = [&](auto change) {
        TextStickerValues v = t;
        change(v);
        return v;
    };
    // A size beyond the range moves to the nearer end, whereas one that is no number keeps the
    // template's 50. Rotation is the other exception: it falls back to 0, which is also the
    // template's value here.
    const Case cases[] = {
        {"position missing", [](SettingsStore& s) { s.DeleteKey("PosisitionTextp"); }, t,
         "Stored text sticker Text of p has no Posisition; it keeps the template's value"},
        {"position fuzzed", [](SettingsStore& s) { s.SetString("PosisitionTextp", "NaN,\x01zz"); },
         t,
         "Stored text sticker Text of p: Posisition \"NaN,zz\" is not readable; it keeps the "
         "template's value"},
        {"colour missing", [](SettingsStore& s) { s.DeleteKey("ColorTextp"); }, t,
         "Stored text sticker Text of p has no Color; it keeps the template's value"},
        {"colour too bright", [](SettingsStore& s) { s.SetString("ColorTextp", "2,0,0"); }, t,
         "Stored text sticker Text of p: Color is outside 0..1; it keeps the template's value"},
        {"rotation as text", [](SettingsStore& s) { s.SetString("RotationTextp", "left"); },
         with([](TextStickerValues& v) { v.rotation = 0; }),
         "Stored text sticker Text of p: Rotation \"left\" is not readable; it keeps the "
         "template's value"},
        {"size past the slider", [](SettingsStore& s) { s.SetInt("SizeTextTextp", 1000); },
         with([](TextStickerValues& v) { v.size = 400; }),
         "Stored text sticker Text of p: SizeText 1000 is outside 16..400; it is 400"},
        {"size below the slider", [](SettingsStore& s) { s.SetInt("SizeTextTextp", 3); },
         with([](TextStickerValues& v) { v.size = 16; }),
         "Stored text sticker Text of p: SizeText 3 is outside 16..400; it is 16"},
        {"size as text", [](SettingsStore& s) { s.SetString("SizeTextTextp", "big"); }, t,
         "Stored text sticker Text of p: SizeText \"big\" is not readable; it keeps the "
         "template's value"},
        {"font past the list", [](SettingsStore& s) { s.SetInt("Font IndexTextp", 4); }, t,
         "Stored text sticker Text of p: Font Index \"4\" is not readable; it keeps the "
         "template's value"},
        {"text with controls", [](SettingsStore& s) { s.SetString("TextTextp", "a\nb"); },
         with([](TextStickerValues& v) { v.text = "ab"; }),
         "Stored text sticker Text of p: Text \"ab\" is not readable; it keeps the template's "
         "value"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store->DeleteAll();
        // Each case starts from a complete, valid sticker and then alters one entry, so the
        // warning can have no other cause.
        stickers::SaveTextLayer(*store, "p", std::vector{t});
        c.write(*store);
        // Opened after the save and the edit, so it captures what the load logs.
        LogCapture log;
        const auto layer = stickers::LoadTextLayer(*store, "p", t, 4);
        ASSERT_TRUE(layer);
        EXPECT_EQ(layer->at(0), c.expected);
        // Comparing the whole list also fails when a second warning appears.
        EXPECT_EQ(log.Messages(LogLevel::Warning), std::vector<std::string>{c.warning});
    }
}

// A page stored before the panel held a layer at 100 keeps every sticker,
// and stored again keeps the count.
TEST_F(StickerLayerStore, ALayerStoredPastTheHundredComesBackWhole) {
    // 103 lies above the limit for placing stickers, 100, and below the one for reading them,
    // 1000. The remainder keeps the picture index within 0..23.
    std::vector<ImageStickerValues> images;
    for (int i = 0; i < 103; ++i) images.push_back({float(i) - 50, 2.5f * float(i), 0, i % 24});
    stickers::SaveImageLayer(*store, "p", images);
    LogCapture log;
    const auto layer = stickers::LoadImageLayer(*store, "p", kImageTemplate, 24);
    ASSERT_TRUE(layer);
    EXPECT_EQ(*layer, images);
    EXPECT_TRUE(log.Messages(LogLevel::Warning).empty());
    stickers::SaveImageLayer(*store, "p", *layer);
    EXPECT_EQ(store->GetInt("Child Count Imagep"), 103);
    // The last sticker has index 102: x is 102 - 50 = 52 and y is 2.5 * 102 = 255.
    EXPECT_EQ(store->GetString("PosisitionImage102p"), "52,255");
}

TEST_F(StickerLayerStore, BadCountsAndPictureIndicesFromOutside) {
    // A negative count is clamped to 0 and reads as no layer at all.
    store->SetInt("Child Count Imagep", -5);
    EXPECT_EQ(stickers::LoadImageLayer(*store, "p", kImageTemplate, 24), std::nullopt);

    // A count far past anything stored: read up to 1000 names, and only the
    // stickers stored among them come back, with one warning.
    store->SetInt("Child Count Imagep", 2000000000);
    // The names tried run from index 0 to 999. Index 999 is therefore the last one that can come
    // back, and 1000 is the first that can't.
    store->SetString("PosisitionImage7p", "1,2");
    store->SetString("PosisitionImage999p", "3,4");
    store->SetString("PosisitionImage1000p", "5,6");
    {
        LogCapture log;
        const auto layer = stickers::LoadImageLayer(*store, "p", kImageTemplate, 24);
        // Nothing but the position stored: the rest is the template's.
        EXPECT_EQ(layer, (std::vector<ImageStickerValues>{{1, 2, 0, 0, 256}, {3, 4, 0, 0, 256}}));
        // The 998 names without entries are not reported as well: the warning about the limit
        // takes the place of the one about empty names.
        EXPECT_EQ(log.Messages(LogLevel::Warning),
                  std::vector<std::string>{"Stored sticker count Child Count Imagep = 2000000000 "
                                           "is more than 1000; 2 stored stickers come back"});
    }
    // A count past the stored stickers names nothing more.
    store->SetInt("Child Count Imagep", 9);
    {
        LogCapture log;
        EXPECT_EQ(stickers::LoadImageLayer(*store, "p", kImageTemplate, 24),
                  (std::vector<ImageStickerValues>{{1, 2, 0, 0, 256}}));
        EXPECT_EQ(log.Messages(LogLevel::Warning),
                  std::vector<std::string>{"Stored sticker count Child Count Imagep = 9 names 8 "
                                           "stickers with nothing stored; they are left out"});
    }
    // The names of index 0 to 2 have nothing stored, so the layer ends up empty and is reported as
    // none.
    store->SetInt("Child Count Imagep", 3);
    EXPECT_EQ(stickers::LoadImageLayer(*store, "p", kImageTemplate, 24), std::nullopt);

    store->SetInt("Child Count Imagep", 1);
    store->SetString("PosisitionImagep", "1,2");
    // -1 is below the first index and falls back to 0, while the position beside it is still
    // taken.
    store->SetInt("Image IndexImagep", -1);
    EXPECT_EQ(stickers::LoadImageLayer(*store, "p", kImageTemplate, 24)->at(0),
              (ImageStickerValues{1, 2, 0, 0, 256}));
}

// A picture's size comes back as stored; one stored before sizes were kept
// has the template's, silently; one beyond the size slider's range comes
// back at its end (a picture's low end is 32), and one that is no number or
// not finite keeps the template's.
TEST_F(StickerLayerStore, APictureComesBackAtItsStoredSize) {
    struct Case {
        const char* name;
        void (*write)(SettingsStore&);
        float size;
        // A list and not a single text, because some of these cases must log nothing.
        std::vector<std::string> warnings;
    };
    const Case cases[] = {
        {"as stored", [](SettingsStore&) {}, 123.25f, {}},
        {"stored before sizes were kept",
         [](SettingsStore& s) { s.DeleteKey("SizeImageImagep"); },
         256,
         {}},
        {"past the slider",
         [](SettingsStore& s) { s.SetFloat("SizeImageImagep", 1000); },
         400,
         {"Stored picture sticker Image of p: SizeImage 1000 is outside 32..400; it is 400"}},
        {"below the slider",
         [](SettingsStore& s) { s.SetFloat("SizeImageImagep", 20.5f); },
         32,
         {"Stored picture sticker Image of p: SizeImage 20.5 is outside 32..400; it is 32"}},
        {"negative",
         [](SettingsStore& s) { s.SetFloat("SizeImageImagep", -50); },
         32,
         {"Stored picture sticker Image of p: SizeImage -50 is outside 32..400; it is 32"}},
        {"huge",
         [](SettingsStore& s) { s.SetFloat("SizeImageImagep", 3e38f); },
         400,
         {"Stored picture sticker Image of p: SizeImage 3e+38 is outside 32..400; it is 400"}},
        {"not a number",
         [](SettingsStore& s) { s.SetFloat("SizeImageImagep", std::nanf("")); },
         256,
         {"Stored picture sticker Image of p: SizeImage \"nan\" is not readable; it keeps the "
          "template's value"}},
        {"infinite",
         [](SettingsStore& s) {
             // Infinity is a float the store can hold, yet it is treated as unreadable and not
             // clamped to 400 like the huge finite value above.
             s.SetFloat("SizeImageImagep", std::numeric_limits<float>::infinity());
         },
         256,
         {"Stored picture sticker Image of p: SizeImage \"inf\" is not readable; it keeps the "
          "template's value"}},
        {"as text",
         [](SettingsStore& s) { s.SetString("SizeImageImagep", "big"); },
         256,
         {"Stored picture sticker Image of p: SizeImage \"big\" is not readable; it keeps the "
          "template's value"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store->DeleteAll();
        // 123.25 differs from the template's 256 and from both ends of the range, so the size
        // alone shows which path the load took.
        stickers::SaveImageLayer(*store, "p",
                                 std::vector<ImageStickerValues>{{7, 8, 90, 2, 123.25f}});
        c.write(*store);
        LogCapture log;
        const auto layer = stickers::LoadImageLayer(*store, "p", kImageTemplate, 24);
        ASSERT_TRUE(layer);
        // The other fields must stay as stored, whatever happened to the size.
        EXPECT_EQ(layer->at(0), (ImageStickerValues{7, 8, 90, 2, c.size}));
        EXPECT_EQ(log.Messages(LogLevel::Warning), c.warnings);
    }
}

// Layers read back from the store's file and stored again leave every stored
// row as it was, to the byte.
TEST_F(StickerLayerStore, LayersReadFromTheFileAndStoredAgainKeepEveryByte) {
    testsupport::TempDir dir;
    const auto file = dir / engine::kSettingsFileName;
    // 0.1 and 0.001 have no exact binary form. They show that the written text gives back the same
    // float, and that this float gives the same text again.
    const std::vector<TextStickerValues> texts = {Text(-340, "Hi \xF0\x9F\x90\xB1", 1),
                                                  Text(0.1f, "New Text", 0), Text(1e-3f, "x", 3)};
    const std::vector<ImageStickerValues> images = {{-390, -160, 90.5f, 0, 317.75f},
                                                    {0, 2.5f, 359, 9, 40}};
    {
        // The store lives in its own block so that it is closed before the rows are read from the
        // file.
        auto stored = SettingsStore::Open(file);
        stickers::SaveTextLayer(*stored, "blank_sheet0", texts);
        stickers::SaveImageLayer(*stored, "blank_sheet0", images);
    }
    const auto before = engine::testing::StoredRows(file);
    // Six fields for each of 3 texts, four for each of 2 pictures, two counts and one units entry:
    // 18 + 8 + 2 + 1 = 29 rows.
    ASSERT_EQ(before.size(), size_t(6 * 3 + 4 * 2 + 2 + 1));  // and the units
    {
        // A store opened anew has to take its values from the file, not from what the first one
        // held in memory.
        auto stored = SettingsStore::Open(file);
        const auto readTexts = stickers::LoadTextLayer(*stored, "blank_sheet0", kTextTemplate, 4);
        const auto readImages =
            stickers::LoadImageLayer(*stored, "blank_sheet0", kImageTemplate, 24);
        ASSERT_TRUE(readTexts && readImages);
        EXPECT_EQ(*readTexts, texts);
        EXPECT_EQ(*readImages, images);
        stickers::SaveTextLayer(*stored, "blank_sheet0", *readTexts);
        stickers::SaveImageLayer(*stored, "blank_sheet0", *readImages);
    }
    // The rows are compared as a whole, so an entry that was added, lost or rewritten differently
    // would fail.
    EXPECT_EQ(engine::testing::StoredRows(file), before);
}

// A slot as the build before stickers were kept on the picture stored it: a
// text dragged to (300, 300) and the apple to (250, 560) of the 1280 x 800
// window, y down, with no "Sticker Units" entry. Read through the frame of that
// window (the page fills it, 1.6 picture pixels to a window pixel), they land
// on the same spot of the picture and the text keeps its look; stored again,
// the page says so and is never converted twice.
TEST_F(StickerLayerStore, StickersStoredInScreenUnitsAreMovedOntoThePictureOnce) {
    store->SetInt("Child Count Textblank_sheet0", 1);
    // Measured from the middle of the window with y up: 300 - 640 = -340 and 400 - 300 = 100.
    store->SetString("PosisitionTextblank_sheet0", "-340,100");
    store->SetString("ColorTextblank_sheet0", "0.15,0.15,0.15");
    store->SetFloat("RotationTextblank_sheet0", 0);
    store->SetString("TextTextblank_sheet0", "New Text");
    store->SetInt("SizeTextTextblank_sheet0", 50);
    store->SetInt("Font IndexTextblank_sheet0", 0);
    store->SetInt("Child Count Imageblank_sheet0", 1);
    // In the same way 250 - 640 = -390 and 400 - 560 = -160. No size is written for the picture,
    // so the template's is expected.
    store->SetString("PosisitionImageblank_sheet0", "-390,-160");
    store->SetFloat("RotationImageblank_sheet0", 0);
    store->SetInt("Image IndexImageblank_sheet0", 0);
    const stickers::LegacyFrame window{1.6f, 0, 0};

    LogCapture log;
    // Both layers are loaded before either is saved: the first save sets the units entry for the
    // page, and a layer loaded after it would not be moved.
    const auto texts = stickers::LoadTextLayer(*store, "blank_sheet0", kTextTemplate, 4, window);
    const auto images =
        stickers::LoadImageLayer(*store, "blank_sheet0", kImageTemplate, 24, window);
    ASSERT_TRUE(texts && images);
    // Each number is the stored one times 1.6: -340 gives -544, 100 gives 160 and the font size 50
    // gives 80.
    EXPECT_EQ(
        *texts,
        (std::vector<TextStickerValues>{{-544, 160, 0.15f, 0.15f, 0.15f, 0, "New Text", 80, 0}}));
    // The position is scaled to (-624, -256), but the size remains the template's 256.
    EXPECT_EQ(*images, (std::vector<ImageStickerValues>{{-624, -256, 0, 0, 256}}));
    EXPECT_EQ(log.Messages(LogLevel::Info),
              (std::vector<std::string>{
                  "Stickers Child Count Textblank_sheet0 were stored in screen units; they are "
                  "placed on the picture",
                  "Stickers Child Count Imageblank_sheet0 were stored in screen units; they are "
                  "placed on the picture"}));

    stickers::SaveTextLayer(*store, "blank_sheet0", *texts);
    stickers::SaveImageLayer(*store, "blank_sheet0", *images);
    EXPECT_EQ(store->GetString("Sticker Unitsblank_sheet0"), "Picture");
    EXPECT_EQ(store->GetString("PosisitionTextblank_sheet0"), "-544,160");
    EXPECT_EQ(store->GetInt("SizeTextTextblank_sheet0"), 80);
    EXPECT_EQ(store->GetString("PosisitionImageblank_sheet0"), "-624,-256");
    EXPECT_EQ(store->GetFloat("SizeImageImageblank_sheet0"), 256);
    // The same frame is passed again and must now have no effect. A second conversion would put
    // the text at x = -870.4 with size 128.
    EXPECT_EQ(stickers::LoadTextLayer(*store, "blank_sheet0", kTextTemplate, 4, window), texts);
    EXPECT_EQ(stickers::LoadImageLayer(*store, "blank_sheet0", kImageTemplate, 24, window), images);
}

}  // namespace
