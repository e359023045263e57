/*
 * Drives HttpClient against local HTTPS servers with certificates made for the run. One table test
 * starts a request for each kind of ending at once and compares the result, status and body size.
 * The others pin down the threading rules: completion happens only inside Poll, a failed thread
 * start is reported like any other failure and can be retried, and destroying a client does not
 * wait for its open request.
 */
#include "engine/io/HttpClient.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "testsupport/HttpsTestServer.h"
#include "testsupport/RefusingThreads.h"
#include "testsupport/TempDir.h"

namespace {

using engine::HttpFailure;
using testsupport::TestReply;
using Mode = TestReply::Mode;

// Polls like the frame loop until every request is done (or 20 s passed).
void PollUntilDone(engine::HttpClient& client,
                   const std::vector<std::shared_ptr<engine::HttpRequest>>& requests) {
    // The deadline only keeps a stuck request from hanging the run. Passing it is not reported
    // here, so callers check IsDone or the response themselves.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    for (;;) {
        client.Poll();
        bool all = true;
        for (const auto& r : requests) all = all && r->IsDone();
        if (all || std::chrono::steady_clock::now() > deadline) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

// Two servers with certificates from separate authorities. Options trusts only the first, so
// connecting to the second must fail verification. The members are built in this order: the
// folder, the certificates written into it, then the servers that load them.
class HttpClientTest : public ::testing::Test {
protected:
    testsupport::TempDir dir;
    testsupport::TestCertificates good = testsupport::TestCertificates::Make(dir.path(), "good");
    testsupport::TestCertificates other = testsupport::TestCertificates::Make(dir.path(), "other");
    testsupport::HttpsTestServer server{good.certFile, good.keyFile};
    testsupport::HttpsTestServer stranger{other.certFile, other.keyFile};

    engine::HttpOptions Options() const {
        engine::HttpOptions o;
        o.caFile = good.caFile.string();
        o.userAgent = "TintwellPaint/0.1.0";
        return o;
    }
};

TEST_F(HttpClientTest, EachAnswerEndsAsABodyOrAsItsFailure) {
    ASSERT_TRUE(server.Listening());
    // Exactly the default maxBytes, so this body must pass and the same body plus one byte must
    // not.
    const std::string fourMiB(size_t(4) << 20, 'a');
    auto redirect = TestReply::Redirect;
    server.Serve("/doc", {200, "{\"a\":1}"});
    server.Serve("/empty", {204, ""});
    server.Serve("/missing", {404, "gone"});
    server.Serve("/broken", {500, "oops"});
    server.Serve("/moved", redirect(server.Url("/doc")));
    server.Serve("/r1", redirect(server.Url("/r2")));
    server.Serve("/r2", redirect(server.Url("/r3")));
    server.Serve("/r3", redirect(server.Url("/doc")));
    // Entering at /r1 takes three redirects to reach /doc, which is the default limit. Entering at
    // /r0 adds a fourth and must fail.
    server.Serve("/r0", redirect(server.Url("/r1")));
    server.Serve("/to-http",
                 redirect("http://127.0.0.1:" + std::to_string(server.port()) + "/doc"));
    server.Serve("/4mib", {200, fourMiB});
    server.Serve("/4mib+1", {200, fourMiB + "b"});
    server.Serve("/5mib", {200, std::string(size_t(5) << 20, 'c')});
    // The next three misbehave on purpose: one stops partway through the body, one never answers
    // and one sends its ten bytes a second apart. The last needs about ten seconds, so a limit of
    // 1.5 s cuts it off after the status has arrived.
    server.Serve("/half", {200, std::string(2000, 'h'), Mode::HalfBody});
    server.Serve("/hang", {200, "late", Mode::NeverAnswer});
    server.Serve("/drip", {200, "0123456789", Mode::Drip, 1000});
    stranger.Serve("/doc", {200, "{}"});

    // The expected status is that of the last answer received, even for a failure: 302 when a
    // redirect is refused, 200 when the body breaks off or is too large, and 0 when no answer
    // came.
    struct Case {
        std::string name, url;
        bool ok;
        HttpFailure failure;
        long status;
        size_t bodySize;
    };
    // Relies on nothing listening on port 1 of the local machine.
    const std::string refused = "https://127.0.0.1:1/doc";
    const Case cases[] = {
        {"body", server.Url("/doc"), true, HttpFailure::None, 200, 7},
        {"no content", server.Url("/empty"), true, HttpFailure::None, 204, 0},
        {"404", server.Url("/missing"), false, HttpFailure::HttpStatus, 404, 0},
        {"500", server.Url("/broken"), false, HttpFailure::HttpStatus, 500, 0},
        {"one redirect", server.Url("/moved"), true, HttpFailure::None, 200, 7},
        {"three redirects", server.Url("/r1"), true, HttpFailure::None, 200, 7},
        {"four redirects", server.Url("/r0"), false, HttpFailure::TooManyRedirects, 302, 0},
        {"redirect to http", server.Url("/to-http"), false, HttpFailure::Protocol, 302, 0},
        {"plain http", "http://127.0.0.1:" + std::to_string(server.port()) + "/doc", false,
         HttpFailure::Protocol, 0, 0},
        {"exactly 4 MiB", server.Url("/4mib"), true, HttpFailure::None, 200, size_t(4) << 20},
        {"4 MiB and a byte", server.Url("/4mib+1"), false, HttpFailure::TooLarge, 200, 0},
        {"5 MiB", server.Url("/5mib"), false, HttpFailure::TooLarge, 200, 0},
        {"stops half way", server.Url("/half"), false, HttpFailure::Network, 200, 0},
        {"never answers", server.Url("/hang"), false, HttpFailure::Timeout, 0, 0},
        {"one byte a second", server.Url("/drip"), false, HttpFailure::Timeout, 200, 0},
        {"certificate of another CA", stranger.Url("/doc"), false, HttpFailure::Certificate, 0, 0},
        {"nobody listening", refused, false, HttpFailure::Network, 0, 0},
    };

    // Only the cases that must time out get the short limit: on a busy machine
    // seventeen TLS handshakes side by side can take longer than 1.5 s.
    engine::HttpClient client;
    engine::HttpOptions slow = Options();
    slow.totalTimeoutMs = 1500;
    engine::HttpOptions patient = Options();
    patient.totalTimeoutMs = 15000;
    std::vector<std::shared_ptr<engine::HttpRequest>> requests;
    const auto started = std::chrono::steady_clock::now();
    for (const Case& c : cases)
        requests.push_back(client.Get(c.url, c.failure == HttpFailure::Timeout ? slow : patient));
    PollUntilDone(client, requests);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    EXPECT_LT(seconds, 20.0);  // the slow cases ran side by side, not one after another
    // Poll drops a request from the waiting map before completing it, so none may be left once all
    // are done.
    EXPECT_EQ(client.InFlight(), 0u);

    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(requests[i]->IsDone());
        const engine::HttpResponse& r = requests[i]->response();
        EXPECT_EQ(r.ok, c.ok) << r.error;
        EXPECT_EQ(r.failure, c.failure) << r.error;
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.body.size(), c.bodySize);
        // The error text must be there exactly when the request failed.
        EXPECT_EQ(r.error.empty(), c.ok);
    }
    // These indexes follow the order of the table above: 0 is the plain body, 2 the 404 and 10 the
    // body of 4 MiB and a byte. Adding a row before them means changing the numbers.
    EXPECT_EQ(requests[0]->response().body, "{\"a\":1}");
    EXPECT_EQ(requests[10]->response().error, "The response is larger than 4194304 bytes");
    EXPECT_EQ(requests[2]->response().error, "HTTP status 404");
    EXPECT_EQ(server.LastUserAgent(), "TintwellPaint/0.1.0");
}

