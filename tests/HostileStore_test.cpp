// The settings store is outside data: a damaged disk, an older or newer app, or
// someone's hand can leave anything in it. Every value below is one the app
// once took as it stood and then crashed on, or spent gigabytes or seconds on,
// at every start. Each run must end normally within its memory budget; the
// peak memory and time of each case are printed.
#include <gtest/gtest.h>

#include <functional>

#include "engine/io/SettingsStore.h"
#include "engine/render/Color32.h"
#include "engine/ui/Theme.h"
#include "tests/HostileInput.h"
#include "tests/Screenshots.h"
#include "testsupport/StoredStickers.h"
#include "testsupport/TempDir.h"

namespace {

namespace fs = std::filesystem;
using engine::SettingsStore;
using hostile::Base64;

const char* const kPages[] = {"page_cat",    "page_puppy",    "page_house",   "page_car",
                              "page_rocket", "page_fish",     "page_flowers", "page_butterfly",
                              "page_castle", "page_dinosaur", "page_owl",     "page_train"};

// Every artwork key of the menu: the twelve pages and the six drawing slots.
void UnderEveryPicture(SettingsStore& store, const std::string& text) {
    for (const char* page : kPages) store.SetString(page, text);
    for (int slot = 0; slot < 6; ++slot)
        store.SetString("blank_sheet" + std::to_string(slot), text);
}

// The menu for a while, then the first drawing slot for a while.
const char* const kOpenFirstSlot =
    "wait 60\n"
    "tap @menu.drawing\n"
    "wait 3\n"
    "tap @menu.slot.0\n"
    "wait 120\n"
    "quit\n";
const char* const kMenuOnly = "wait 600\nquit\n";

void TextStickers(SettingsStore& store, int count, int size) {
    testsupport::StoreTextStickers(store, count, size,
                                   [](int i) { return std::string(40, char('A' + i % 26)); });
}

// Ads on, with a document address that refuses at once: the app works from
// what the store holds, as offline.
const std::map<std::string, std::optional<std::string>> kOfflineAds = {
    {"TINTWELL_NO_ADS", std::nullopt},
    {"TINTWELL_ADS_DOCUMENT_URL", "https://127.0.0.1:1/ads.json"}};

struct Case {
    const char* name;
    std::function<void(SettingsStore&)> store;
    const char* script;
    long budgetMiB;  // peak memory above the same run on an empty store
    bool ads = false;
    const char* expectedLog = nullptr;               // a line the run must have written
    std::function<void(SettingsStore&)> after = {};  // checks on what the run left stored
};

long CleanPeak(const char* script, bool ads) {
    static std::map<std::pair<std::string, bool>, long> peaks;
    auto& peak = peaks[{script, ads}];
    if (peak == 0) {
        testsupport::TempDir dir;
        std::ofstream(dir / "run.script") << script;
        const auto run = hostile::RunLimited(dir / "data", dir / "run.script",
                                             ads ? kOfflineAds : decltype(kOfflineAds){});
        EXPECT_EQ(run.result.exitCode, 0) << run.result.err;
        hostile::Report(std::string("(an empty store") + (ads ? ", ads on)" : ")"), run, 0);
        peak = run.PeakMiB();
    }
    return peak;
}

void RunCases(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const long clean = CleanPeak(c.script, c.ads);
        testsupport::TempDir dir;
        fs::create_directories(dir / "data");
        {
            auto store = SettingsStore::Open(dir / "data" / engine::kSettingsFileName);
            c.store(*store);
            ASSERT_TRUE(store->Save());
        }
        std::ofstream(dir / "run.script") << c.script;
        const auto run = hostile::RunLimited(dir / "data", dir / "run.script",
                                             c.ads ? kOfflineAds : decltype(kOfflineAds){});
        hostile::Report(c.name, run, c.budgetMiB);
        EXPECT_EQ(run.result.exitCode, 0) << run.result.err.substr(0, 4000);
        EXPECT_LE(run.PeakMiB(), clean + c.budgetMiB) << "over the empty store's " << clean;
        if (c.expectedLog) {
            EXPECT_NE(run.result.err.find(c.expectedLog), std::string::npos)
                << run.result.err.substr(0, 4000);
        }
        if (c.after) {
            auto store = SettingsStore::Open(dir / "data" / engine::kSettingsFileName);
            c.after(*store);
        }
    }
}

