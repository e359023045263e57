// HttpClient in a browser: each GET is the browser's own request
// (emscripten_fetch), with the desktop client's limits: https only, the total
// time limit, and the size limit, which stops a transfer as soon as the
// announced or received length passes it. The browser verifies certificates
// and follows redirects itself; a page served over https cannot be led to
// plain http.
#include <emscripten/emscripten.h>
#include <emscripten/fetch.h>

#include <chrono>
#include <cstring>
#include <map>
#include <string>

#include "engine/io/HttpClient.h"

namespace engine {
namespace {

struct Transfer {
    HttpClient* client = nullptr;
    uint64_t id = 0;
    size_t maxBytes = 0;
    long timeoutMs = 0;
    std::chrono::steady_clock::time_point started;
    bool tooLarge = false;
    long lastStatus = 0;   // what the answer said before the transfer was stopped
    bool dropped = false;  // the client is going: no answer is wanted
};

// The browser's request objects outlive a close: their handlers are cut first.
void StopBrowserRequest(unsigned int fetchId) {
    // clang-format off
    EM_ASM({
        var xhr = Fetch.xhrs[$0 - 1];
        if (!xhr) return;
        xhr.onload = xhr.onerror = xhr.ontimeout = xhr.onprogress = xhr.onreadystatechange = null;
        xhr.abort();
    }, fetchId);
    // clang-format on
}

bool IsHttps(const std::string& url) {
    if (url.size() < 9) return false;
    std::string scheme = url.substr(0, 8);
    for (char& c : scheme)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return scheme == "https://";
}

std::map<uint64_t, emscripten_fetch_t*>& LiveFetches(HttpClient* client) {
    static std::map<HttpClient*, std::map<uint64_t, emscripten_fetch_t*>> all;
    return all[client];
}

}  // namespace

// Reached from the fetch callbacks, which run on the thread that asked.
struct WebFetchHandlers {
    static void Deliver(emscripten_fetch_t* fetch, HttpResponse response) {
        auto* t = static_cast<Transfer*>(fetch->userData);
        if (!t->dropped) {
            LiveFetches(t->client).erase(t->id);
            std::lock_guard lock(t->client->mutex_);
            t->client->done_.push_back({t->id, std::move(response)});
        }
        delete t;
    }

    static void OnSuccess(emscripten_fetch_t* fetch) {
        auto* t = static_cast<Transfer*>(fetch->userData);
        HttpResponse r;
        r.status = fetch->status;
        if (fetch->numBytes > t->maxBytes) {
            r.failure = HttpFailure::TooLarge;
            r.error = "The response is larger than " + std::to_string(t->maxBytes) + " bytes";
        } else {
            r.ok = true;
            r.body.assign(fetch->data, size_t(fetch->numBytes));
        }
        Deliver(fetch, std::move(r));
        emscripten_fetch_close(fetch);
    }

    static void OnError(emscripten_fetch_t* fetch) {
        auto* t = static_cast<Transfer*>(fetch->userData);
        if (!t) return;  // already answered
        fetch->userData = nullptr;
        HttpResponse r;
        const bool aborted = fetch->status == static_cast<unsigned short>(-1);
        r.status = aborted ? t->lastStatus : fetch->status;
        const auto elapsed = std::chrono::steady_clock::now() - t->started;
        if (t->tooLarge) {
            r.failure = HttpFailure::TooLarge;
            r.error = "The response is larger than " + std::to_string(t->maxBytes) + " bytes";
        } else if (!aborted && r.status != 0) {
            r.failure = HttpFailure::HttpStatus;
            r.error = "HTTP status " + std::to_string(r.status);
        } else if (elapsed >= std::chrono::milliseconds(t->timeoutMs)) {
            r.failure = HttpFailure::Timeout;
            r.error = "Timed out after " + std::to_string(t->timeoutMs) + " ms";
        } else {
            // The browser says no more than this about refused, unreachable
            // or unverified peers, and about answers its CORS rules withhold.
            r.failure = HttpFailure::Network;
            r.error = "The browser could not fetch the address";
        }
        if (t->dropped) {
            delete t;
            return;
        }
        fetch->userData = t;
        Deliver(fetch, std::move(r));
        if (!aborted) emscripten_fetch_close(fetch);
    }

    static void OnProgress(emscripten_fetch_t* fetch) {
        auto* t = static_cast<Transfer*>(fetch->userData);
        if (!t || t->tooLarge) return;
        t->lastStatus = fetch->status;
        const uint64_t seen = fetch->dataOffset + fetch->numBytes;
        if (fetch->totalBytes <= t->maxBytes && seen <= t->maxBytes) return;
        t->tooLarge = true;
        StopBrowserRequest(fetch->id);
        emscripten_fetch_close(fetch);  // answers through OnError, then frees
    }
};

HttpClient::HttpClient() = default;

HttpClient::~HttpClient() {
    auto& live = LiveFetches(this);
    for (auto& [id, fetch] : live) {
        static_cast<Transfer*>(fetch->userData)->dropped = true;
        StopBrowserRequest(fetch->id);
        emscripten_fetch_close(fetch);
    }
    live.clear();
}

std::shared_ptr<HttpRequest> HttpClient::Get(std::string url, HttpOptions options) {
    auto request = std::make_shared<HttpRequest>();
    const uint64_t id = ++lastId_;
    waiting_[id] = request;
    if (!IsHttps(url)) {
        HttpResponse refused;
        refused.failure = HttpFailure::Protocol;
        refused.error = "Only https addresses are fetched: " + url;
        std::lock_guard lock(mutex_);
        done_.push_back({id, std::move(refused)});
        return request;
    }
    auto* t = new Transfer{this, id, options.maxBytes, options.totalTimeoutMs,
                           std::chrono::steady_clock::now()};
    emscripten_fetch_attr_t attr;
    emscripten_fetch_attr_init(&attr);
    std::strcpy(attr.requestMethod, "GET");
    attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    attr.timeoutMSecs = static_cast<unsigned long>(options.totalTimeoutMs);
    attr.userData = t;
    attr.onsuccess = WebFetchHandlers::OnSuccess;
    attr.onerror = WebFetchHandlers::OnError;
    attr.onprogress = WebFetchHandlers::OnProgress;
    emscripten_fetch_t* fetch = emscripten_fetch(&attr, url.c_str());
    bool answered = false;  // a request can fail before emscripten_fetch returns
    {
        std::lock_guard lock(mutex_);
        for (const Done& d : done_) answered = answered || d.id == id;
    }
    if (fetch && !answered) LiveFetches(this)[id] = fetch;
    return request;
}

void HttpClient::Run() {}
void HttpClient::Wake() {}

}  // namespace engine
