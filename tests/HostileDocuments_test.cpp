// The ad document and the pictures it names come from the network: each
// document below is served over loopback HTTPS as the real one would be, and
// each once crashed the app, ate its memory or leaked what it should not. The
// run must end normally within its memory budget; peak memory and time are
// printed.
#include <gtest/gtest.h>

#include <functional>

#include "engine/io/SettingsStore.h"
#include "tests/HostileInput.h"
#include "testsupport/HttpsTestServer.h"
#include "testsupport/TempDir.h"

namespace {

namespace fs = std::filesystem;
using testsupport::HttpsTestServer;
using testsupport::TestReply;

constexpr const char* kSecret = "SeCrEtKeY_0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJ";

// The cross-promotion pop-up comes a few seconds after the document and its
// pictures arrived; headless frames go by far faster than the network, so
// the run gives it many.
const char* const kScript = "wait 1500\nquit\n";

std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

std::string Document(const HttpsTestServer& server, const std::string& title,
                     const std::string& promotions) {
    return R"({"AdsManager":{"Applovin":{"SdkKey":")" + std::string(kSecret) +
           R"("}},"Settings":{"Ads":{"TestAds":true},
      "AdsPromote":{"Version":1,"Time":0,"UsePromote":true,"Ads":[)" +
           promotions + R"(]},
      "CrossPromote":{"Version":1,"Title":)" +
           Quoted(title) + R"(,"Message":"Jigsaws for little hands",
        "Url":"market://details?id=com.plenkogames.puzzles","Icon":)" +
           Quoted(server.Url("/icon.png")) + R"(,"Banner":)" + Quoted(server.Url("/banner.png")) +
           R"(,"Time":30}}})";
}

// Two promoted apps with pictures; past them only captions, so that a long
// list stays within the document size limit.
std::string Promotions(const HttpsTestServer& server, int count) {
    std::string list;
    for (int i = 0; i < count; ++i) {
        if (i) list += ",";
        list += R"({"Title":")" + std::to_string(i) + "\"";
        if (i < 2)
            list += R"(,"Icon":)" + Quoted(server.Url("/icon.png")) + R"(,"Banner":)" +
                    Quoted(server.Url("/banner.png")) + R"(,"Url":"https://example.invalid/)" +
                    std::to_string(i) + "\"";
        list += "}";
    }
    return list;
}

struct Served {
    std::string document;  // empty: the plain document
    std::string icon, banner;
};

struct Case {
    const char* name;
    std::function<Served(const HttpsTestServer&)> serve;
    long budgetMiB;                           // peak memory above the plain document's run
    std::vector<std::string> expected = {};   // lines the run must have written
    std::vector<std::string> forbidden = {};  // texts that must not reach the log
    std::function<void(engine::SettingsStore&)> stored = {};  // checks on the store after
};

// Serves what `serve` gives (the plain document and pictures where it leaves
// them empty) and runs the app on it.
hostile::Measured RunOn(const std::function<Served(const HttpsTestServer&)>& serve,
                        const fs::path& dir) {
    // The certificates are made per run; the server's address is known only then.
    const auto certificates = testsupport::TestCertificates::Make(dir, "hostile");
    HttpsTestServer server(certificates.certFile, certificates.keyFile);
    EXPECT_TRUE(server.Listening());
    Served served = serve ? serve(server) : Served{};
    if (served.document.empty())
        served.document = Document(server, "Tintwell Puzzles", Promotions(server, 2));
    if (served.icon.empty()) served.icon = hostile::SolidPng(128, 128, 0x28B45AFF);
    if (served.banner.empty()) served.banner = hostile::SolidPng(512, 192, 0xFA8C1EFF);
    server.Serve("/ads.json", {200, served.document});
    server.Serve("/icon.png", {200, served.icon});
    server.Serve("/banner.png", {200, served.banner});
    std::ofstream(dir / "run.script") << kScript;
    return hostile::RunLimited(dir / "data", dir / "run.script",
                               {{"TINTWELL_NO_ADS", std::nullopt},
                                {"TINTWELL_ADS_DOCUMENT_URL", server.Url("/ads.json")},
                                {"TINTWELL_ADS_CA_FILE", certificates.caFile.string()}});
}

long PlainPeak() {
    static long peak = 0;
    if (peak == 0) {
        testsupport::TempDir dir;
        const auto run = RunOn({}, dir.path());
        hostile::Report("(the plain document)", run, 0);
        EXPECT_EQ(run.result.exitCode, 0) << run.result.err;
        peak = run.PeakMiB();
    }
    return peak;
}

void RunCases(const std::vector<Case>& cases) {
    const long plain = PlainPeak();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::TempDir dir;
        const auto run = RunOn(c.serve, dir.path());
        hostile::Report(c.name, run, c.budgetMiB);
        EXPECT_EQ(run.result.exitCode, 0) << run.result.err.substr(0, 4000);
        EXPECT_LE(run.PeakMiB(), plain + c.budgetMiB) << "over the plain run's " << plain;
        for (const std::string& line : c.expected)
            EXPECT_NE(run.result.err.find(line), std::string::npos)
                << line << "\nin:\n"
                << run.result.err.substr(0, 4000);
        for (const std::string& text : c.forbidden)
            EXPECT_EQ(run.result.err.find(text), std::string::npos) << text;
        if (c.stored) {
            auto store = engine::SettingsStore::Open(dir / "data" / engine::kSettingsFileName);
            c.stored(*store);
        }
    }
}

