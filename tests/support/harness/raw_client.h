#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "protocol/codec.h"

struct ssl_ctx_st;
struct ssl_st;

namespace zidu {

// A blocking TCP connection to a loopback port, with just enough WebSocket to talk to the server.
// Unlike a library, it can misbehave, and ten thousand of them cost nothing. A wait that outlasts
// the tests' patience throws.
class RawClient {
public:
    // From any address of 127.0.0.0/8, each of which the server sees as another client's.
    explicit RawClient(int port, const char* from = "127.0.0.1");
    RawClient(const RawClient&) = delete;
    RawClient& operator=(const RawClient&) = delete;
    ~RawClient();

    int descriptor() const { return socket_; }

    // Speaks TLS from here on, trusting any certificate: what the server does over it, not who it
    // is, is under test.
    RawClient& Encrypt();

    // False once the server has closed.
    bool Write(std::string_view bytes);
    std::string ReadToEnd();
    // One HTTP response, by its Content-Length, leaving the connection open.
    std::string ReadHttpResponse();

    // `headers` are whole lines, each ending in "\r\n".
    RawClient& Upgrade(std::string_view path = "/", std::string_view headers = {});
    // Upgrades, says hello, and returns the answer.
    wire::Welcome Greet();
    // Of less than 64 KB.
    bool Send(std::string_view message);
    bool Send(const wire::Request& request) { return Send("[" + wire::Encode(request) + "]"); }
    // None when the server has closed.
    std::optional<std::string> Receive();
    // The next frame, of any kind, whole and of less than 64 KB: its first byte, the kind, and its
    // payload. None when the server has closed.
    struct Frame {
        unsigned char head;
        std::string payload;
    };
    std::optional<Frame> ReceiveFrame();
    bool HasUnread() const { return !unread_.empty(); }

    // Skips everything before it, and throws when the server closes first.
    template <class Report>
    Report Await() {
        for (;;) {
            for (const wire::Report& report : wire::DecodeReports(Receive().value())) {
                if (const auto* wanted = std::get_if<Report>(&report)) {
                    return *wanted;
                }
            }
        }
    }

private:
    bool Fill();
    std::optional<std::string> Take(size_t count);
    // Of the frame whose first two bytes are `head`: reads its length when more bytes hold it.
    size_t PayloadSize(std::string_view head);

    int socket_;
    std::unique_ptr<ssl_ctx_st, void (*)(ssl_ctx_st*)> tlsContext_{nullptr, nullptr};
    std::unique_ptr<ssl_st, void (*)(ssl_st*)> tls_{nullptr, nullptr};
    std::string unread_;
};

}  // namespace zidu
