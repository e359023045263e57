#pragma once

#include <memory>
#include <string>

#include "ads/StoredValue.h"
#include "engine/io/HttpClient.h"

// Asks a known address whether the internet is really there before an ad is
// requested. Only the expected answer counts: a captive portal or a hotel
// log-in page answers 200 with its own HTML, and that is "not connected".
struct ConnectivityProbe {
    // The address asked; empty means the built-in one.
    static constexpr StoredString Url{"Connectivity Probe Url"};
    // The body expected back (surrounding white space ignored); empty means a
    // "204 No Content" answer with an empty body.
    static constexpr StoredString Answer{"Connectivity Probe Answer"};
    static constexpr const char* kDefaultUrl = "https://connectivitycheck.gstatic.com/generate_204";

    // The stored address, or the built-in one.
    static std::string Address();
    // Short limits on top of `base` (its trusted roots and user agent): a
    // child should not wait long for the panel to answer.
    static engine::HttpOptions Options(const engine::HttpOptions& base);
    // Starts the request on the client's own thread.
    static std::shared_ptr<engine::HttpRequest> Start(engine::HttpClient& client,
                                                      const engine::HttpOptions& base);
    // Whether a finished answer is the expected one.
    static bool Connected(const engine::HttpResponse& response, const std::string& expected);
};
