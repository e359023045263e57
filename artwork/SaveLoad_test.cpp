/*
 * Drives SaveLoad through whole painting scenes and compares the canvas, the settings and the
 * committed text before and after. The tests tell two stages apart: Prefs::GetString shows a text
 * as soon as it is handed over, Committed what the store has written, which may need further
 * frames or a Save. UseStickers is called where the order of the sticker calls is checked, since
 * these are noted in journal. Several tests open a second scene for the same page after a save,
 * because only a fresh canvas shows what Load brings back.
 */
#include "artwork/SaveLoad.h"

#include <gtest/gtest.h>

#include <random>

#include <sqlite3.h>

#include "artwork/ArtworkStore.h"
#include "artwork/PaintingScene_test.h"
#include "engine/core/Log.h"
#include "engine/io/Base64.h"
#include "engine/io/Png.h"
#include "testsupport/RefusingThreads.h"

namespace artwork {
namespace {

using engine::LogCapture;
using engine::LogLevel;
using testing::ArtworkTest;
using testing::Outline;
using testing::PaintingScene;

engine::InputEvent AppEvent(engine::InputEventType type) {
    engine::InputEvent e;
    e.type = type;
    return e;
}

// Every byte different, alpha included, so that nothing is lost unnoticed.
void PaintNoise(gravlin_Tintwell::Tintwell& canvas, unsigned seed) {
    // A fixed seed gives the same bytes on every run.
    std::mt19937 random(seed);
    for (uint8_t& byte : canvas.pixels) byte = uint8_t(random());
    canvas.UpdateTexture();
}

class SaveLoadTest : public ArtworkTest {};

TEST_F(SaveLoadTest, SaveWritesAnUprightRgbaPngAFrameLaterAndLoadRestoresItExactly) {
    std::vector<std::string> toasts;
    SaveLoad::showMessage = [&](const std::string& text) { toasts.push_back(text); };
    UseStickers();
    std::vector<uint8_t> painted;
    std::string stored;
    {
        PaintingScene scene({Outline("page_cat")});
        PaintNoise(*scene.canvas, 7);
        painted = scene.Pixels();

        // The frame is opened and closed by hand so that the state between Save and the end of the
        // frame can be looked at.
        scene.engine.BeginFrame(1.0 / 60, {});
        scene.saveLoad->Save();
        // Stickers and toast at once, the canvas at the end of the frame.
        EXPECT_EQ(journal, (std::vector<std::string>{"text save", "image save"}));
        EXPECT_EQ(toasts, (std::vector<std::string>{"SAVED TEXTURE"}));
        // SaveTex is still waiting for the end of the frame here, so the key does not exist yet.
        EXPECT_FALSE(engine::Prefs::HasKey("page_cat"));
        scene.engine.EndFrame();

        stored = engine::Prefs::GetString("page_cat");  // readable from the save step on
        // EXPECT_TRUE around == keeps a failure from printing the whole encoded picture.
        EXPECT_TRUE(stored == ImageText(*scene.canvas->GetCanvasAsTexture()));
        scene.FramesUntilCommitted();
        EXPECT_TRUE(Committed("page_cat") == stored);
    }

    auto png = engine::DecodeBase64(stored);
    ASSERT_TRUE(png.ok());
    // A PNG starts with an 8-byte signature, then 4 bytes of chunk length, 4 of chunk type and 4
    // each for width and height; bit depth is therefore byte 24 and colour type byte 25.
    ASSERT_GT(png->size(), 26u);
    EXPECT_EQ((*png)[24], 8) << "bit depth";
    EXPECT_EQ((*png)[25], 6) << "colour type RGBA";
    auto top = engine::DecodePngWithLibrary(*png, engine::RowOrder::TopFirst);
    ASSERT_TRUE(top.ok());
    // One row of the 48-pixel canvas is 192 bytes. Canvas rows run from the bottom, so its top row
    // is the last 192 bytes of painted.
    const size_t row = size_t(48) * 4;
    EXPECT_TRUE(
        std::equal(top->pixels.begin(), top->pixels.begin() + long(row), painted.end() - long(row)))
        << "the PNG's first row is the canvas's top row";

    journal.clear();
    PaintingScene reopened({Outline("page_cat")});
    // Without this difference the equality after Load would prove nothing.
    EXPECT_NE(reopened.Pixels(), painted);
    reopened.saveLoad->Load();
    EXPECT_TRUE(reopened.saveLoad->texBase == stored);
    EXPECT_TRUE(reopened.Pixels() == painted);
    EXPECT_EQ(journal, (std::vector<std::string>{"text load", "image load"}));
}

TEST_F(SaveLoadTest, WithoutAThreadToSpareTheCanvasIsEncodedAtOnceAndStoredTheSame) {
    PaintingScene scene({Outline("page_cat")});
    PaintNoise(*scene.canvas, 3);
    // Encoded from the same canvas by a direct call of ImageText, so it does not depend on how
    // StoreImageText gets its text.
    const std::string expected = ImageText(*scene.canvas->GetCanvasAsTexture());
    {
        testsupport::RefusingThreads refusing;
        StoreImageText("page_cat", scene.canvas->GetCanvasAsTexture());
    }
    // No frame has run since StoreImageText returned, so the text cannot have come from a later
    // frame's work.
    EXPECT_TRUE(engine::Prefs::GetString("page_cat") == expected);
    scene.FramesUntilCommitted();
    EXPECT_TRUE(Committed("page_cat") == expected);
}

TEST_F(SaveLoadTest, PagesAndSlotsKeepSeparateArtwork) {
    struct Choice {
        const char* page;
        int slot;  // -1: colouring mode
        engine::Color32 color;
    };
    // Slots 1 and 10 have keys where one begins with the other, paper1 and paper10, and slot 10 is
    // also half transparent.
    const Choice choices[] = {{"page_cat", -1, {200, 10, 10, 255}},
                              {"page_fish", -1, {10, 200, 10, 255}},
                              {"paper", 0, {10, 10, 200, 255}},
                              {"paper", 1, {90, 90, 10, 255}},
                              {"paper", 10, {10, 90, 90, 128}}};
    int slot = -1;
    // slot is captured by reference, so setting it in the loops below changes the key of the next
    // scene's save or load.
    SaveLoad::artworkKey = [&](const engine::Texture2D& mask) {
        return slot < 0 ? mask.Name() : mask.Name() + std::to_string(slot);
    };
    for (const Choice& c : choices) {
        slot = c.slot;
        PaintingScene scene({Outline(c.page)});
        scene.PaintAll(c.color);
        scene.saveLoad->SaveOnExit();
        // SaveOnExit writes the canvas only at the end of a frame, so one has to run before the
        // scene goes.
        scene.Frame();
    }
    // Loading starts only after all five saves, so a key shared by two choices would show up as
    // the wrong picture.
    for (const Choice& c : choices) {
        SCOPED_TRACE(std::string(c.page) + " " + std::to_string(c.slot));
        slot = c.slot;
        PaintingScene scene({Outline(c.page)});
        scene.saveLoad->Load();
        // The expected pixels come from painting the same colour on another canvas, so the test
        // need not know how PaintAll lays it down.
        PaintingScene expected({Outline("reference")});
        expected.PaintAll(c.color);
        EXPECT_TRUE(scene.Pixels() == expected.Pixels());
    }
    store->Save();
    for (const char* key : {"paper0", "paper1", "paper10", "page_cat", "page_fish"})
        EXPECT_FALSE(Committed(key).empty()) << key;
    EXPECT_FALSE(engine::Prefs::HasKey("paper"));
}

TEST_F(SaveLoadTest, EachFailureIsLoggedAsItsLineAndTouchesNothing) {
    using L = LogLevel;
    struct Line {
        LogLevel level;
        std::string message;
    };
    struct Case {
        const char* name;
        PaintingScene::Options scene;
        std::function<void(PaintingScene&)> act;
        std::vector<Line> log;
        std::vector<std::string> stickers;
        std::vector<std::string> toasts;
    };
    const auto load = [](PaintingScene& s) { s.saveLoad->Load(); };
    // The canvas part of Save runs as a routine, so a frame is run to let it finish.
    const auto save = [](PaintingScene& s) {
        s.saveLoad->Save();
        s.Frame();
    };
    // The cases differ in how early the code gives up. Without a mask Save still stores the
    // stickers and shows the toast, while Load stops before the stickers; without a canvas neither
    // does anything.
    const Case cases[] = {
        {"load without mask image", {nullptr}, load, {{L::Info, "Mask Tex Not FOUND!"}}, {}, {}},
        {"save without mask image",
         {nullptr},
         save,
         {{L::Info, "Mask Tex Not FOUND!"}},
         {"text save", "image save"},
         {"SAVED TEXTURE"}},
        {"load with nothing stored",
         {Outline("page_owl")},
         load,
         {{L::Info, "Mask Tex : page_owl Not Found Load Data!"}},
         {"text load", "image load"},
         {}},
        {"capture without mask image",
         {nullptr},
         [](PaintingScene& s) {
             s.clean->Clean();
             s.Frame();
         },
         {{L::Info, "not detec"}},
         {},
         {}},
        {"load and save without canvas",
         {nullptr, false},
         [&](PaintingScene& s) {
             load(s);
             save(s);
         },
         {},
         {},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Prefs::DeleteAll();
        journal.clear();
        UseStickers();
        std::vector<std::string> toasts;
        SaveLoad::showMessage = [&](const std::string& text) { toasts.push_back(text); };
        PaintingScene scene(c.scene);
        const std::vector<uint8_t> before = scene.canvas ? scene.Pixels() : std::vector<uint8_t>();
        // Capturing starts after the scene is built, so what is logged while it starts does not
        // count.
        LogCapture log;
        c.act(scene);
        // An ASSERT, since the loop below indexes both lists up to the expected length.
        ASSERT_EQ(log.Entries().size(), c.log.size()) << ::testing::PrintToString(log.Messages());
        for (size_t k = 0; k < c.log.size(); ++k) {
            EXPECT_EQ(log.Entries()[k].level, c.log[k].level);
            EXPECT_EQ(log.Entries()[k].message, c.log[k].message);
        }
        EXPECT_EQ(journal, c.stickers);
        EXPECT_EQ(toasts, c.toasts);
        if (scene.canvas) {
            EXPECT_TRUE(scene.Pixels() == before);
        }
        EXPECT_FALSE(engine::Prefs::HasKey("page_owl"));
        EXPECT_FALSE(engine::Prefs::HasKey(kCleanCanvasKey) && !c.scene.mask);
    }
}

TEST_F(SaveLoadTest, AStartWithoutCanvasIsReportedWithTheObject) {
    LogCapture log;
    PaintingScene scene({nullptr, false});
    // The scene may log other things as it starts; only errors that carry SaveLoad's own object
    // count.
    std::vector<std::string> errors;
    for (const auto& entry : log.Entries())
        if (entry.level == LogLevel::Error && entry.context == &scene.saveLoad->gameObject())
            errors.push_back(entry.message);
    EXPECT_EQ(errors, (std::vector<std::string>{"No Tintwell assigned at SaveLoad"}));
}

TEST_F(SaveLoadTest, UnreadableStoredTextOpensTheCanvasFreshAndIsKept) {
    // A real picture's bytes, from which the broken variants below are made.
    std::string png;
    {
        PaintingScene scene({Outline("reference")});
        PaintNoise(*scene.canvas, 3);
        const std::string text = ImageText(*scene.canvas->GetCanvasAsTexture());
        auto bytes = engine::DecodeBase64(text);
        png.assign(bytes->begin(), bytes->end());
    }
    struct Case {
        const char* name;
        std::string text;
    };
    // The texts range from characters outside Base64 to valid Base64 whose PNG is cut in half or
    // has one byte changed.
    const Case cases[] = {
        {"not Base64", "this is not an image!"},
        {"Base64 with a line break", engine::EncodeBase64(png).insert(8, "\n")},
        {"Base64 of text", engine::EncodeBase64(std::string_view("just some text"))},
        {"truncated PNG", engine::EncodeBase64(std::string_view(png).substr(0, png.size() / 2))},
        {"PNG with a damaged byte",
         [&] {
             std::string damaged = png;
             // XOR with a value other than 0 always changes the byte.
             damaged[damaged.size() / 2] ^= 0x5A;
             return engine::EncodeBase64(damaged);
         }()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Prefs::SetString("page_owl", c.text);
        store->Save();
        UseStickers();
        journal.clear();
        PaintingScene scene({Outline("page_owl")});
        const std::vector<uint8_t> fresh = scene.Pixels();
        {
            LogCapture log;
            scene.saveLoad->Load();
            EXPECT_EQ(log.Messages(), (std::vector<std::string>{
                                          "Stored artwork page_owl is not a readable image; "
                                          "the page opens fresh and the stored text is kept"}));
            EXPECT_EQ(log.Messages(LogLevel::Warning).size(), 1u);
        }
        EXPECT_TRUE(scene.Pixels() == fresh);
        // The stickers load although the picture did not.
        EXPECT_EQ(journal, (std::vector<std::string>{"text load", "image load"}));

        // Going to the background untouched keeps the text; after painting it is saved.
        scene.Frame({AppEvent(engine::InputEventType::Background)});
        // Load took its snapshot of the fresh canvas, so Changed is false and the background save
        // leaves the picture alone.
        EXPECT_EQ(Committed("page_owl"), c.text);
        scene.PaintAll({1, 2, 3, 255});
        // Now the canvas differs from the snapshot, and the same event replaces the unreadable
        // text.
        scene.Frame({AppEvent(engine::InputEventType::Background)});
        EXPECT_TRUE(Committed("page_owl") == ImageText(*scene.canvas->GetCanvasAsTexture()));
    }
}

TEST_F(SaveLoadTest, StoredArtworkOfAnotherSizeIsScaledOntoThePage) {
    // Smaller than the 48 x 32 page, twice its size, and a single pixel.
    for (const auto& [w, h] : {std::pair{30, 20}, std::pair{96, 64}, std::pair{1, 1}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        auto picture = engine::Texture2D::Create(w, h, "old page");
        // One flat colour stays the same however the scaling mixes neighbouring pixels.
        std::vector<engine::Color32> red(size_t(w) * size_t(h), engine::Color32{220, 0, 0, 255});
        picture->SetPixels32(red);
        engine::Prefs::SetString("page_owl", ImageText(*picture));

        PaintingScene scene({Outline("page_owl")});
        scene.saveLoad->Load();
        EXPECT_EQ(scene.canvas->texWidth, 48);
        EXPECT_EQ(scene.canvas->texHeight, 32);
        ASSERT_EQ(scene.canvas->pixels.size(), size_t(48) * 32 * 4);
        for (size_t i = 0; i < scene.canvas->pixels.size(); i += 4)
            ASSERT_EQ(scene.canvas->pixels[i], 220) << "pixel " << i / 4;
    }
}

// The app may be ended without another frame: going to the background and
// quitting store the canvas at once and commit it, without a toast.
TEST_F(SaveLoadTest, BackgroundAndQuitStoreTheCanvasAtOnceAndCommitIt) {
    std::vector<std::string> toasts;
    SaveLoad::showMessage = [&](const std::string& text) { toasts.push_back(text); };
    std::vector<uint8_t> painted;
    {
        PaintingScene scene({Outline("page_cat")});
        UseStickers();
        scene.PaintAll({5, 6, 7, 255});
        // This one frame carries the background event; no later frame runs for a waiting routine
        // before Committed is read.
        scene.Frame({AppEvent(engine::InputEventType::Background)});
        EXPECT_TRUE(Committed("page_cat") == ImageText(*scene.canvas->GetCanvasAsTexture()));
        EXPECT_EQ(journal, (std::vector<std::string>{"text save", "image save"}));

        // The window is closed while a stroke is being painted: the frame
        // finishes (the stroke lands), then the runner's way out saves.
        scene.engine.BeginFrame(1.0 / 60, {AppEvent(engine::InputEventType::Quit)});
        // The stroke is drawn inside the frame that brought the quit event, after the background
        // save, so only the save at quitting can store it.
        scene.canvas->SetPaintColor({0, 0, 255, 255});
        scene.canvas->DrawCircle(24, 16);
        scene.engine.EndFrame();
        // Read before SaveState, so painted is what the save is given.
        painted = scene.Pixels();
        scene.engine.AnnounceQuit();
        scene.engine.SaveState();
    }
    ReopenStore();
    PaintingScene reopened({Outline("page_cat")});
    reopened.saveLoad->Load();
    EXPECT_TRUE(reopened.Pixels() == painted);
    // SaveOnLeaving never calls showMessage.
    EXPECT_TRUE(toasts.empty());
}

TEST_F(SaveLoadTest, NoSaveWhileMerelyPainting) {
    PaintingScene scene({Outline("page_cat")});
    scene.PaintAll({5, 6, 7, 255});
    // Three frames with a changed canvas, but no Save and no background or quit event.
    for (int frame = 0; frame < 3; ++frame) scene.Frame();
    EXPECT_FALSE(engine::Prefs::HasKey("page_cat"));
}

// A page left as it was loaded is not written by any way of leaving it: a
// small stored picture is not replaced by the page-sized canvas, and text that
// would not decode is not replaced by a blank sheet. Once painted, it is.
TEST_F(SaveLoadTest, AnUntouchedPageIsNotSavedByAnyWayOfLeavingIt) {
    // Narrower than the 48 x 32 page, so a needless write would store a picture of another size.
    auto small = engine::Texture2D::Create(32, 32, "small");
    small->SetPixels32(std::vector<engine::Color32>(32 * 32, engine::Color32{9, 99, 199, 255}));
    const std::string smallText = ImageText(*small);
    struct Stored {
        const char* name;
        std::optional<std::string> text;  // nullopt: nothing stored
    };
    const Stored storedCases[] = {
        {"nothing stored", std::nullopt},
        {"a 32x32 picture", smallText},
        {"text that is no image", std::string("not an image at all")},
    };
    struct Way {
        const char* name;
        std::function<void(PaintingScene&)> leave;
    };
    // Save, SaveNow, and the two routes into SaveOnLeaving.
    const Way ways[] = {
        {"save", [](PaintingScene& s) { s.saveLoad->Save(); }},
        {"back", [](PaintingScene& s) { EXPECT_TRUE(s.saveLoad->SaveNow()); }},
        {"background",
         [](PaintingScene& s) { s.Frame({AppEvent(engine::InputEventType::Background)}); }},
        {"quit",
         [](PaintingScene& s) {
             s.engine.AnnounceQuit();
             s.engine.SaveState();
         }},
    };
    for (const Stored& stored : storedCases) {
        for (const Way& way : ways) {
            SCOPED_TRACE(std::string(stored.name) + ", " + way.name);
            // Set again for each way, because the painted half of the previous round has replaced
            // it.
            if (stored.text) {
                engine::Prefs::SetString("page_owl", *stored.text);
            } else {
                engine::Prefs::DeleteKey("page_owl");
            }
            ASSERT_TRUE(store->Save());
            {
                PaintingScene scene({Outline("page_owl")});
                scene.saveLoad->Load();
                EXPECT_FALSE(scene.saveLoad->Changed());
                way.leave(scene);
                // Save's canvas part needs the end of a frame; a wrongly queued write would also
                // get through here.
                scene.FramesUntilCommitted();
            }
            store->Save();
            EXPECT_EQ(engine::Prefs::HasKey("page_owl"), stored.text.has_value());
            EXPECT_TRUE(Committed("page_owl") == stored.text.value_or("")) << "rewritten";

            std::string painted;
            {
                PaintingScene scene({Outline("page_owl")});
                scene.saveLoad->Load();
                scene.PaintAll({250, 1, 2, 255});
                EXPECT_TRUE(scene.saveLoad->Changed());
                // Encoded before leaving, from the canvas the save is about to read.
                painted = ImageText(*scene.canvas->GetCanvasAsTexture());
                way.leave(scene);
                scene.FramesUntilCommitted();
            }
            store->Save();
            EXPECT_TRUE(Committed("page_owl") == painted) << "not saved after painting";
        }
    }
}

// Leaving through back commits at once and says whether the store kept the
// picture; a picture it could not keep waits for the next save, or is dropped
// so that the stored one shows again.
TEST_F(SaveLoadTest, ALeavingSaveThatTheStoreRefusesIsReportedAndCanBeDropped) {
    // An earlier picture under the same key, so that dropping the new one has something to fall
    // back to.
    engine::Prefs::SetString("page_cat", ImageText(*Outline("stored")));
    ASSERT_TRUE(store->Save());
    const std::string stored = Committed("page_cat");

    PaintingScene scene({Outline("page_cat")});
    scene.saveLoad->Load();
    scene.PaintAll({1, 200, 3, 255});
    const std::string painted = ImageText(*scene.canvas->GetCanvasAsTexture());

    sqlite3* holder = nullptr;  // another program writing to the store
    sqlite3_open_v2((temp / engine::kSettingsFileName).c_str(), &holder, SQLITE_OPEN_READWRITE,
                    nullptr);
    // BEGIN IMMEDIATE takes SQLite's write lock at once and holds it until the ROLLBACK, so the
    // store cannot commit in between.
    ASSERT_EQ(sqlite3_exec(holder, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    {
        engine::Log::SetQuiet(true);
        LogCapture log;
        EXPECT_FALSE(scene.saveLoad->SaveNow());
        engine::Log::SetQuiet(false);
    }
    EXPECT_EQ(store->Problem(), engine::StoreProblem::Locked);
    // SaveNow put the old snapshot back after the refused commit.
    EXPECT_TRUE(scene.saveLoad->Changed()) << "still to be saved";
    EXPECT_TRUE(engine::Prefs::GetString("page_cat") == painted) << "waits in the store";

    scene.saveLoad->DiscardUnsaved();
    // With the waiting write gone, reading falls through to the committed text.
    EXPECT_TRUE(engine::Prefs::GetString("page_cat") == stored);

    // Other settings that wait do not hold the child on a page whose picture
    // is stored as it is.
    {
        // Nothing is painted here, so no write waits under this page's key; the commit still fails
        // under the lock, but SaveNow looks only for that key and returns true.
        PaintingScene untouched({Outline("page_dog")});
        untouched.saveLoad->Load();
        engine::Prefs::SetInt("some setting", 1);
        engine::Log::SetQuiet(true);
        EXPECT_TRUE(untouched.saveLoad->SaveNow());
        engine::Log::SetQuiet(false);
        EXPECT_TRUE(store->HasPendingWrite("some setting"));
    }

    // Kept painting; the other program is done; back again saves it.
    sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(holder);
    // DiscardUnsaved dropped the text but left the canvas and its snapshot alone, so Changed is
    // still true and the picture is queued again.
    EXPECT_TRUE(scene.saveLoad->SaveNow());
    EXPECT_EQ(store->Problem(), engine::StoreProblem::None);
    EXPECT_TRUE(Committed("page_cat") == painted);
}

}  // namespace
}  // namespace artwork
