/*
 * Speaks HTTP, WebSocket and optionally TLS by hand over one blocking socket. All input comes in
 * through Fill(), which appends to unread_, and the readers above it cut off whole responses or
 * frames. Bytes beyond what a frame needs stay there for the next read. Encrypt(), if used, comes
 * before the first bytes are exchanged, then Upgrade(), then the messages.
 */
#include "support/harness/raw_client.h"

#include <arpa/inet.h>
#include <netinet/tcp.h>
#include <openssl/ssl.h>
#include <unistd.h>

#include <array>
#include <system_error>

#include "support/harness/patience.h"

namespace zidu {
namespace {

// The high bit marks the last piece of a message, and the 1 below it marks text.
constexpr char kFinalText = '\x81';
// A length below this stands in the frame's second byte itself; this value says that two more
// bytes hold it.
constexpr unsigned char kLengthFollows = 126;

[[noreturn]] void Fail(const char* what) {
    throw std::system_error(errno, std::generic_category(), what);
}

}  // namespace

RawClient::RawClient(int port, const char* from)
    : socket_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    const timeval patience{.tv_sec =
                               std::chrono::duration_cast<std::chrono::seconds>(kPatience).count()};
    const int on = 1;
    // A blocked read or write then fails with EAGAIN after kPatience instead of hanging the test.
    setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    setsockopt(socket_, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
    setsockopt(socket_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    // The port is then chosen at the connect, for this server alone: bound without it, thousands of
    // clients and the ports that closed ones hold a while run out of the ephemeral range.
    setsockopt(socket_, IPPROTO_IP, IP_BIND_ADDRESS_NO_PORT, &on, sizeof on);
    sockaddr_in source{AF_INET, 0, {}};
    if (inet_pton(AF_INET, from, &source.sin_addr) != 1 ||
        bind(socket_, reinterpret_cast<const sockaddr*>(&source), sizeof source) != 0) {
        Fail("Binding");
    }
    const sockaddr_in server{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
    if (connect(socket_, reinterpret_cast<const sockaddr*>(&server), sizeof server) != 0) {
        Fail("Connecting");
    }
}

RawClient::~RawClient() {
    // The TLS session works on the descriptor, so it goes before the descriptor is closed.
    tls_.reset();
    close(socket_);
}

RawClient& RawClient::Encrypt() {
    tlsContext_ = {SSL_CTX_new(TLS_client_method()), SSL_CTX_free};
    tls_ = {SSL_new(tlsContext_.get()), SSL_free};
    if (!tls_ || SSL_set_fd(tls_.get(), socket_) != 1 || SSL_connect(tls_.get()) != 1) {
        throw std::runtime_error("The TLS handshake failed");
    }
    return *this;
}

bool RawClient::Write(std::string_view bytes) {
    if (tls_) {
        size_t written = 0;
        // Writing nothing succeeds without a call to OpenSSL, whose write of zero bytes need not.
        return bytes.empty() ||
               (SSL_write_ex(tls_.get(), bytes.data(), bytes.size(), &written) == 1 &&
                written == bytes.size());
    }
    // Without MSG_NOSIGNAL, writing to a connection that the server has closed would kill the test
    // process with SIGPIPE. A partial write counts as a failure.
    return send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL) == std::ssize(bytes);
}

std::string RawClient::ReadToEnd() {
    while (Fill()) {
    }
    return std::exchange(unread_, {});
}

std::string RawClient::ReadHttpResponse() {
    constexpr std::string_view kHeaderEnd = "\r\n\r\n";
    while (unread_.find(kHeaderEnd) == std::string::npos) {
        if (!Fill()) {
            // The server closed before the headers were complete, so the caller gets whatever
            // came.
            return std::exchange(unread_, {});
        }
    }
    const size_t headerBytes = unread_.find(kHeaderEnd) + kHeaderEnd.size();
    constexpr std::string_view kLength = "\r\nContent-Length: ";
    const size_t length = unread_.find(kLength);
    // A missing header gives npos, and a match inside the body lies past the headers; both fail
    // the comparison, and the body then counts as empty.
    const size_t bodyBytes =
        length < headerBytes ? std::stoul(unread_.substr(length + kLength.size())) : 0;
    return Take(headerBytes + bodyBytes).value_or(std::exchange(unread_, {}));
}

RawClient& RawClient::Upgrade(std::string_view path, std::string_view headers) {
    Write("GET " + std::string(path) +
          " HTTP/1.1\r\nHost: localhost\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
          "Sec-WebSocket-Key: AAAAAAAAAAAAAAAAAAAAAA==\r\nSec-WebSocket-Version: 13\r\n" +
          std::string(headers) + "\r\n");
    constexpr std::string_view kHeaderEnd = "\r\n\r\n";
    // Also stops when the server closes; the status line then decides.
    while (unread_.find(kHeaderEnd) == std::string::npos && Fill()) {
    }
    if (!unread_.starts_with("HTTP/1.1 101")) {
        throw std::runtime_error("The server did not upgrade the connection");
    }
    // The first frames may have come along.
    unread_.erase(0, unread_.find(kHeaderEnd) + kHeaderEnd.size());
    return *this;
}

wire::Welcome RawClient::Greet() {
    Upgrade().Send(wire::Hello{});
    return Await<wire::Welcome>();
}

bool RawClient::Send(std::string_view message) {
    constexpr unsigned char kMasked = 0x80;
    const size_t size = message.size();
    // A client's frames must carry the mask bit. A message of 5 bytes has 0x85 as its second byte;
    // one of 300 has 0xFE, followed by the length, high byte first, as 0x01 0x2C.
    std::string frame{kFinalText,
                      static_cast<char>(kMasked | std::min<size_t>(size, kLengthFollows))};
    if (size >= kLengthFollows) {
        frame += {static_cast<char>(size >> 8), static_cast<char>(size)};
    }
    // A mask of zeros leaves the text as it is.
    return Write(frame.append(4, '\0').append(message));
}

std::optional<std::string> RawClient::Receive() {
    const auto head = Take(2);
    // Any other frame, such as a close, gives none as well; ReceiveFrame() is the one that returns
    // those.
    if (!head || head->front() != kFinalText) {
        return std::nullopt;
    }
    return Take(PayloadSize(*head));
}

std::optional<RawClient::Frame> RawClient::ReceiveFrame() {
    const auto head = Take(2);
    if (!head) {
        return std::nullopt;
    }
    auto payload = Take(PayloadSize(*head));
    if (!payload) {
        return std::nullopt;
    }
    return Frame{static_cast<unsigned char>(head->front()), std::move(*payload)};
}

size_t RawClient::PayloadSize(std::string_view head) {
    size_t size = static_cast<unsigned char>(head.back());
    if (size == kLengthFollows) {
        // Throws if the server closes in the middle of the length.
        const std::string length = Take(2).value();
        // The bytes go through unsigned char because a plain char of 0x80 or more may be negative
        // and would spoil the sum. 1 and 44 make 300.
        size = static_cast<unsigned char>(length[0]) << 8 | static_cast<unsigned char>(length[1]);
    }
    return size;
}

// Waits for at least one byte and adds up to 4096 to unread_. False means that the server has
// ended the connection, while running out of patience throws.
bool RawClient::Fill() {
    std::array<char, 4096> chunk;
    if (tls_) {
        // A close, clean or not, is the end of what the server sends.
        size_t count = 0;
        if (SSL_read_ex(tls_.get(), chunk.data(), chunk.size(), &count) != 1) {
            if (errno == EAGAIN) {
                Fail("Waiting for the server");
            }
            return false;
        }
        unread_.append(chunk.data(), count);
        return true;
    }
    const auto count = TEMP_FAILURE_RETRY(recv(socket_, chunk.data(), chunk.size(), 0));
    // A reset counts as a close, since a server that drops a client may end it either way.
    if (count < 0 && errno != ECONNRESET) {
        Fail("Waiting for the server");
    }
    // A failed read returns -1, which as a size would be enormous.
    unread_.append(chunk.data(), std::max<ssize_t>(count, 0));
    return count > 0;
}

// When the server closes too early, the bytes that did come stay in unread_. Taking 0 bytes
// succeeds at once, so an empty frame gives an empty string rather than none.
std::optional<std::string> RawClient::Take(size_t count) {
    while (unread_.size() < count) {
        if (!Fill()) {
            return std::nullopt;
        }
    }
    std::string taken = unread_.substr(0, count);
    unread_.erase(0, count);
    return taken;
}

}  // namespace zidu
