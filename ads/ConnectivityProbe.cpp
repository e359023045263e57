/*
 * Sends one short request and judges strictly whether its answer proves a connection. Start asks
 * the stored or built-in address under tightened limits, the caller waits until the request is
 * done, and Connected then compares the answer with the expected text.
 */
#include "ads/ConnectivityProbe.h"

#include <string_view>

namespace {

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n";
    const size_t first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return {};
    // For " online\n" the first kept index is 1 and the last 6, which gives 6 characters.
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

}  // namespace

std::string ConnectivityProbe::Address() {
    std::string url = Url.Get();
    return url.empty() ? kDefaultUrl : url;
}

engine::HttpOptions ConnectivityProbe::Options(const engine::HttpOptions& base) {
    engine::HttpOptions options = base;
    options.connectTimeoutMs = 3000;
    options.totalTimeoutMs = 4000;
    options.maxBytes = size_t(64) << 10;  // a portal's page is refused, not read whole
    options.maxRedirects = 0;             // a portal redirects to its log-in page
    return options;
}

std::shared_ptr<engine::HttpRequest> ConnectivityProbe::Start(engine::HttpClient& client,
                                                              const engine::HttpOptions& base) {
    return client.Get(Address(), Options(base));
}

bool ConnectivityProbe::Connected(const engine::HttpResponse& response,
                                  const std::string& expected) {
    if (!response.ok) return false;
    const std::string_view want = Trimmed(expected);
    // An expected text of white space alone also lands here, since it was trimmed first.
    if (want.empty()) return response.status == 204 && response.body.empty();
    return Trimmed(response.body) == want;
}
