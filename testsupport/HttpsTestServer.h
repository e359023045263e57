#pragma once

#include <atomic>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testsupport {

// A certificate authority and a server certificate it signed for localhost and
// 127.0.0.1, made with the openssl command in `dir` (files ca.pem, server.pem,
// server.key, prefixed by `prefix`). Valid for one day.
struct TestCertificates {
    std::filesystem::path caFile, certFile, keyFile;
    static TestCertificates Make(const std::filesystem::path& dir, const std::string& prefix);
};

// What the server does with a request for one path.
struct TestReply {
    enum class Mode {
        Whole,        // status line, headers, the whole body
        NeverAnswer,  // reads the request, then says nothing until the client leaves
        HalfBody,     // announces the whole length, sends half the body and closes
        Drip,         // announces the whole length, then one byte every dripMs
    };
    TestReply() = default;
    TestReply(int status, std::string body, Mode mode = Mode::Whole, int dripMs = 1000)
        : status(status), body(std::move(body)), mode(mode), dripMs(dripMs) {}
    static TestReply Redirect(std::string location) {
        TestReply reply(302, "");
        reply.headers.push_back({"Location", std::move(location)});
        return reply;
    }

    int status = 200;
    std::string body;
    Mode mode = Mode::Whole;
    int dripMs = 1000;
    std::vector<std::pair<std::string, std::string>> headers;
};

// An HTTPS/1.1 server on 127.0.0.1 (a free port) for tests: each connection is
// served by a thread of its own, one request per connection. Unknown paths get
// a 404.
class HttpsTestServer {
public:
    HttpsTestServer(const std::filesystem::path& certFile, const std::filesystem::path& keyFile);
    ~HttpsTestServer();
    HttpsTestServer(const HttpsTestServer&) = delete;
    HttpsTestServer& operator=(const HttpsTestServer&) = delete;

    bool Listening() const { return listener_ >= 0; }
    int port() const { return port_; }
    // "https://127.0.0.1:PORT" + path
    std::string Url(const std::string& path) const;
    void Serve(const std::string& path, TestReply reply);
    // Request lines ("GET /path") in arrival order, and the last User-Agent.
    std::vector<std::string> Requests() const;
    std::string LastUserAgent() const;

private:
    void AcceptLoop();
    void Handle(int fd);

    void* context_ = nullptr;  // SSL_CTX
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    mutable std::mutex mutex_;
    std::map<std::string, TestReply> replies_;
    std::vector<std::string> requests_;
    std::string userAgent_;
    std::vector<int> connections_;
    std::vector<std::thread> threads_;
    std::thread acceptor_;
};

// A TCP listener on 127.0.0.1 that accepts connections and never sends a byte
// (no TLS handshake either): a server that has hung.
class SilentServer {
public:
    SilentServer();
    ~SilentServer();
    int port() const { return port_; }
    std::string Url(const std::string& path) const;

private:
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::vector<int> connections_;
    std::thread acceptor_;
};

}  // namespace testsupport
