#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Routine.h"

namespace engine {

// Limits and identity of one HTTPS GET. Only https is spoken, also after a
// redirect; the peer's certificate and host name are always verified.
struct HttpOptions {
    long connectTimeoutMs = 5000;       // TCP and TLS set-up
    long totalTimeoutMs = 10000;        // the whole transfer, redirects included
    size_t maxBytes = size_t(4) << 20;  // the body; more is refused while receiving
    int maxRedirects = 3;
    std::string caFile;     // PEM roots to trust instead of the system's (tests)
    std::string userAgent;  // "Name/version"
};

// Why a request gave no body.
enum class HttpFailure {
    None,
    HttpStatus,   // an answer outside 200..299
    TooLarge,     // the body is over the size limit
    Timeout,      // connect or total time limit
    Certificate,  // the peer's certificate or host name did not verify
    Protocol,     // not https, also after a redirect
    TooManyRedirects,
    Network,  // refused, unreachable, cut off, unresolved
};

struct HttpResponse {
    bool ok = false;  // the whole body arrived with a 2xx status
    HttpFailure failure = HttpFailure::None;
    long status = 0;    // the last HTTP status, 0 when none arrived
    std::string body;   // empty unless ok
    std::string error;  // one line for the log when not ok
};

// One request as its caller sees it, on the main thread. A routine waits for it
// with `co_await request->completion`; the response is then final.
class HttpRequest {
public:
    Completion completion;
    bool IsDone() const { return completion.IsDone(); }
    const HttpResponse& response() const { return response_; }

private:
    friend class HttpClient;
    HttpResponse response_;
};

// HTTPS GETs on libcurl's multi interface, run by a thread of the client's own
// so that no frame ever waits for the network (DNS, TLS handshakes and reading
// the trusted roots included). The main thread calls Poll() once a frame: it
// hands the finished responses over and completes their requests.
class HttpClient {
public:
    HttpClient();
    // Stops the thread; unfinished requests are dropped and never complete.
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    std::shared_ptr<HttpRequest> Get(std::string url, HttpOptions options = {});
    void Poll();
    size_t InFlight() const { return waiting_.size(); }

private:
    friend struct WebFetchHandlers;  // the browser's client (platform/web)
    struct Job {
        uint64_t id;
        std::string url;
        HttpOptions options;
    };
    struct Done {
        uint64_t id;
        HttpResponse response;
    };
    void Run();
    void Wake();

    std::map<uint64_t, std::shared_ptr<HttpRequest>> waiting_;  // main thread only
    uint64_t lastId_ = 0;

    std::mutex mutex_;  // guards the three below and the multi handle's creation
    std::vector<Job> jobs_;
    std::vector<Done> done_;
    void* multi_ = nullptr;
    std::atomic<bool> stop_{false};
    std::thread worker_;
};

}  // namespace engine
