// The publisher's own promotions: the cross-promotion pop-up and the image
// promotions, with their pictures from a real HTTPS server on the loopback.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "ads/AdsConfigKeys.h"
#include "ads/AdsPromoteManager.h"
#include "ads/AdsPromotePanel.h"
#include "ads/AdsTestRig_test.h"
#include "ads/CrossPromote.h"
#include "ads/LinkOpener.h"
#include "ads/MoreApps.h"
#include "engine/base/GrownUpPass_test.h"
#include "engine/core/Time.h"
#include "engine/io/Png.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "testsupport/HttpsTestServer.h"
#include "testsupport/TempDir.h"

namespace adstest {
namespace {

using engine::Prefs;
using engine::SceneObject;
using PlenkoGames::TimeManager::TimeManager;
using Item = Units::setting::Adspromote::Imageads;

// A flat 4 x 4 RGBA picture as PNG bytes: 4 * 4 * 4 = 64 bytes of pixels, all of one shade, alpha
// included.
std::string PngBytes(uint8_t shade) {
    std::vector<uint8_t> pixels(4 * 4 * 4, shade);
    auto png =
        engine::EncodePng(pixels, 4, 4, engine::RowOrder::BottomFirst, engine::PngSpeed::Fast);
    return std::string(png->begin(), png->end());
}

// Puts a flat 4 x 4 picture under the entry's key, so a test can begin with pictures in the store
// and no download.
void StorePicture(const StoredImage& entry, uint8_t shade) {
    auto texture = engine::Texture2D::Create(4, 4, "stored");
    texture->LoadRawTextureData(std::vector<uint8_t>(4 * 4 * 4, shade));
    texture->Apply();
    entry.Set(texture);
}

std::string Key(const char* base, int i) {
    return IndexedKey(base, i);
}

// Links that would leave the app, as the opener got them, behind a gate
// that a grown-up passes at once.
struct Links {
    // Both hooks capture this, so the object has to stay where it was built for as long as they
    // are set.
    Links() {
        LinkOpener::askGate = [this](const LinkOpener::Request& passed) {
            ++gateAsked;
            engine::GrownUpPassForTests::With(passed);
        };
        LinkOpener::open = [this](const engine::GrownUpPass&, const std::string& url) {
            opened.push_back(url);
        };
    }
    // The hooks are static and would otherwise call into a destroyed object in the next test.
    ~Links() {
        LinkOpener::askGate = nullptr;
        LinkOpener::open = nullptr;
    }
    std::vector<std::string> opened;
    int gateAsked = 0;
};

// The first scene, the pop-up in it, and the promotion template on the root.
struct PromoWorld {
    // Holds the scenes that the raw pointers below point into, so those own nothing. Tests fill
    // the store between building the world and Start, so that start-up finds the values already
    // there.
    AdsRig rig;
    testsupport::HttpsTestServer server{LoopbackCertificates().certFile,
                                        LoopbackCertificates().keyFile};
    CrossPromote* cross = nullptr;
    SceneObject* popup = nullptr;
    SceneObject* iconButtonObject = nullptr;

