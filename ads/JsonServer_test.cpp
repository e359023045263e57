// The remote configuration fetched from a real HTTPS server on the loopback,
// with a certificate of a CA made for the test.
#include "ads/JsonServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <thread>

#include "ads/AdsConfigKeys.h"
#include "ads/AdsRoot.h"
#include "ads/AdsSettings.h"
#include "ads/CanvasLoading.h"
#include "ads/DownloadedImage.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineTestSupport_test.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/io/Png.h"
#include "engine/io/Prefs.h"
#include "testsupport/HttpsTestServer.h"
#include "testsupport/TempDir.h"
#include "testsupport/TestImages.h"

namespace {

// An account as the shipped file gives it: the key is what must never be logged.
const AdsAccount kAccount{"", std::string(86, 'k'), "", "", "", ""};

using engine::Prefs;
using testsupport::TestReply;
using Clock = std::chrono::steady_clock;

// The expected log lines repeat the texts of JsonServer.cpp letter by letter, including the
// spelling "Laoding", because the test compares whole lines. A change of wording there has to be
// made here too.
constexpr const char* kError = "<color=red> [ Json Server ] Error : </color>";
constexpr const char* kLoaded = "<color=green> [ Json ] Ad units loaded </color>";
constexpr const char* kNewVersion =
    "<color=orange> [ Json Version ] CrossPromote loaded New Version.</color>";
constexpr const char* kSameVersion =
    "<color=yellow> [ Json Version ] CrossPromote not New Version.</color>";
constexpr const char* kIconLoaded = "<color=green> Loaded Icon Image </color>";
constexpr const char* kIconFailed = "<color=red> Icon Failed Laoding </color>";
constexpr const char* kBannerLoaded = "<color=green> Loaded Banner Image </color>";
constexpr const char* kBannerFailed = "<color=red> Banner Failed Laoding </color>";
constexpr const char* kNoAddress =
    "No ad configuration address (documentUrl in ads/account.json): the ads start on their "
    "built-in values";

// Encodes a picture whose bytes are all 90, four to a pixel, so Png(4, 3) starts from 48 bytes.
// The result is a string because it serves both as a reply body and as input to StoredImageText.
std::string Png(int w, int h) {
    std::vector<uint8_t> pixels(size_t(w) * h * 4, 90);
    auto png =
        engine::EncodePng(pixels, w, h, engine::RowOrder::BottomFirst, engine::PngSpeed::Fast);
    return std::string(png->begin(), png->end());
}

// A picture of one colour in the other format, so that the icon and the banner of the new version
// go through different decoders.
std::string Jpeg(int w, int h) {
    const std::vector<uint8_t> bytes = testsupport::SolidJpeg(w, h, 10, 200, 30);
    return std::string(bytes.begin(), bytes.end());
}

// Builds a document that names most settings, with the version and picture addresses filled in by
// the caller. Some values are there for their edge cases: the empty InterstitialId and the empty
// Unity RewardId must not replace built-in ids, and the bare 7 in the Ads list is an entry of the
// wrong type.
std::string FullDocument(int crossVersion, const std::string& icon, const std::string& banner) {
    return R"({"AdsManager":{"Admob":{"BannerId":"doc-banner","InterstitialId":"","RewardId":"doc-reward"},
      "Applovin":{"SdkKey":"doc-sdk-key"},"UnityAds":{"GameId":"7654321","RewardId":""}},
     "Settings":{"Ads":{"TestAds":true,"NoAdsMode":true,
        "Banner":{"First":"UNITY","Backup1":"ADMOB","Backup2":"APPLOVIN"},
        "Reward":{"First":"ADMOB"},
        "UseTime":{"Banner":true,"Interstitial":true,"Reward":false},
        "SetTime":{"Banner":1.5,"Interstitial":4},"SkipFirst":{"Interstitial":false}},
      "HpkAdmob":{"HPK1":"kids","HPK5":"paint"},
      "MoreApps":{"Url":"https://example.invalid/more"},
      "AdsPromote":{"Version":4,"Time":2.5,"UsePromote":true,
        "Ads":[{"Title":"Puzzle","Icon":"https://example.invalid/i.png","Banner":"b","Url":"u"},7]},
      "CrossPromote":{"Version":)" +
           std::to_string(crossVersion) + R"(,"Title":"Try our puzzle","Message":"Fun for kids",
        "Url":"https://example.invalid/app","Icon":")" +
           icon + R"(","Banner":")" + banner + R"(","Time":30}}})";
}

