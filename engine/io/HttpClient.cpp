/*
 * Runs HTTPS downloads on one worker thread per client, which is started by the first request. Get
 * queues a job under the mutex and wakes the worker; Run turns jobs into curl transfers, drives
 * them side by side and queues each finished response for the main thread to collect. The curl
 * handles are touched by the worker alone, except that Wake may signal the shared multi handle,
 * which is why that pointer is published and cleared under the same mutex as the queues.
 */
#include "engine/io/HttpClient.h"

#include <curl/curl.h>

#include <mutex>
#include <system_error>

#include "engine/io/Background.h"

namespace engine {
namespace {

// State of one running download. Curl keeps raw pointers to it for the body, the error text and
// the private field, so it must stay at one address until its easy handle is cleaned up.
struct Transfer {
    uint64_t id = 0;
    CURL* easy = nullptr;
    size_t maxBytes = 0;
    bool tooLarge = false;
    std::string body;
    char errors[CURL_ERROR_SIZE] = {};
};

// Returning fewer bytes than were offered makes curl abort with a write error. The flag lets
// Finish tell this abort from a real network fault. A body of exactly maxBytes passes; the next
// byte is refused.
size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto& t = *static_cast<Transfer*>(user);
    const size_t bytes = size * count;
    if (t.body.size() + bytes > t.maxBytes) {
        t.tooLarge = true;
        return 0;  // stops the transfer at once
    }
    t.body.append(data, bytes);
    return bytes;
}

// Curl's global set-up is per process while each client has its own thread, so the once flag is
// shared by all of them.
void GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

Transfer* Start(CURLM* multi, const std::string& url, const HttpOptions& o, uint64_t id) {
    auto* t = new Transfer;
    t->id = id;
    t->maxBytes = o.maxBytes;
    CURL* e = t->easy = curl_easy_init();
    curl_easy_setopt(e, CURLOPT_URL, url.c_str());
    curl_easy_setopt(e, CURLOPT_PRIVATE, t);
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, long(o.maxRedirects));
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!o.caFile.empty()) curl_easy_setopt(e, CURLOPT_CAINFO, o.caFile.c_str());
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, o.connectTimeoutMs);
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, o.totalTimeoutMs);
    // Refuses a body whose announced length is already over the limit; OnBody covers answers that
    // announce no length.
    curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(o.maxBytes));
    if (!o.userAgent.empty()) curl_easy_setopt(e, CURLOPT_USERAGENT, o.userAgent.c_str());
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, t);
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->errors);
    curl_multi_add_handle(multi, e);
    return t;
}

HttpFailure FailureOf(CURLcode code) {
    switch (code) {
        case CURLE_OPERATION_TIMEDOUT:
            return HttpFailure::Timeout;
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SSL_CERTPROBLEM:
        case CURLE_SSL_ISSUER_ERROR:
            return HttpFailure::Certificate;
        case CURLE_UNSUPPORTED_PROTOCOL:
            return HttpFailure::Protocol;
        case CURLE_TOO_MANY_REDIRECTS:
            return HttpFailure::TooManyRedirects;
        default:
            return HttpFailure::Network;
    }
}

// Must run before the easy handle is cleaned up, because the status is read from it. The size
// check comes first: an abort from OnBody arrives as a write error, which FailureOf would report
// as Network.
HttpResponse Finish(Transfer& t, CURLcode code) {
    HttpResponse r;
    curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &r.status);
    if (t.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
        r.failure = HttpFailure::TooLarge;
        r.error = "The response is larger than " + std::to_string(t.maxBytes) + " bytes";
    } else if (code != CURLE_OK) {
        r.failure = FailureOf(code);
        r.error = t.errors[0] ? t.errors : curl_easy_strerror(code);
    } else if (r.status < 200 || r.status > 299) {
        r.failure = HttpFailure::HttpStatus;
        r.error = "HTTP status " + std::to_string(r.status);
    } else {
        r.ok = true;
        r.body = std::move(t.body);
    }
    return r;
}

}  // namespace

HttpClient::HttpClient() = default;

HttpClient::~HttpClient() {
    if (!worker_.joinable()) return;
    // Set before waking, so that the worker sees it when its poll returns instead of going round
    // for another wait.
    stop_ = true;
    Wake();
    worker_.join();
}

std::shared_ptr<HttpRequest> HttpClient::Get(std::string url, HttpOptions options) {
    auto request = std::make_shared<HttpRequest>();
    const uint64_t id = ++lastId_;
    waiting_[id] = request;
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back({id, std::move(url), std::move(options)});
    }
    if (!worker_.joinable()) {
        try {
            worker_ = StartThread([this] { Run(); });
        } catch (const std::system_error&) {
            // No thread for the network now: this request fails at the next
            // Poll; a later one tries again.
            HttpResponse failed;
            failed.failure = HttpFailure::Network;
            failed.error = "could not start the network thread";
            std::lock_guard lock(mutex_);
            // With no worker running, nothing else takes from the queue, so the last job is still
            // the one pushed above.
            jobs_.pop_back();
            done_.push_back({id, std::move(failed)});
            return request;
        }
    }
    Wake();
    return request;
}

// A null handle means that the worker has not published it yet. No signal is needed then, since
// Run looks at stop_ and the queue after publishing.
void HttpClient::Wake() {
    std::lock_guard lock(mutex_);
    if (multi_) curl_multi_wakeup(static_cast<CURLM*>(multi_));
}

void HttpClient::Run() {
    GlobalInit();
    CURLM* multi = curl_multi_init();
    {
        std::lock_guard lock(mutex_);
        multi_ = multi;
    }
    std::vector<Transfer*> live;
    while (!stop_) {
        std::vector<Job> jobs;
        {
            std::lock_guard lock(mutex_);
            jobs.swap(jobs_);
        }
        // Transfers are started outside the lock, so Get on the main thread does not wait for
        // curl's set-up work.
        for (const Job& j : jobs) live.push_back(Start(multi, j.url, j.options, j.id));

        int running = 0;
        curl_multi_perform(multi, &running);
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
            if (msg->msg != CURLMSG_DONE) continue;
            Transfer* t = nullptr;
            curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &t);
            // The result is read before the handle is removed, because removal invalidates the
            // message curl returned.
            HttpResponse response = Finish(*t, msg->data.result);
            {
                std::lock_guard lock(mutex_);
                done_.push_back({t->id, std::move(response)});
            }
            curl_multi_remove_handle(multi, t->easy);
            curl_easy_cleanup(t->easy);
            std::erase(live, t);
            delete t;
        }
        // Sleeps until there is network activity, a wake-up or one second has passed. A wake-up
        // sent just before this call still ends it at once, so a job queued after the swap above
        // is not held back.
        curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
    }
    for (Transfer* t : live) {
        curl_multi_remove_handle(multi, t->easy);
        curl_easy_cleanup(t->easy);
        delete t;
    }
    {
        // Cleared under the lock before the clean-up, so Wake cannot signal a destroyed handle.
        std::lock_guard lock(mutex_);
        multi_ = nullptr;
    }
    curl_multi_cleanup(multi);
}

}  // namespace engine