    void Start(const std::function<void(AdsSettings&)>& configure = {}) {
        // The shades are 20, 60, 100 and 140, so the four pictures differ. No other path is
        // served: the tests use /gone.png for a download that fails.
        for (uint8_t i = 0; i < 4; ++i)
            server.Serve("/p" + std::to_string(i) + ".png", {200, PngBytes(uint8_t(40 * i + 20))});
        rig.Start([&](AdsSettings& ads) {
            // The downloads are checked against the test server's own certificate authority.
            ads.imageRequest.caFile = LoopbackCertificates().caFile.string();
            ads.adsPromoteTemplate =
                &PromotionTemplate(*ads.gameObject().scene(), ads.gameObject());
            // Runs after the defaults above, so a test can override them.
            if (configure) configure(ads);
        });
        engine::Scene& scene = rig.engine.scenes().activeScene();
        SceneObject& holder = scene.CreateObject("Cross Promote");
        popup = &scene.CreateObject("Pop-up", &holder);
        // Hidden from the start, so a test that later finds it active knows that the promotion
        // showed it.
        popup->SetActive(false);
        iconButtonObject = &scene.CreateObject("Icon Button", &holder);
        cross = &holder.AddComponent<CrossPromote>();
        // The references are set before the two frames below, so the component has them all when
        // it first runs in a frame.
        cross->panel = popup;
        cross->iconBUttonObjt = iconButtonObject;
        cross->iconButton = &iconButtonObject->AddComponent<engine::Image>();
        cross->icon = &scene.CreateObject("Icon", popup).AddComponent<engine::Image>();
        cross->banner = &scene.CreateObject("Banner", popup).AddComponent<engine::Image>();
        cross->textTitle = &scene.CreateObject("Title", popup).AddComponent<engine::Text>();
        cross->textMessage = &scene.CreateObject("Message", popup).AddComponent<engine::Text>();
        rig.Frames(2);
    }
    static SceneObject& PromotionTemplate(engine::Scene& scene, SceneObject& root) {
        // A template and not a plain object: OpenPanel has to find nothing while no promotion is
        // open, so this panel must not count as one.
        SceneObject& t = scene.CreateTemplate("Promotion", &root);
        auto& panel = t.AddComponent<AdsPromotePanel>();
        SceneObject& icon = scene.CreateObject("Icon", &t);
        panel.AdIcon = &icon.AddComponent<engine::Image>();
        // Not assigned to the panel here, though a test clicks buttonAdImage on the open one: the
        // panel has to find the button on its icon by itself.
        icon.AddComponent<engine::Button>();
        panel.AdBanner = &scene.CreateObject("Banner", &t).AddComponent<engine::Image>();
        panel.textTitle = &scene.CreateObject("Title", &t).AddComponent<engine::Text>();
        panel.InstallButton = &scene.CreateObject("Install", &t).AddComponent<engine::Button>();
        panel.buttonClose = &scene.CreateObject("Close", &t).AddComponent<engine::Button>();
        panel.countTime = &scene.CreateObject("Count", &t);
        panel.textTime =
            &scene.CreateObject("Count Text", panel.countTime.get()).AddComponent<engine::Text>();
        return t;
    }
    // Ends loading by hand, so each test picks the moment at which the promotions may start, then
    // gives them two frames to react.
    void EndStartUp() {
        AdsSettings::instance->EndLoadingJson();
        rig.Frames(2);
    }
    // Runs frames while it waits, as the results of downloads are taken up in frames, and sleeps 5
    // ms of real time between them to give the server its turn. After 10 s it returns without
    // failing; the caller's own checks then show what is missing.
    void WaitFor(const std::function<bool()>& done) {
        const auto start = std::chrono::steady_clock::now();
        while (!done() && std::chrono::steady_clock::now() - start < std::chrono::seconds(10)) {
            rig.Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    // The promotion panel that is open, if any.
    AdsPromotePanel* OpenPanel() { return engine::Engine::FindObjectOfType<AdsPromotePanel>(); }
};

TEST(CrossPromotion, ThePopUpNeedsBothPicturesNoPauseAndNoInstallOfThisVersion) {
    struct Case {
        const char* name;
        bool icon, banner, installed, pauseRunning;
        int offered, server;  // versions
        bool shown, iconButton, installAfter;
    };
    // offered is the version stored with the pop-up, server the one the settings hold. With 1
    // against 2 the install flag is cleared and the pop-up shows again, though the older promotion
    // was installed. A running interval holds back the pop-up but not the icon button, while a
    // missing picture holds back both.
    const Case cases[] = {
        {"both pictures", true, true, false, false, 1, 1, true, true, false},
        {"only the icon", true, false, false, false, 1, 1, false, false, false},
        {"only the banner", false, true, false, false, 1, 1, false, false, false},
        {"installed", true, true, true, false, 1, 1, false, true, true},
        {"installed, then a newer version", true, true, true, false, 1, 2, true, true, false},
        {"the interval runs", true, true, false, true, 1, 1, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PromoWorld world;
        if (c.icon) StorePicture(ServerImage::Icon, 200);
        if (c.banner) StorePicture(ServerImage::Banner, 100);
        CrossPromote::InstallClick.Set(c.installed);
        CrossPromote::Version.Set(c.offered);
        AdsSettings::Crosspromoteads::Version.Set(c.server);
        AdsSettings::Crosspromoteads::Title.Set("Tintwell Puzzles");
        AdsSettings::Crosspromoteads::Message.Set(
            std::optional<std::string>("Jigsaws for little hands"));
        AdsSettings::Crosspromoteads::Time.Set(30);
        world.Start();
        // The interval has to run before start-up ends, as the pop-up's own wait begins after
        // that.
        if (c.pauseRunning) {
            TimeManager::instance->AddTimeWithDate(AdsTimerNames::kCrossPromote, 30);
            TimeManager::instance->StartTimeWithDate(AdsTimerNames::kCrossPromote);
        }
        world.EndStartUp();
        EXPECT_FALSE(world.popup->activeSelf()) << "not before timeShow seconds";
        // A frame is 0.02 s here, so the check above came after only 0.04 s.
        world.rig.Frames(160);  // 3.2 s
        EXPECT_EQ(world.popup->activeSelf(), c.shown);
        EXPECT_EQ(world.iconButtonObject->activeSelf(), c.iconButton);
        EXPECT_EQ(CrossPromote::InstallClick.Get(), c.installAfter);
        // The stored version catches up with the server's in every case, also when nothing is
        // shown; otherwise the next start would take the same promotion for a newer one.
        EXPECT_EQ(CrossPromote::Version.Get(), c.server);
        // The texts and the interval are taken over even where the pop-up stays closed.
        EXPECT_EQ(world.cross->textTitle->text, "Tintwell Puzzles");
        EXPECT_EQ(world.cross->textMessage->text, "Jigsaws for little hands");
        EXPECT_EQ(world.cross->timeWait, 30);
    }
}

// Without an address the install must not be recorded, or the promotion would count as installed
// although no store page was opened.
TEST(CrossPromotion, InstallOpensTheStoredAddressOnlyAndCloseStartsTheInterval) {
    struct Case {
        const char* url;
        std::vector<std::string> opened;
        bool installed;
        const char* logged;
    };
    const Case cases[] = {
        {"market://details?id=com.plenkogames.puzzles",
         {"market://details?id=com.plenkogames.puzzles"},
         true,
         ""},
        {"", {}, false, "No URL!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        engine::LogCapture log;
        // Built before the world and destroyed after it, so the hooks are in place for as long as
        // anything in the world can open a link.
        Links links;
        PromoWorld world;
        AdsSettings::Crosspromoteads::Url.Set(c.url);
        AdsSettings::Crosspromoteads::Time.Set(30);
        world.Start();
        world.EndStartUp();
        world.cross->InstallButton();
        EXPECT_EQ(links.opened, c.opened);
        EXPECT_EQ(CrossPromote::InstallClick.Get(), c.installed);
        const auto lines = log.Messages();
        // An empty expected text means that the line must not appear; otherwise it must appear
        // exactly once.
        EXPECT_EQ(std::count(lines.begin(), lines.end(), std::string("No URL!")),
                  std::string(c.logged).empty() ? 0 : 1);
        // Closing starts the interval in both cases, whether or not the install button led
        // anywhere.
        world.cross->Xbutton();
        EXPECT_TRUE(TimeManager::instance->CheckTimeWithDate(AdsTimerNames::kCrossPromote));
    }
}

// The store starts without pictures, so both are fetched from the addresses in the settings. The
// icon is served and the banner is not, which shows that one failure does not undo the other's
// success.
TEST(CrossPromotion, MissingPicturesAreFetchedAgainAtTheEndOfStartUp) {
    engine::LogCapture log;
    PromoWorld world;
    world.Start([&](AdsSettings& ads) {
        ads.Crosspromote.Icon = world.server.Url("/p1.png");
        ads.Crosspromote.Banner = world.server.Url("/gone.png");
    });
    world.EndStartUp();
    // Whole lines are compared, colour tags and spelling included, so a change to the logged text
    // has to be made here as well.
    const auto logged = [&](const std::string& line) {
        const auto lines = log.Messages();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    };
    world.WaitFor([&] { return logged("<color=red> Banner Failed Laoding </color>"); });
    EXPECT_TRUE(ServerImage::Icon.Get());
    EXPECT_FALSE(ServerImage::Banner.Get());
    EXPECT_TRUE(logged("<color=green> Loaded Icon Image </color>"));
    EXPECT_TRUE(logged("<color=red> Banner Failed Laoding </color>"));
    // 200 frames are 4 s, longer than the 3.2 s within which a complete pop-up opens in the first
    // test, so it is not just late.
    world.rig.Frames(200);
    EXPECT_FALSE(world.popup->activeSelf()) << "one picture is not enough";
}

// A stored list of `count` items, version 1, every picture present.
void StoreList(int count) {
    // Tests that set AdsPromote.Version to 1 keep this list; the one that sets 2 has it replaced.
    AdsPromoteManager::Version.Set(1);
    AdsPromoteManager::Length.Set(count);
    for (int i = 0; i < count; ++i) {
        // Icons get the shades from 10 up and banners those from 50 up, so the pictures of a short
        // list all differ. The key's text is a temporary that lasts until StorePicture returns, so
        // the StoredImage must not be kept beyond this call.
        StorePicture(StoredImage{Key(AdsPromoteManagerKeys::kTextureIcon, i).c_str()},
                     uint8_t(10 + i));
        StorePicture(StoredImage{Key(AdsPromoteManagerKeys::kTextureBanner, i).c_str()},
                     uint8_t(50 + i));
        Prefs::SetString(Key(AdsPromoteManagerKeys::kUrl, i),
                         "https://example.invalid/app" + std::to_string(i));
        Prefs::SetString(Key(AdsPromoteManagerKeys::kTitle, i), "App " + std::to_string(i));
    }
}

// Four rounds over three items, so the last one shows that the turn wraps: App 0, App 1, App 2,
// then App 0 again.
TEST(ImagePromotion, ShowsTheStoredItemsInTurnOneAtATimeAndStopsTimeWhileOpen) {
    PromoWorld world;
    AdsSettings::Adspromote::UsePromote.Set(true);
    StoreList(3);
    world.Start([](AdsSettings& ads) { ads.AdsPromote.Version = 1; });
    world.EndStartUp();
    ASSERT_TRUE(AdsPromoteManager::instance);
    AdsPromoteManager& manager = *AdsPromoteManager::instance;
    EXPECT_FALSE(manager.useTime) << "Time 0: no interval";
    std::vector<std::string> shown;
    for (int round = 0; round < 4; ++round) {
        manager.Show();
        world.rig.Frames(1);
        AdsPromotePanel* panel = world.OpenPanel();
        ASSERT_TRUE(panel);
        shown.push_back(panel->textTitle->text);
        EXPECT_EQ(engine::Time::timeScale(), 0.0f) << "game time stops while it is open";
        // Asked again while a panel is open. OnClose is false from the opening until the close
        // button and true after it; the titles collected at the end also show that this request
        // did not use up a turn.
        manager.Show();
        world.rig.Frames(1);
        EXPECT_FALSE(manager.OnClose) << "a second request shows nothing";
        EXPECT_FALSE(panel->buttonClose->gameObject().activeSelf()) << "the count-down first";
        // The time scale is 0 here, so the count-down has to run on unscaled time, or the close
        // button would never appear.
        world.rig.Frames(300);  // 6 s of real time
        ASSERT_TRUE(panel->buttonClose->gameObject().activeSelf());
        panel->buttonClose->onClick.Invoke();
        // Gives the closed panel time to go before OpenPanel looks for it.
        world.rig.Frames(2);
        EXPECT_EQ(engine::Time::timeScale(), 1.0f);
        EXPECT_FALSE(world.OpenPanel());
        EXPECT_TRUE(manager.OnClose);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"App 0", "App 1", "App 2", "App 0"}));
}

// Only item 0 loses a picture, and its turn comes first. Item 1 is whole, yet the request shows
// nothing instead of moving on to it, and game time keeps running.
TEST(ImagePromotion, AnItemWithAMissingPictureIsNeverShown) {
    struct Case {
        const char* name;
        const char* removed;
        bool shown;
    };
    const Case cases[] = {
        {"whole", nullptr, true},
        {"no icon", AdsPromoteManagerKeys::kTextureIcon, false},
        {"no banner", AdsPromoteManagerKeys::kTextureBanner, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PromoWorld world;
        AdsSettings::Adspromote::UsePromote.Set(true);
        StoreList(2);
        // The key stays but its text is emptied, which has to count as no picture.
        if (c.removed) Prefs::SetString(Key(c.removed, 0), "");
        world.Start([](AdsSettings& ads) { ads.AdsPromote.Version = 1; });
        world.EndStartUp();
        AdsPromoteManager::instance->Show();
        world.rig.Frames(1);
        EXPECT_EQ(world.OpenPanel() != nullptr, c.shown);
        EXPECT_EQ(engine::Time::timeScale(), c.shown ? 0.0f : 1.0f);
        // The whole item's panel is still open with time stopped, and the scale is shared by the
        // process, so it is put back for the next case.
        engine::Time::SetTimeScale(1);
    }
}

// The store holds version 1 and the settings bring version 2, so titles, addresses, count and
// interval are replaced and the pictures downloaded anew.
TEST(ImagePromotion, ANewerListReplacesTheStoredOneAndDropsWhatItNoLongerHas) {
    struct Case {
        const char* name;
        int storedCount;
        bool secondIconFails;
    };
    const Case cases[] = {
        {"fewer items", 5, false},
        {"as many items", 2, false},
        {"as many items, one download fails", 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::LogCapture log;
        PromoWorld world;
        AdsSettings::Adspromote::UsePromote.Set(true);
        StoreList(c.storedCount);
        world.Start([&](AdsSettings& ads) {
            const auto url = [&](const char* p) { return world.server.Url(p); };
            ads.AdsPromote.Version = 2;
            ads.AdsPromote.Time = 10;
            ads.AdsPromote.units = {
                Item{"Puzzles", url("/p0.png"), url("/p1.png"), "market://details?id=puzzles"},
                Item{"Songs", url(c.secondIconFails ? "/gone.png" : "/p2.png"), url("/p3.png"),
                     "https://example.invalid/songs"},
            };
        });
        world.EndStartUp();
        // Icons and banners download side by side: wait for both of the last item.
        world.WaitFor([&] {
            const auto& promote = *AdsPromoteManager::instance;
            // A failed icon never fills its place in the list, so the logged error marks the end
            // of that download instead.
            const bool iconDone = c.secondIconFails
                                      ? log.Contains("<color=red> Error Load Image </color>")
                                      : promote.iconAds.size() == 2 && promote.iconAds[1];
            // No test writes the key "never", so the comparison asks whether anything is stored
            // for the second banner.
            return Prefs::GetString(Key(AdsPromoteManagerKeys::kTextureBanner, 1)) !=
                       Prefs::GetString("never") &&
                   promote.bannerAds.size() == 2 && promote.bannerAds[1] && iconDone;
        });
        world.rig.Frames(10);
        EXPECT_EQ(AdsPromoteManager::Version.Get(), 2);
        EXPECT_EQ(AdsPromoteManager::Length.Get(), 2);
        EXPECT_EQ(AdsPromoteManager::Time.Get(), 10.0f);
        EXPECT_TRUE(AdsPromoteManager::instance->useTime);
        EXPECT_EQ(Prefs::GetString(Key(AdsPromoteManagerKeys::kTitle, 1)), "Songs");
        EXPECT_EQ(Prefs::GetString(Key(AdsPromoteManagerKeys::kUrl, 0)),
                  "market://details?id=puzzles");
        // With five stored items this covers 2, 3 and 4; the cases that store two skip the loop. A
        // leftover key would otherwise stay in the store with no item to use it.
        for (int i = 2; i < c.storedCount; ++i)
            for (const char* base :
                 {AdsPromoteManagerKeys::kTextureIcon, AdsPromoteManagerKeys::kTextureBanner,
                  AdsPromoteManagerKeys::kUrl, AdsPromoteManagerKeys::kTitle})
                EXPECT_FALSE(Prefs::HasKey(Key(base, i))) << Key(base, i);
        EXPECT_EQ(Prefs::HasKey(Key(AdsPromoteManagerKeys::kTextureIcon, 1)), !c.secondIconFails)
            << "the old item's picture does not stay under the new item";
        // The failed icon leaves an empty place in the list and does not shorten it, so position 1
        // still belongs to the item stored under index 1.
        EXPECT_EQ(bool(AdsPromoteManager::instance->iconAds[1]), !c.secondIconFails);
        const auto lines = log.Messages();
        EXPECT_EQ(std::count(lines.begin(), lines.end(),
                             std::string("<color=red> Error Load Image </color>")),
                  c.secondIconFails ? 1 : 0);
    }
}

// Three ways out of the app share one opener: the panel's install button, its picture and the
// more-apps button. The second half closes the panel through a scene change and not through its
// own button.
TEST(ImagePromotion, ThePanelOpensItsAddressAndAScreenChangeClosesItOnce) {
    Links links;
    PromoWorld world;
    AdsSettings::Adspromote::UsePromote.Set(true);
    StoreList(2);
    world.Start([](AdsSettings& ads) {
        ads.AdsPromote.Version = 1;
        ads.moreAppsURL = "market://search?q=pub:Plenko";
    });
    world.EndStartUp();
    AdsPromoteManager::instance->Show();
    world.rig.Frames(1);
    AdsPromotePanel* panel = world.OpenPanel();
    ASSERT_TRUE(panel);
    // The next click uses the same panel, so opening an address must not close it.
    panel->InstallButton->onClick.Invoke();
    panel->buttonAdImage->onClick.Invoke();
    world.rig.engine.scenes()
        .activeScene()
        .CreateObject("More")
        .AddComponent<MoreApps>()
        .MoreAppsURL();
    EXPECT_EQ(links.opened, (std::vector<std::string>{"https://example.invalid/app0",
                                                      "https://example.invalid/app0",
                                                      "market://search?q=pub:Plenko"}));
    // An empty scene is enough: loading it takes the open panel away without a click on close.
    world.rig.engine.scenes().RegisterScene(1, "Next", [](engine::Scene&) {});
    world.rig.engine.scenes().LoadScene(1);
    world.rig.Frames(3);
    // Time has to run again, or the new scene would stand still with no panel left to restart it.
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_TRUE(AdsPromoteManager::instance->OnClose);
    // The list starts at index 0 and one item was shown. Were the turn advanced twice for one
    // closing, the index would no longer be 1 and an item would be skipped.
    EXPECT_EQ(AdsPromoteManager::instance->index, 1) << "advanced once";
}

}  // namespace
}  // namespace adstest