TEST_F(HttpClientTest, ARequestCompletesOnlyInPollOnTheCallersThread) {
    server.Serve("/doc", {200, "x"});
    engine::HttpClient client;
    auto request = client.Get(server.Url("/doc"), Options());
    // Leaves the worker time to finish the download, so that a completion made on its thread would
    // show up in the next check.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    EXPECT_FALSE(request->IsDone());
    PollUntilDone(client, {request});
    EXPECT_TRUE(request->IsDone());
    EXPECT_EQ(request->response().body, "x");
}

TEST_F(HttpClientTest, WithoutAThreadForTheNetworkARequestFailsAndALaterOneWorks) {
    server.Serve("/doc", {200, "x"});
    engine::HttpClient client;
    std::shared_ptr<engine::HttpRequest> refused;
    {
        // Thread creation is refused only inside this block, so the later request can start the
        // worker.
        testsupport::RefusingThreads refusing;
        refused = client.Get(server.Url("/doc"), Options());
    }
    EXPECT_FALSE(refused->IsDone());  // completes in Poll, as every request
    // One call is enough: Get has already queued the failed response itself, with no worker
    // involved.
    client.Poll();
    ASSERT_TRUE(refused->IsDone());
    EXPECT_FALSE(refused->response().ok);
    EXPECT_EQ(refused->response().failure, HttpFailure::Network);
    EXPECT_EQ(refused->response().error, "could not start the network thread");

    auto later = client.Get(server.Url("/doc"), Options());
    PollUntilDone(client, {later});
    EXPECT_EQ(later->response().body, "x");
}

TEST_F(HttpClientTest, AClientGoingAwayMidRequestStopsAtOnce) {
    server.Serve("/hang", {200, "late", Mode::NeverAnswer});
    std::shared_ptr<engine::HttpRequest> request;
    const auto started = std::chrono::steady_clock::now();
    {
        engine::HttpClient client;
        request = client.Get(server.Url("/hang"), Options());
        // Lets the request get under way, so that the destructor meets an open transfer and not
        // just a queued job.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    // The default total timeout is ten seconds, so a destructor that waited for the transfer to
    // end would go well past this bound.
    EXPECT_LT(seconds, 2.0);
    // The caller's shared pointer keeps the request alive after its client is gone, still not
    // completed.
    EXPECT_FALSE(request->IsDone());
}

}  // namespace