// Gives depth opening brackets and as many closing ones: Nested(2) is "[[]]". The result is valid
// JSON, so only its depth can be the reason for refusing it.
std::string Nested(int depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

// What a finished start-up left behind.
struct Outcome {
    bool ended = false;  // OnEndLoading fired
    // Wall-clock time from just before the first frame until loading ended or the wait was given
    // up.
    double seconds = 0;
    // Longest single frame of the waiting loop, without the first frame and without the pauses
    // between frames.
    double slowestFrameMs = 0;
    std::vector<std::string> lines;  // info lines, in order
    // Kept apart from the info lines, because an unreadable document is reported as a warning
    // only.
    std::vector<std::string> warnings;
};

// Runs whole start-ups against local servers. Start builds a new engine for each call and leaves
// the resulting configuration in merged, while prefs and static members outlive the engine and
// have to be reset by hand.
class RemoteConfig : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetQuiet(true);
        Prefs::DeleteAll();
    }
    void TearDown() override {
        engine::Log::SetQuiet(false);
        Prefs::DeleteAll();
        // The component never clears this static itself; left true, it would make the next
        // start-up skip its fetch.
        JsonServer::adUnitsLoaded = false;
        AdsSettings::instance.Reset();
        CanvasLoading::instance.Reset();
    }

    // Short limits keep the cases with a silent server quick: a request is given up after 1.5 s in
    // total. Only the CA of the good certificates is named, which is what makes the stranger
    // server fail.
    engine::HttpOptions Limits(size_t maxBytes) const {
        engine::HttpOptions o;
        o.connectTimeoutMs = 1000;
        o.totalTimeoutMs = 1500;
        o.maxBytes = maxBytes;
        o.caFile = good.caFile.string();
        o.userAgent = "TintwellPaint/test";
        return o;
    }

    // Starts the app's first scene with the ads root pointed at `url` and runs
    // frames until loading has ended (or 10 s passed).
    Outcome Start(const std::string& url) {
        // Each call stands for a new launch; without this, OnCreate would return early from the
        // second case on and loading would not end.
        JsonServer::adUnitsLoaded = false;
        engine::Engine engine;
        engine.scenes().RegisterScene(0, "Menu", [&](engine::Scene& scene) {
            AdsSettings& ads = AddAdsRoot(scene, kAccount);
            ads.jsonFileURL = url;
            // 4 << 20 is 4194304 bytes, the number that the error text of the 5 MiB case contains.
            // Changing it means changing that text.
            ads.documentRequest = Limits(size_t(4) << 20);
            ads.imageRequest = Limits(size_t(8) << 20);
            ads.testAds = true;  // the document replaces it, whatever it says
            // Set to true so that both outcomes can be told apart: a document that does not name
            // the reward pause leaves it true, and FullDocument turns it off.
            ads.settings.useTimeReward = true;
        });
        // Capturing begins before the scene loads, so no line of the start-up is missed.
        engine::LogCapture log;
        engine.scenes().LoadScene(0);
        Outcome out;
        // Subscribed before the first frame is run, since the case without an address has no
        // request to wait for and may end at once.
        AdsSettings::instance->OnEndLoading.Add([&] { out.ended = true; });
        const auto started = Clock::now();
        engine::testing::RunFrame(engine);  // the scene starts: the request goes out
        // The 10 s bound keeps a start-up that never ends from blocking the test run; ended then
        // stays false and the caller's check reports it.
        while (!out.ended && Clock::now() - started < std::chrono::seconds(10)) {
            const auto frame = Clock::now();
            engine::testing::RunFrame(engine);
            // Only the frame itself is timed. The figure is printed for each case and not checked
            // against a limit.
            out.slowestFrameMs =
                std::max(out.slowestFrameMs,
                         std::chrono::duration<double, std::milli>(Clock::now() - frame).count());
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        out.seconds = std::chrono::duration<double>(Clock::now() - started).count();
        engine::testing::RunFrame(engine);  // removals happen at the end of a frame
        EXPECT_EQ(engine::Engine::FindObjectOfType<JsonServer>(), nullptr);
        EXPECT_FALSE(CanvasLoading::instance);
        EXPECT_TRUE(JsonServer::adUnitsLoaded);
        EXPECT_TRUE(AdsSettings::instance->checkEndLoading);
        // Looks for two keys: the one in force after the start-up, which may be the account's or
        // the document's, and the document's own by its literal text.
        for (const std::string& line : log.Messages())  // the SDK key is a secret
            EXPECT_TRUE(line.find(AdsSettings::instance->Applovin.sdkKey) == std::string::npos &&
                        line.find("doc-sdk-key") == std::string::npos)
                << line;
        out.lines = log.Messages(engine::LogLevel::Info);
        out.warnings = log.Messages(engine::LogLevel::Warning);
        // Converts through the constructor of Merged. The copy is needed because the engine is
        // local to this function, while the test reads the values after it has returned.
        merged = *AdsSettings::instance;
        return out;
    }

    // The order of these members matters: they are built from top to bottom, so the directory
    // exists before the certificates are made in it, and the certificates before the servers that
    // use them. Destruction runs the other way round.
    testsupport::TempDir dir;
    testsupport::TestCertificates good = testsupport::TestCertificates::Make(dir.path(), "good");
    testsupport::TestCertificates other = testsupport::TestCertificates::Make(dir.path(), "other");
    testsupport::HttpsTestServer server{good.certFile, good.keyFile};
    // Speaks HTTPS correctly, but with a certificate whose CA is not the one in Limits.
    testsupport::HttpsTestServer stranger{other.certFile, other.keyFile};
    testsupport::SilentServer silent;
    // The parts of AdsSettings that the checks read, held by value. The default constructor lets
    // the fixture exist before any start-up has run.
    struct Merged {
        Merged() = default;
        Merged(const AdsSettings& a)
            : testAds(a.testAds),
              admob(a.Admob),
              applovin(a.Applovin),
              unity(a.UnityAds),
              settings(a.settings),
              units(a.Units),
              promote(a.AdsPromote),
              cross(a.Crosspromote) {}
        bool testAds = false;
        AdsSettings::IdAdmob admob;
        AdsSettings::IdApplovin applovin;
        AdsSettings::IdUnity unity;
        AdsSettings::Settings settings;
        AdsSettings::ServerUnit units;
        AdsSettings::Adspromote promote;
        AdsSettings::Crosspromoteads cross;
    } merged;
};

