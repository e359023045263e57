/*
 * Makes short-lived certificates and runs two kinds of loopback server for client tests: one that
 * plays registered replies over TLS and one that accepts and stays mute. A single thread accepts
 * connections; for the TLS server it starts a handler thread per connection, which does the
 * handshake, records the request, looks the reply up by path and sends it in its mode. A mutex
 * guards what handlers share with the test, and waits are kept short so that the stop flag is seen
 * and the destructors can join.
 */
#include "testsupport/HttpsTestServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <stdexcept>

#include "testsupport/Process.h"

namespace testsupport {
namespace {

void RunOrThrow(const std::vector<std::string>& args) {
    ProcessResult r = RunProcess(args);
    if (r.exitCode != 0) throw std::runtime_error("openssl failed: " + r.err);
}

// The zeroed address asks for port 0, so the kernel picks a free one and getsockname has to read
// it back after bind. On failure `port` keeps its old value.
int ListenOnLoopback(int& port) {
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (bind(fd, reinterpret_cast<sockaddr*>(&address), length) != 0 || listen(fd, 16) != 0) {
        close(fd);
        return -1;
    }
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    port = ntohs(address.sin_port);
    return fd;
}

// Waits for a connection for up to 50 ms; -1 when none came.
int AcceptSome(int listener) {
    pollfd p{listener, POLLIN, 0};
    // The short timeout lets the accept loops look at their stop flag; a blocking accept could
    // hold up a destructor until some client connected.
    if (poll(&p, 1, 50) <= 0) return -1;
    return accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
}

const char* Reason(int status) {
    switch (status) {
        case 200:
            return "OK";
        case 301:
            return "Moved Permanently";
        case 302:
            return "Found";
        case 404:
            return "Not Found";
        case 500:
            return "Internal Server Error";
        default:
            return "Status";
    }
}

// Continues after a partial write until all bytes are sent. False means the connection can no
// longer be written, and callers stop sending.
bool WriteAll(SSL* ssl, const std::string& bytes) {
    size_t sent = 0;
    while (sent < bytes.size()) {
        const int n = SSL_write(ssl, bytes.data() + sent, int(bytes.size() - sent));
        if (n <= 0) return false;
        sent += size_t(n);
    }
    return true;
}

}  // namespace

// Runs openssl three times: a self-signed CA, then the server's key and signing request, then the
// CA's signature on that request. `dir` must already exist; a failing command throws.
TestCertificates TestCertificates::Make(const std::filesystem::path& dir,
                                        const std::string& prefix) {
    TestCertificates c{dir / (prefix + "ca.pem"), dir / (prefix + "server.pem"),
                       dir / (prefix + "server.key")};
    const std::string caKey = (dir / (prefix + "ca.key")).string();
    const std::string request = (dir / (prefix + "server.csr")).string();
    const std::string extensions = (dir / (prefix + "server.ext")).string();
    std::ofstream(extensions) << "subjectAltName=DNS:localhost,IP:127.0.0.1\n"
                                 "basicConstraints=CA:FALSE\n"
                                 "extendedKeyUsage=serverAuth\n";
    RunOrThrow({"/usr/bin/openssl",
                "req",
                "-x509",
                "-newkey",
                "ec",
                "-pkeyopt",
                "ec_paramgen_curve:P-256",
                "-nodes",
                "-keyout",
                caKey,
                "-out",
                c.caFile.string(),
                "-days",
                "1",
                "-subj",
                "/CN=Tintwell Test CA " + prefix,
                "-addext",
                "basicConstraints=critical,CA:TRUE",
                "-addext",
                "keyUsage=critical,keyCertSign,cRLSign"});
    RunOrThrow({"/usr/bin/openssl", "req", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:P-256",
                "-nodes", "-keyout", c.keyFile.string(), "-out", request, "-subj",
                "/CN=localhost"});
    RunOrThrow({"/usr/bin/openssl", "x509", "-req", "-in", request, "-CA", c.caFile.string(),
                "-CAkey", caKey, "-CAcreateserial", "-out", c.certFile.string(), "-days", "1",
                "-extfile", extensions});
    return c;
}

HttpsTestServer::HttpsTestServer(const std::filesystem::path& certFile,
                                 const std::filesystem::path& keyFile) {
    signal(SIGPIPE, SIG_IGN);  // a client that leaves mid-reply is no reason to die
    SSL_CTX* context = SSL_CTX_new(TLS_server_method());
    context_ = context;
    // If the pair does not load, or listening fails later, listener_ stays -1 and no thread
    // starts, which is what Listening() reports.
    if (SSL_CTX_use_certificate_chain_file(context, certFile.c_str()) != 1 ||
        SSL_CTX_use_PrivateKey_file(context, keyFile.c_str(), SSL_FILETYPE_PEM) != 1)
        return;
    listener_ = ListenOnLoopback(port_);
    if (listener_ >= 0) acceptor_ = std::thread([this] { AcceptLoop(); });
}

HttpsTestServer::~HttpsTestServer() {
    // The order matters. Joining the acceptor first means no connection or thread can be added any
    // more. Shutting the sockets down then wakes handlers blocked in a handshake or read, so that
    // they can be joined. The lock is released before those joins because each handler takes it on
    // its way out. The context goes last, as handlers create their SSL objects from it.
    stop_ = true;
    if (acceptor_.joinable()) acceptor_.join();
    {
        std::lock_guard lock(mutex_);
        for (int fd : connections_) shutdown(fd, SHUT_RDWR);
    }
    for (std::thread& t : threads_) t.join();
    if (listener_ >= 0) close(listener_);
    SSL_CTX_free(static_cast<SSL_CTX*>(context_));
}

std::string HttpsTestServer::Url(const std::string& path) const {
    return "https://127.0.0.1:" + std::to_string(port_) + path;
}

void HttpsTestServer::Serve(const std::string& path, TestReply reply) {
    std::lock_guard lock(mutex_);
    replies_[path] = std::move(reply);
}

std::vector<std::string> HttpsTestServer::Requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

std::string HttpsTestServer::LastUserAgent() const {
    std::lock_guard lock(mutex_);
    return userAgent_;
}

void HttpsTestServer::AcceptLoop() {
    while (!stop_) {
        const int fd = AcceptSome(listener_);
        if (fd < 0) continue;
        // The socket is listed before its handler starts, so the erase at the end of Handle finds
        // it.
        std::lock_guard lock(mutex_);
        connections_.push_back(fd);
        threads_.emplace_back([this, fd] { Handle(fd); });
    }
}

void HttpsTestServer::Handle(int fd) {
    SSL* ssl = SSL_new(static_cast<SSL_CTX*>(context_));
    SSL_set_fd(ssl, fd);
    std::string head;
    if (SSL_accept(ssl) == 1) {
        char buffer[4096];
        while (head.find("\r\n\r\n") == std::string::npos && head.size() < 65536) {
            const int n = SSL_read(ssl, buffer, sizeof buffer);
            if (n <= 0) break;
            head.append(buffer, size_t(n));
        }
    }
    const size_t end = head.find("\r\n\r\n");
    // A client whose handshake failed, or whose headers never reached the blank line, is neither
    // recorded nor answered.
    if (end != std::string::npos) {
        const std::string line = head.substr(0, head.find("\r\n"));
        // For "GET /a HTTP/1.1" the first space is at 3, so the path starts at 4 and ends before
        // the next space: "/a".
        const size_t pathStart = line.find(' ') + 1;
        const std::string path = line.substr(pathStart, line.find(' ', pathStart) - pathStart);
        TestReply reply{404, "not here"};
        {
            std::lock_guard lock(mutex_);
            requests_.push_back(line.substr(0, line.find(" HTTP/")));
            const size_t ua = head.find("\r\nUser-Agent: ");
            if (ua != std::string::npos) {
                // 14 is the length of the searched text, line break included. A request without
                // the header leaves the previous value in place.
                const size_t from = ua + 14;
                userAgent_ = head.substr(from, head.find("\r\n", from) - from);
            }
            if (auto it = replies_.find(path); it != replies_.end()) reply = it->second;
        }
        // The length is that of the full body in every mode, so a client can tell that a half body
        // was cut short.
        std::string header = "HTTP/1.1 " + std::to_string(reply.status) + " " +
                             Reason(reply.status) +
                             "\r\nContent-Length: " + std::to_string(reply.body.size()) +
                             "\r\nConnection: close\r\n";
        for (const auto& [name, value] : reply.headers) header += name + ": " + value + "\r\n";
        header += "\r\n";
        using Mode = TestReply::Mode;
        if (reply.mode == Mode::NeverAnswer) {
            char bytes[256];
            while (!stop_) {
                // Reads the raw socket beneath TLS, since the bytes are only thrown away; a result
                // of 0 or less shows that the client has left.
                pollfd p{fd, POLLIN, 0};
                if (poll(&p, 1, 50) > 0 && recv(fd, bytes, sizeof bytes, 0) <= 0) break;
            }
        } else if (reply.mode == Mode::Drip) {
            bool open = WriteAll(ssl, header);
            for (size_t i = 0; open && i < reply.body.size() && !stop_; ++i) {
                open = WriteAll(ssl, reply.body.substr(i, 1));
                // The pause is cut into 20 ms slices so that stopping the server need not wait out
                // a long one. A dripMs of 50 takes three slices, about 60 ms.
                for (int waited = 0; open && waited < reply.dripMs && !stop_; waited += 20)
                    std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
        } else {
            const std::string body = reply.mode == Mode::HalfBody
                                         ? reply.body.substr(0, reply.body.size() / 2)
                                         : reply.body;
            if (WriteAll(ssl, header)) WriteAll(ssl, body);
        }
        SSL_shutdown(ssl);
    }
    SSL_free(ssl);
    // Unlisting and closing happen under one lock, so the destructor cannot shut down a descriptor
    // number that has already been reused.
    std::lock_guard lock(mutex_);
    std::erase(connections_, fd);
    close(fd);
}

SilentServer::SilentServer() {
    listener_ = ListenOnLoopback(port_);
    if (listener_ < 0) return;
    acceptor_ = std::thread([this] {
        while (!stop_) {
            const int fd = AcceptSome(listener_);
            // Only this thread touches the list until the destructor has joined it, so there is no
            // lock. The socket stays open because closing it would end the client's wait.
            if (fd >= 0) connections_.push_back(fd);
        }
    });
}

SilentServer::~SilentServer() {
    stop_ = true;
    if (acceptor_.joinable()) acceptor_.join();
    for (int fd : connections_) close(fd);
    if (listener_ >= 0) close(listener_);
}

std::string SilentServer::Url(const std::string& path) const {
    return "https://127.0.0.1:" + std::to_string(port_) + path;
}

}  // namespace testsupport