TEST(HostileStore, PromotionsTakeWhatFitsTheScreen) {
    const std::string icon = Base64(hostile::SolidPng(128, 128, 0x28B45AFF));
    const std::string banner = Base64(hostile::SolidPng(512, 192, 0xFA8C1EFF));
    const std::string mebibyte(size_t(1) << 20, 'W');
    RunCases({
        {"a cross-promotion title and message of 1 MiB each",
         [&](SettingsStore& s) {
             s.SetString("Title CrossPromote server", mebibyte);
             s.SetString("Message CrossPromote server", mebibyte);
             s.SetString("Icon Cross Promote", icon);
             s.SetString("Banner Cross Promote", banner);
             s.SetInt("version CrossPromote server", 1);
             s.SetInt("version CrossPromote", 1);
         },
         kMenuOnly, 60, true,
         "The stored cross-promotion title of 1048576 bytes is cut to 300 characters"},
        {"2,000,000,000 stored image promotions",
         [&](SettingsStore& s) {
             s.SetString("Use Promote Ads", "True");
             s.SetInt("Length in AdsPromote", 2000000000);
             s.SetInt("Version Ads Promote", 3);
         },
         kMenuOnly, 40, true,
         "Stored Length in AdsPromote = 2000000000 is more than 24; only the first 24 are used"},
        {"stored promotion pictures of 8192 x 4096",
         [&](SettingsStore& s) {
             const std::string huge = Base64(hostile::SolidPng(8192, 4096, 0xFA8C1EFF));
             s.SetString("Use Promote Ads", "True");
             s.SetInt("Length in AdsPromote", 2);
             s.SetInt("Version Ads Promote", 3);
             for (int i = 0; i < 2; ++i) {
                 s.SetString("Texture Icon Of AdsPromoteManager" + std::to_string(i), huge);
                 s.SetString("Texture Banner Of AdsPromoteManager" + std::to_string(i), huge);
             }
             s.SetString("Icon Cross Promote", huge);
             s.SetString("Banner Cross Promote", huge);
         },
         kMenuOnly, 60, true},
    });
}

TEST(HostileStore, StickersCostWhatTheyShow) {
    RunCases({
        // At most 150 MB (143 MiB) for the stickers' letters.
        {"100 text stickers of 40 letters at size 1000",
         [](SettingsStore& s) { TextStickers(s, 100, 1000); }, kOpenFirstSlot, 143, false,
         "SizeText 1000 is outside 16..400; it is 400",
         [](SettingsStore& s) {
             // Every sticker came back and was saved again on quitting, at the slider's top.
             EXPECT_EQ(s.GetInt("Child Count Textblank_sheet0"), 100);
             EXPECT_EQ(s.GetInt("SizeTextText99blank_sheet0"), 400);
             EXPECT_EQ(s.GetString("TextText99blank_sheet0"), std::string(40, 'V'));
         }},
        {"a text sticker count of 2,000,000,000",
         [](SettingsStore& s) {
             TextStickers(s, 1, 80);
             s.SetInt("Child Count Textblank_sheet0", 2000000000);
             s.SetInt("Child Count Imageblank_sheet0", 2000000000);
         },
         kOpenFirstSlot, 60, false,
         "Stored sticker count Child Count Textblank_sheet0 = 2000000000 is more than 1000; 1 "
         "stored sticker comes back",
         [](SettingsStore& s) {
             // Only what was stored is stored again.
             EXPECT_EQ(s.GetInt("Child Count Textblank_sheet0"), 1);
             EXPECT_EQ(s.GetInt("Child Count Imageblank_sheet0"), 0);
         }},
    });
}

TEST(HostileStore, StoredPicturesDecodeWithinBounds) {
    RunCases({
        {"999 text chunks of 2 MiB in every stored picture",
         [](SettingsStore& s) {
             const std::string rows = hostile::Zlib(hostile::SolidRows(64, 40, 0x1E64E6FF, false));
             UnderEveryPicture(s, Base64(hostile::Png(64, 40, false, rows,
                                                      hostile::TextChunks(999, size_t(2) << 20))));
         },
         kOpenFirstSlot, 80},
        {"pixel data inflating to 4 GiB past the rows",
         [](SettingsStore& s) {
             s.SetString("blank_sheet0", Base64(hostile::PngWithEndlessPixelData(64, 40, 4096)));
         },
         kOpenFirstSlot, 80},
        {"an interlaced 4096 x 4096 picture under every page and slot",
         [](SettingsStore& s) {
             UnderEveryPicture(s, Base64(hostile::SolidPng(4096, 4096, 0x1E64E6FF, true)));
         },
         kMenuOnly, 120},
    });
}

// A damaged store is moved aside and the app starts empty: the menu says where
// the drawings went, in the banner the store's problems use.
TEST(HostileStore, ADamagedStoreIsToldOnTheMenu) {
    testsupport::TempDir dir;
    fs::create_directories(dir / "data");
    std::ofstream(dir / "data" / engine::kSettingsFileName, std::ios::binary)
        << std::string("SQLite format 3") + std::string(5000, '\x7f');
    const fs::path shot = scenario::ScreenshotDir() / "hostile_damaged_store.png";
    fs::remove(shot);
    std::ofstream(dir / "run.script") << "wait 30\nscreenshot " << shot.string() << "\nquit\n";
    const auto run =
        hostile::RunLimited(dir / "data", dir / "run.script", {}, {"--size", "640x400"});
    hostile::Report("a damaged store", run, 0);
    ASSERT_EQ(run.result.exitCode, 0) << run.result.err;
    std::string aside;
    for (const auto& entry : fs::directory_iterator(dir / "data"))
        if (entry.path().filename().string().find(".unreadable-") != std::string::npos)
            aside = entry.path().filename().string();
    ASSERT_FALSE(aside.empty()) << "the damaged file is kept";
    const engine::Theme& theme = engine::Theme::Current();
    const auto bytes = [](engine::Color color) {
        const engine::Color32 c = engine::ToColor32(color);
        return scenario::Rgba{c.r, c.g, c.b, c.a};
    };
    scenario::ExpectPixels(scenario::ReadScreenshot(shot),
                           {{"the banner's picture", 202, 370, bytes(theme.danger)},
                            {"the banner", 560, 358, bytes(theme.accent)}});
}

}  // namespace