// Goes through a table of answers. For each one it stores what an earlier launch would have left,
// runs a start-up, and checks the log lines, the stored version, the pictures and the merged
// configuration in turn.
TEST_F(RemoteConfig, EveryAnswerEndsStartUpAndOnlyAGoodDocumentChangesTheConfiguration) {
    ASSERT_TRUE(server.Listening());
    const std::string icon = server.Url("/icon.png"), banner = server.Url("/banner.jpg");
    // The new pictures are 4 and 16 pixels wide and the old ones 2 and 5, so a width alone tells
    // which picture is stored.
    const std::string newIcon = Png(4, 3), newBanner = Jpeg(16, 8);
    server.Serve("/empty", {200, "{}"});
    // Version 2 equals the stored version and must leave the pictures alone; version 3 on the next
    // line is higher and must fetch them.
    server.Serve("/same", {200, FullDocument(2, icon, banner)});
    server.Serve("/newer", {200, FullDocument(3, icon, banner)});
    // Nothing is served under /gone.png, and /junk.jpg answers with status 200 but cannot be
    // decoded, so the two pictures fail in different ways.
    server.Serve("/newer-bad-pictures",
                 {200, FullDocument(3, server.Url("/gone.png"), server.Url("/junk.jpg"))});
    server.Serve("/icon.png", {200, newIcon});
    server.Serve("/banner.jpg", {200, newBanner});
    // The first bytes are those of a JPEG and the rest is text: 4 bytes plus 11 characters make
    // the length of 15.
    server.Serve("/junk.jpg", {200, std::string("\xFF\xD8\xFF\xE0 not really", 15)});
    // The error replies carry a readable document on purpose. If the status were ignored, the
    // result would look like Config::Empty, with NoAdsMode turned off, and not like
    // Config::BuiltIn.
    server.Serve("/missing", {404, "{}"});
    server.Serve("/broken", {500, "{}"});
    server.Serve("/to-http", TestReply::Redirect(
                                 "http://127.0.0.1:" + std::to_string(server.port()) + "/empty"));
    // The filler alone is 5 << 20, or 5242880 bytes, which is above the document limit of 4194304.
    server.Serve("/5mib", {200, "{\"a\":\"" + std::string(size_t(5) << 20, 'x') + "\"}"});
    // The document is of the newer version, so acting on the half that arrives would show in the
    // version and the pictures.
    server.Serve("/half", {200, FullDocument(3, icon, banner), TestReply::Mode::HalfBody});
    server.Serve("/hang", {200, "{}", TestReply::Mode::NeverAnswer});
    // The body has 15 bytes. At one byte each 1000 ms it would take about 15 s, so the total limit
    // of 1.5 s has to end it even though data keeps arriving.
    server.Serve("/drip", {200, "{\"Settings\":{}}", TestReply::Mode::Drip, 1000});
    server.Serve("/invalid", {200, "{\"AdsManager\": {"});
    server.Serve("/array", {200, "[1,2]"});
    server.Serve("/deep", {200, "{\"Settings\":" + Nested(300) + "}"});
    // Valid JSON in which known keys hold values of the wrong type. Each such value must count as
    // absent, so the version "9", being a string, does not pass as higher than 2.
    server.Serve("/wrong-types", {200, R"({"AdsManager":{"Admob":{"BannerId":5},"Applovin":[]},
                           "Settings":{"Ads":{"TestAds":"yes","NoAdsMode":1,"SetTime":{"Banner":"2"},
                                              "Banner":{"First":false}},
                                       "CrossPromote":{"Version":"9","Message":7,"Title":null},
                                       "AdsPromote":{"Ads":{"Title":"x"}}}})"});
    // The same document that succeeds on the good server, so the certificate is the only
    // difference.
    stranger.Serve("/empty", {200, "{}"});

    // Names the set of checks in the switch at the end of the loop. Empty and WrongTypes share one
    // set, because a value of the wrong type has the same effect as a missing one.
    enum class Config { BuiltIn, Empty, Document, WrongTypes };
    // The stored cross-promotion pictures afterwards: the old ones, the new
    // version's, or none (a newer version's that failed: never the old
    // version's pictures under the new title and link).
    enum class Pictures { Kept, Replaced, Gone };
    using enum Pictures;
    // One row of the table. An empty list of lines has a meaning of its own: the document arrived
    // but could not be read, so no info line and exactly one warning are expected.
    struct Case {
        std::string name, url;
        std::vector<std::string> lines;  // exact, or a prefix when ending in '*'
        Config config;
        Pictures pictures;
        int versionAfter;  // stored before: 2
    };
    // The trailing star asks for a prefix match, for failures whose exact message is left open.
    const std::string err = std::string(kError) + "*";
    const Case cases[] = {
        {"empty document", server.Url("/empty"), {kLoaded, kSameVersion}, Config::Empty, Kept, 2},
        {"same version", server.Url("/same"), {kLoaded, kSameVersion}, Config::Document, Kept, 2},
        {"higher version: pictures, then the end",
         server.Url("/newer"),
         {kLoaded, kNewVersion, kIconLoaded, kBannerLoaded},
         Config::Document,
         Replaced,
         3},
        {"higher version, pictures missing or broken",
         server.Url("/newer-bad-pictures"),
         {kLoaded, kNewVersion, kIconFailed, kBannerFailed},
         Config::Document,
         Gone,
         3},
        {"404",
         server.Url("/missing"),
         {std::string(kError) + "HTTP status 404"},
         Config::BuiltIn,
         Kept,
         2},
        {"500",
         server.Url("/broken"),
         {std::string(kError) + "HTTP status 500"},
         Config::BuiltIn,
         Kept,
         2},
        {"redirect to http", server.Url("/to-http"), {err}, Config::BuiltIn, Kept, 2},
        {"no address: nothing asked", "", {kNoAddress}, Config::BuiltIn, Kept, 2},
        {"5 MiB body",
         server.Url("/5mib"),
         {std::string(kError) + "The response is larger than 4194304 bytes"},
         Config::BuiltIn,
         Kept,
         2},
        {"body stops half way", server.Url("/half"), {err}, Config::BuiltIn, Kept, 2},
        {"HTTPS server that never answers", server.Url("/hang"), {err}, Config::BuiltIn, Kept, 2},
        {"TCP server that never answers", silent.Url("/empty"), {err}, Config::BuiltIn, Kept, 2},
        {"one byte a second", server.Url("/drip"), {err}, Config::BuiltIn, Kept, 2},
        {"certificate of another CA", stranger.Url("/empty"), {err}, Config::BuiltIn, Kept, 2},
        {"nobody listening", "https://127.0.0.1:1/doc", {err}, Config::BuiltIn, Kept, 2},
        {"invalid JSON", server.Url("/invalid"), {}, Config::BuiltIn, Kept, 2},
        {"not an object", server.Url("/array"), {}, Config::BuiltIn, Kept, 2},
        {"nested 300 deep", server.Url("/deep"), {}, Config::BuiltIn, Kept, 2},
        {"wrong types for known keys",
         server.Url("/wrong-types"),
         {kLoaded, kSameVersion},
         Config::WrongTypes,
         Kept,
         2},
    };

    const std::string oldIcon = Png(2, 2), oldBanner = Png(5, 1);
    // Default-made objects supply the built-in ids, so the checks hold no copies of them.
    const AdsSettings::IdAdmob builtInAdmob;
    const AdsSettings::IdUnity builtInUnity;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Start-ups write to the prefs, so each case begins from cleared ones and does not see
        // what the case before it stored.
        Prefs::DeleteAll();
        // What a previous good fetch stored.
        AdsSettings::Crosspromoteads::Version.Set(2);
        // True here and absent from the empty document, so a switch that reads false afterwards
        // proves that a document was applied.
        AdsSettings::ServerUnit::NoAdsMode.Set(true);
        AdsSettings::Crosspromoteads::Title.Set("Old title");
        AdsSettings::Crosspromoteads::Message.Set("Old message");
        AdsSettings::Adspromote::UsePromote.Set(true);
        ServerImage::Icon.SetText(*StoredImageText(oldIcon));
        ServerImage::Banner.SetText(*StoredImageText(oldBanner));
        // The server's list of requests grows over all cases; this marks where the present case
        // begins.
        const size_t requestsBefore = server.Requests().size();

        const Outcome out = Start(c.url);
        EXPECT_TRUE(out.ended);
        // The slowest cases with pictures make three requests in a row, and at 1.5 s each they
        // would take 4.5 s at most, which is still inside the bound.
        EXPECT_LT(out.seconds, 5.0);
        std::printf("[ %-42s ] ended after %.3f s, slowest frame %.2f ms\n", c.name.c_str(),
                    out.seconds, out.slowestFrameMs);

        // Has to be an ASSERT, because the loop below indexes out.lines by the length of the
        // expected list.
        ASSERT_EQ(out.lines.size(), c.lines.size()) << ::testing::PrintToString(out.lines);
        for (size_t i = 0; i < c.lines.size(); ++i) {
            const std::string& want = c.lines[i];
            // The star is cut off for the comparison, and the size check then demands at least one
            // more character: for "ab*" the line "ab" fails and "abc" passes. An error with an
            // empty reason is thereby refused.
            if (want.ends_with('*'))
                EXPECT_TRUE(out.lines[i].starts_with(want.substr(0, want.size() - 1)) &&
                            out.lines[i].size() >= want.size())
                    << out.lines[i];
            else
                EXPECT_EQ(out.lines[i], want);
        }
        const bool unreadable = c.lines.empty();
        // The case with bad pictures also expects one warning and is recognised by the word
        // "broken" in its name, so renaming a case can change what is checked here.
        EXPECT_EQ(out.warnings.size(),
                  unreadable || c.name.find("broken") != std::string::npos ? 1u : 0u)
            << ::testing::PrintToString(out.warnings);
        EXPECT_EQ(AdsSettings::Crosspromoteads::Version.Get(), c.versionAfter);
        // An empty handle counts as width 0, which is how a deleted picture is recognised.
        const auto width = [](const engine::TextureHandle& picture) {
            return picture ? picture->Width() : 0;
        };
        const bool replaced = c.pictures == Pictures::Replaced, gone = c.pictures == Pictures::Gone;
        EXPECT_EQ(width(ServerImage::Icon.Get()), gone ? 0 : replaced ? 4 : 2);
        EXPECT_EQ(width(ServerImage::Banner.Get()), gone ? 0 : replaced ? 16 : 5);
        if (replaced) {
            // Compares the whole list in order: the document first, then the icon, then the
            // banner, with no request repeated or added.
            const std::vector<std::string> all = server.Requests();
            const std::vector<std::string> requests(all.begin() + requestsBefore, all.end());
            EXPECT_EQ(requests,
                      (std::vector<std::string>{"GET /newer", "GET /icon.png", "GET /banner.jpg"}));
        }

        switch (c.config) {
            case Config::BuiltIn:
                // The built-in values and the switches of the last good fetch.
                EXPECT_TRUE(merged.testAds);
                EXPECT_TRUE(merged.settings.useTimeReward);
                EXPECT_EQ(merged.admob.bannerId, builtInAdmob.bannerId);
                EXPECT_EQ(merged.units.BannerFirst, "");
                EXPECT_TRUE(AdsSettings::ServerUnit::NoAdsMode.Get());
                EXPECT_EQ(AdsSettings::Crosspromoteads::Title.Get(), "Old title");
                EXPECT_TRUE(AdsSettings::Adspromote::UsePromote.Get());
                break;
            case Config::Empty:
            case Config::WrongTypes:
                // Start had set this to true, so false shows that a switch missing from the
                // document is turned off and does not keep its value.
                EXPECT_FALSE(merged.testAds);
                // A pause the document does not name keeps its built-in value.
                EXPECT_TRUE(merged.settings.useTimeReward);
                EXPECT_EQ(merged.settings.timeBanner, 0.0f);
                EXPECT_TRUE(merged.settings.useTimeInterstitial);
                EXPECT_EQ(merged.settings.timeInterstitial, 3.0f);
                EXPECT_TRUE(merged.settings.skipFirstInterstitial);
                EXPECT_EQ(merged.admob.bannerId, builtInAdmob.bannerId);
                EXPECT_EQ(merged.admob.rewardId, builtInAdmob.rewardId);
                EXPECT_EQ(merged.applovin.sdkKey, kAccount.applovinSdkKey);
                EXPECT_EQ(merged.unity.bannerId, builtInUnity.bannerId);
                EXPECT_EQ(merged.units.BannerFirst, "");
                EXPECT_EQ(merged.units.HPK1, "");
                EXPECT_FALSE(AdsSettings::ServerUnit::NoAdsMode.Get());
                EXPECT_FALSE(AdsSettings::Adspromote::UsePromote.Get());
                // A missing title is stored as empty, whereas a missing message leaves the stored
                // one in place; the two lines pin down that difference.
                EXPECT_EQ(AdsSettings::Crosspromoteads::Title.Get(), "");
                EXPECT_EQ(AdsSettings::Crosspromoteads::Message.Get(), "Old message");
                EXPECT_EQ(AdsSettings::Crosspromoteads::Time.Get(), 0);
                EXPECT_TRUE(merged.promote.units.empty());
                break;
            case Config::Document:
                EXPECT_TRUE(merged.testAds);
                EXPECT_TRUE(merged.settings.useTimeBanner);
                EXPECT_FALSE(merged.settings.useTimeReward);
                EXPECT_EQ(merged.settings.timeBanner, 1.5f);
                EXPECT_EQ(merged.settings.timeInterstitial, 4.0f);
                EXPECT_FALSE(merged.settings.skipFirstInterstitial);
                EXPECT_EQ(merged.admob.bannerId, "doc-banner");
                // The document gives an empty string for this id, and likewise for the Unity
                // reward id below, so the built-in value has to stay.
                EXPECT_EQ(merged.admob.interstitialId, builtInAdmob.interstitialId);
                EXPECT_EQ(merged.admob.rewardId, "doc-reward");
                EXPECT_EQ(merged.applovin.sdkKey, "doc-sdk-key");
                EXPECT_EQ(merged.unity.GameId, "7654321");
                EXPECT_EQ(merged.unity.rewardId, builtInUnity.rewardId);
                EXPECT_EQ(merged.units.BannerFirst, "UNITY");
                EXPECT_EQ(merged.units.BannerBackup2, "APPLOVIN");
                // The document has no Interstitial block, and the entry stays empty.
                EXPECT_EQ(merged.units.InterstitialFirst, "");
                EXPECT_EQ(merged.units.RewardFirst, "ADMOB");
                EXPECT_EQ(merged.units.HPK1, "kids");
                EXPECT_EQ(merged.units.HPK5, "paint");
                EXPECT_TRUE(AdsSettings::ServerUnit::NoAdsMode.Get());
                EXPECT_EQ(AdsSettings::Crosspromoteads::Title.Get(), "Try our puzzle");
                EXPECT_EQ(AdsSettings::Crosspromoteads::Message.Get(), "Fun for kids");
                EXPECT_EQ(AdsSettings::Crosspromoteads::Url.Get(), "https://example.invalid/app");
                EXPECT_EQ(AdsSettings::Crosspromoteads::Time.Get(), 30);
                EXPECT_TRUE(AdsSettings::Adspromote::UsePromote.Get());
                EXPECT_EQ(merged.promote.Version, 4);
                EXPECT_EQ(merged.promote.Time, 2.5f);
                // Both entries are kept: the 7 becomes a unit with an empty title and does not
                // drop out of the list. It is an ASSERT because the next lines index the list.
                ASSERT_EQ(merged.promote.units.size(), 2u);
                EXPECT_EQ(merged.promote.units[0].Title, "Puzzle");
                EXPECT_EQ(merged.promote.units[1].Title, "");
                EXPECT_EQ(merged.cross.Icon.empty(), false);
                break;
        }
    }
    // Shows that the options set in Limits reach the requests that are really sent.
    EXPECT_EQ(server.LastUserAgent(), "TintwellPaint/test");
}

}  // namespace