TEST(HostileDocuments, TextsAndListsAreCutWhereTheyAreRead) {
    RunCases({
        {"a 1 MiB cross-promotion title in a 3.5 MiB document",
         [](const HttpsTestServer& server) {
             Served s;
             s.document =
                 Document(server, std::string(size_t(1) << 20, 'T'), Promotions(server, 1));
             s.document.insert(s.document.size() - 1,
                               R"(,"Padding":")" + std::string(size_t(5) << 19, 'p') + "\"");
             return s;
         },
         60,
         {"The cross-promotion's title of 1048576 bytes is cut to 300 characters"},
         {},
         [](engine::SettingsStore& store) {
             const std::string title = store.GetString("Title CrossPromote server");
             EXPECT_EQ(title.size(), 300u);
             EXPECT_EQ(title.find_first_not_of('T'), std::string::npos);
         }},
        {"100,000 image promotions",
         [](const HttpsTestServer& server) {
             Served s;
             s.document = Document(server, "Tintwell Puzzles", Promotions(server, 100000));
             return s;
         },
         80,
         {"The document's list of image promotions = 100000 is more than 24; only the first 24 "
          "are used"},
         {},
         [](engine::SettingsStore& store) {
             EXPECT_EQ(store.GetInt("Length in AdsPromote"), 24);
             EXPECT_FALSE(store.HasKey("Url Of AdsPromoteManager24"));
         }},
    });
}

TEST(HostileDocuments, BrokenDocumentsLeakNothingAndAreRefusedWhole) {
    RunCases({
        {"a document followed by NUL and garbage",
         [](const HttpsTestServer& server) {
             Served s;
             s.document = Document(server, "Tintwell Puzzles", Promotions(server, 1));
             s.document += std::string("\0", 1) + "garbage that would be ignored";
             return s;
         },
         40,
         {"The ad configuration cannot be read: invalid JSON: a NUL byte at byte "},
         {"<color=green> [ Json ] Ad units loaded </color>"}},
        {"a document cut inside the SDK key",
         [](const HttpsTestServer& server) {
             Served s;
             const std::string whole = Document(server, "Tintwell Puzzles", Promotions(server, 1));
             s.document = whole.substr(0, whole.find(kSecret) + 20);
             return s;
         },
         40,
         {"The ad configuration cannot be read: invalid JSON: "},
         {"SeCrEtKeY"}},
    });
}

TEST(HostileDocuments, DownloadedPicturesStayWithinTheirLimits) {
    RunCases({
        {"promotion pictures of 8192 x 4096",
         [](const HttpsTestServer&) {
             Served s;
             s.icon = s.banner = hostile::SolidPng(8192, 4096, 0xFA8C1EFF);
             return s;
         },
         80,
         {}},
        {"a banner with 999 text chunks of 2 MiB",
         [](const HttpsTestServer&) {
             Served s;
             s.banner = hostile::Png(512, 192, false,
                                     hostile::Zlib(hostile::SolidRows(512, 192, 0xFA8C1EFF, false)),
                                     hostile::TextChunks(999, size_t(2) << 20));
             return s;
         },
         60,
         {"<color=green> Loaded Banner Image </color>"}},
    });
}

// The three stand-in ad networks call back from threads of their own, as the
// real SDKs do; a reference into their work queue once dangled at start-up.
TEST(HostileDocuments, TheStandInsThreadsStartAndStopCleanly) {
    for (int attempt = 0; attempt < 3; ++attempt) {
        SCOPED_TRACE(attempt);
        testsupport::TempDir dir;
        const auto certificates = testsupport::TestCertificates::Make(dir.path(), "threads");
        HttpsTestServer server(certificates.certFile, certificates.keyFile);
        ASSERT_TRUE(server.Listening());
        server.Serve("/ads.json",
                     {200, Document(server, "Tintwell Puzzles", Promotions(server, 2))});
        server.Serve("/icon.png", {200, hostile::SolidPng(128, 128, 0x28B45AFF)});
        server.Serve("/banner.png", {200, hostile::SolidPng(512, 192, 0xFA8C1EFF)});
        fs::create_directories(dir / "data");
        {
            auto store = engine::SettingsStore::Open(dir / "data" / engine::kSettingsFileName);
            store->SetString("Ads StandIn Threads", "True");
            store->SetFloat("Ads StandIn Latency", 0.05f);
            ASSERT_TRUE(store->Save());
        }
        std::ofstream(dir / "run.script") << "wait 240\ntap 170 560\nwait 3\ntap 514 243\n"
                                             "wait 90\ntap 32 28\nwait 60\nquit\n";
        const auto run =
            hostile::RunLimited(dir / "data", dir / "run.script",
                                {{"TINTWELL_NO_ADS", std::nullopt},
                                 {"TINTWELL_ADS_DOCUMENT_URL", server.Url("/ads.json")},
                                 {"TINTWELL_ADS_CA_FILE", certificates.caFile.string()}});
        hostile::Report("the stand-ins' threads on, run " + std::to_string(attempt + 1), run, 0);
        EXPECT_EQ(run.result.exitCode, 0) << run.result.err.substr(0, 6000);
        EXPECT_EQ(run.result.err.find("AddressSanitizer"), std::string::npos)
            << run.result.err.substr(0, 6000);
    }
}

}  // namespace
