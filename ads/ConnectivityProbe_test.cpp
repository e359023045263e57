// The connectivity probe against a real HTTPS server on the loopback: only
// the expected answer counts as connected.
#include "ads/ConnectivityProbe.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/io/Prefs.h"
#include "testsupport/HttpsTestServer.h"
#include "testsupport/TempDir.h"

namespace {

using testsupport::TestReply;

TestReply Page(int status, std::string body, const char* type) {
    TestReply reply(status, std::move(body));
    reply.headers.push_back({"Content-Type", type});
    return reply;
}

// Serves a fixed set of answers from a local HTTPS server and sends the real client to them. The
// paths stand for the states a device may meet: online, behind a portal, redirected or facing a
// server error.
class Probe : public ::testing::Test {
protected:
    void SetUp() override {
        // The probe's address and answer are stored in the preferences, so a value left by another
        // test would change the defaults.
        engine::Prefs::DeleteAll();
        // A failed ASSERT ends the set-up, as the addresses built below need a listening server.
        ASSERT_TRUE(server.Listening());
        server.Serve("/generate_204", {204, ""});
        server.Serve("/online", Page(200, "online\n", "text/plain"));
        server.Serve("/portal",
                     Page(200, "<html><body>Log in to the hotel Wi-Fi</body></html>", "text/html"));
        // Following this redirect would end in the portal's 200 page; the probe allows no
        // redirects.
        server.Serve("/moved", TestReply::Redirect(server.Url("/portal")));
        server.Serve("/empty-200", Page(200, "", "text/plain"));
        server.Serve("/error", Page(503, "", "text/plain"));
    }
    void TearDown() override { engine::Prefs::DeleteAll(); }

    // Runs one probe as the frame loop would and returns its verdict.
    bool Ask(const std::string& url, const std::string& expected,
             std::chrono::milliseconds* took = nullptr) {
        // The settings go through the stored values, so Start finds the address the same way as in
        // the app.
        ConnectivityProbe::Url.Set(url);
        ConnectivityProbe::Answer.Set(expected);
        engine::HttpOptions base;
        // The client must trust the test's own CA. Otherwise the HTTPS cases would fail on the
        // certificate, and those expecting "not connected" would pass for the wrong reason.
        base.caFile = certs.caFile.string();
        engine::HttpClient client;
        const auto start = std::chrono::steady_clock::now();
        auto request = ConnectivityProbe::Start(client, base);
        // Poll runs on this thread between short sleeps. The 20-second cap only stops a stuck
        // test; the probe's own total limit is 4 seconds.
        while (!request->IsDone() &&
               std::chrono::steady_clock::now() - start < std::chrono::seconds(20)) {
            client.Poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        if (took)
            *took = std::chrono::duration_cast<std::chrono::milliseconds>(
                std::chrono::steady_clock::now() - start);
        // EXPECT is used because a failing ASSERT returns without a value, which a function
        // returning bool cannot do.
        EXPECT_TRUE(request->IsDone());
        return ConnectivityProbe::Connected(request->response(), ConnectivityProbe::Answer.Get());
    }

    // The order matters: the certificates are made in the directory and the server is built from
    // their files. Members are destroyed in reverse, so the directory goes last.
    testsupport::TempDir dir;
    testsupport::TestCertificates certs = testsupport::TestCertificates::Make(dir.path(), "probe");
    testsupport::HttpsTestServer server{certs.certFile, certs.keyFile};
};

// Covers both kinds of expectation, an empty 204 and a given text, and crosses them with answers
// meant for the other kind.
TEST_F(Probe, OnlyTheExpectedAnswerMeansConnected) {
    struct Case {
        const char* name;
        std::string url, expected;
        bool connected;
    };
    const Case cases[] = {
        {"up: 204 No Content", server.Url("/generate_204"), "", true},
        {"up: the expected text, white space aside", server.Url("/online"), " online ", true},
        {"captive portal: 200 with its HTML", server.Url("/portal"), "", false},
        {"captive portal where a text is expected", server.Url("/portal"), "online", false},
        {"a redirect to a log-in page", server.Url("/moved"), "", false},
        {"200 with nothing, where 204 is expected", server.Url("/empty-200"), "", false},
        {"204 where a text is expected", server.Url("/generate_204"), "online", false},
        {"server error", server.Url("/error"), "", false},
        {"unknown path", server.Url("/nothing"), "", false},
        {"down: nothing listens", "https://127.0.0.1:1/generate_204", "", false},
        {"plain http is never asked", "http://127.0.0.1:1/generate_204", "", false},
    };
    for (const Case& c : cases) {
        // Names the case in a failure message, since all cases share one EXPECT line.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Ask(c.url, c.expected), c.connected);
    }
}

TEST_F(Probe, AHungServerIsNotConnectedWithinTheShortTimeout) {
    testsupport::SilentServer silent;
    std::chrono::milliseconds took{};
    EXPECT_FALSE(Ask(silent.Url("/generate_204"), "", &took));
    // The probe gives up after 4000 ms, so 6000 leaves 2 seconds for a slow machine and still lies
    // far below the 20-second cap in Ask.
    EXPECT_LT(took.count(), 6000) << "a child does not wait for the full request timeout";
}

TEST_F(Probe, TheAddressIsASettingWithABuiltInDefault) {
    // SetUp has cleared the preferences, so the address is unset here and the built-in one is
    // returned.
    EXPECT_EQ(ConnectivityProbe::Address(), ConnectivityProbe::kDefaultUrl);
    ConnectivityProbe::Url.Set("https://probe.example/ok");
    EXPECT_EQ(ConnectivityProbe::Address(), "https://probe.example/ok");
    // Default options as the base show that the limits come from the probe itself.
    const engine::HttpOptions options = ConnectivityProbe::Options({});
    EXPECT_EQ(options.totalTimeoutMs, 4000);
    EXPECT_EQ(options.maxRedirects, 0);
}

}  // namespace
