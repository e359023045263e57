// One GET through the app's HttpClient in the browser, for the browser tests
// (http.test.mjs): http-probe.html?url=...&max=BYTES&timeout=MS prints the
// response as one line of JSON.
#include <emscripten/emscripten.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/io/HttpClient.h"

namespace {

const char* FailureName(engine::HttpFailure failure) {
    switch (failure) {
        case engine::HttpFailure::None:
            return "None";
        case engine::HttpFailure::HttpStatus:
            return "HttpStatus";
        case engine::HttpFailure::TooLarge:
            return "TooLarge";
        case engine::HttpFailure::Timeout:
            return "Timeout";
        case engine::HttpFailure::Certificate:
            return "Certificate";
        case engine::HttpFailure::Protocol:
            return "Protocol";
        case engine::HttpFailure::TooManyRedirects:
            return "TooManyRedirects";
        case engine::HttpFailure::Network:
            return "Network";
    }
    // Reached only by a value outside the cases above. With no default label, compilers can warn
    // when an enumerator is left out.
    return "?";
}

// Both live at namespace scope because the main loop callback takes no arguments.
engine::HttpClient* client = nullptr;
std::shared_ptr<engine::HttpRequest> request;

// Runs once per browser frame: it drives the client, then returns until the request is done.
void Poll() {
    client->Poll();
    if (!request->IsDone()) return;
    const engine::HttpResponse& r = request->response();
    std::printf("{\"ok\": %s, \"failure\": \"%s\", \"status\": %ld, \"bytes\": %zu}\n",
                r.ok ? "true" : "false", FailureName(r.failure), r.status, r.body.size());
    // Without this the next frame would find the request still done and print the line again.
    emscripten_cancel_main_loop();
}

}  // namespace

int main(int argc, char** argv) {
    // Needs the URL, the byte limit and the timeout, in that order, after the program name.
    if (argc < 4) return 2;
    engine::HttpOptions options;
    options.maxBytes = std::strtoul(argv[2], nullptr, 10);
    options.totalTimeoutMs = std::strtol(argv[3], nullptr, 10);
    client = new engine::HttpClient();
    request = client->Get(argv[1], options);
    // A rate of 0 follows the browser's animation frames, and true keeps main from going on to the
    // return below.
    emscripten_set_main_loop(Poll, 0, true);
    return 0;
}
