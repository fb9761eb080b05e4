#pragma once

#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <memory>
#include <optional>
#include <vector>

#include "server/net/connection.h"
#include "server/net/frame_reader.h"
#include "server/net/http_answers.h"
#include "server/net/kept_blocks.h"
#include "server/net/request_arena.h"
#include "server/net/request_reader.h"
#include "server/net/transport.h"

namespace zidu::server {

namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;

// Reads HTTP requests: answers /health, serves backend calls while the client keeps the connection,
// or becomes a WebSocket of the rooms or of a player's backend socket.
//
// Its two halves are defined in web_connection_http.h and web_connection_messages.h, which the
// files that make a connection include; here are its life and its deadline.
template <class Stream>
class WebConnection final : public Connection,
                            public std::enable_shared_from_this<WebConnection<Stream>> {
public:
    template <class... StreamArgs>
    WebConnection(Hub& hub, const asio::ip::address& address, StreamArgs&&... args)
        : Connection(hub, address), messages_(std::forward<StreamArgs>(args)...) {}

    void Start();

    void Send(std::string message) override { Queue({.own = std::move(message)}); }
    void SendShared(const std::shared_ptr<const std::string>& message) override {
        Queue({.shared = message});
    }

    void Close(std::string_view reason) override;

    // Over TLS the stream pings a silent backend socket itself.
    void Ping() override;

    void Stop() override {
        if (!closing_) {
            CutOff();
        }
    }

private:
    static constexpr std::chrono::seconds kGoodbyeTime{1};
    // A request's line and headers; a backend call's body streams through into its text.
    static constexpr size_t kMaxRequestBytes = 4096;
    static constexpr size_t kKeptBufferBytes = 1024;
    // A plain socket's transport frames and writes the messages, and the connection answers its
    // handshake; over TLS the library's WebSocket stream does all three.
    static constexpr bool kOwnFrames = std::is_same_v<Stream, Socket>;
    using MessageStream =
        std::conditional_t<kOwnFrames, Transport, websocket::stream<Stream, false>>;

    struct Handshake {
        beast::flat_static_buffer<kMaxRequestBytes> buffer;
        RequestArena fields;  // before the request, which gives its fields back to it
        std::optional<RequestReader> request;
        // The library's message of it, for the library's handshake over TLS.
        std::optional<http::request<http::string_body>> upgrade;
        RequestHead head;  // of `request`, once its header is read
        http::response<http::string_body> response;
        // A backend answer while it is written, the head's text kept for the next; or the
        // handshake's answer.
        std::string answerHead;
        std::string answerBody;
        bool keepAlive = false;
        beast::error_code refusal;  // of the handshake, once its answer is written
        std::string address;        // written once, for the allowances of each call
    };

    // The completion that goes on with `step`, or gives the error to `failed`: by default the
    // connection ends.
    auto Then(void (WebConnection::*step)(),
              void (WebConnection::*failed)(beast::error_code) = &WebConnection::Fail) {
        return
            [self = this->shared_from_this(), step, failed](beast::error_code error, size_t = 0) {
                if (error) {
                    ((*self).*failed)(error);
                } else {
                    ((*self).*step)();
                }
            };
    }

    // The HTTP half.

    // A connection that has made backend calls waits for the next one as long as a socket may
    // be silent. Bytes of a pipelined request stay in the buffer.
    void ReadRequest();

    // A request that cannot be read is told so before the close. A client that went away
    // mid-request, or whose socket failed, hears nothing.
    void Unreadable(beast::error_code error);

    void Route();
    void Respond(http::status status, bool headOnly, std::string_view more = {});

    // After an answer that ends the connection: the caller may still be sending what the server
    // will not read, and a close with that unread would reset the connection, the answer lost
    // with it. So the sending half shuts, and what comes is dropped until the caller closes, or
    // for a while.
    void Linger();
    void DropIncoming();

    // The token goes in the Authorization header, as on every backend call.
    void OpenBackendSocket();

    // A plain socket's handshake is answered here as the library's handshake would answer it, at
    // once and without a completion while the socket takes it. A refusal then ends the connection
    // with the library's error.
    void Upgrade();
    void Refused();

    // A call's body most often came with its head: parsed from the buffer, it needs no read.
    void ReadBody();

    void CallBackend();

    // The head and the body go out in one write, without a serializer.
    void Answer(HttpResponse answer, bool keepAlive);
    void Answered();

    // The caller's address as text, made once for all its calls.
    const std::string& AddressText();

    // The WebSocket half.

    void SetMessageLimit(size_t bytes);
    void Open();

    // Over a plain socket the connection reads its frames itself, and goes on reading until the
    // socket closes: while it says goodbye, what still comes is read and dropped. A read that came
    // short emptied the socket, and another at once would only hear that nothing is there: the
    // next waits until something is, then takes it without waiting.
    void ReadFrames();
    void ReadWaiting();
    void Took(size_t bytes, size_t room);
    void TakeFrames();

    // The close goes after what waits. The sending half of the socket shuts once it is out and
    // the handshake is over: at once when this answers the peer's close or a fault, else at the
    // peer's answer. The socket closes at the peer's end of it, or after a while.
    void SayGoodbye(std::uint16_t code, bool answered);
    void ShutAfterSending();
    void Lose();

    // Over TLS the stream reads the frames, and the connection a message at a time.
    void ReadNext() { messages_.async_read(incoming_, Then(&WebConnection::Deliver)); }
    void Deliver();

    void Queue(Outgoing message);

    // Including the one being written.
    size_t Unwritten() const { return waiting_.size() - next_ + (writing_ ? 1 : 0); }

    // The message being written is out of the queue, whose growth would move a short text. A
    // connection that is sent one message at a time, the usual, needs no queue.
    void Write(Outgoing message);
    void WriteNext();
    void Written();

    // Its life and its deadline.

    void Fail(beast::error_code error) {
        if (error == websocket::condition::protocol_violation ||
            error == websocket::error::message_too_big) {
            LogClosing(error.message());
        }
        if (socketService_) {
            Lose();
        }
        CutOff();
    }

    // The pending read then fails, which tells the room service.
    void CutOff() {
        beast::error_code ignored;
        socket().close(ignored);
        NoDeadline();
    }

    // A deadline that moves later, as each answer of a kept connection moves it, only changes
    // `cutOffAt_`: the wait under way ends first and waits again for the rest.
    void CutOffAfter(std::chrono::milliseconds delay) {
        cutOffAt_ = Clock::now() + delay;
        if (!waitingForDeadline_ || deadline_.expiry() > cutOffAt_) {
            // Any wait under way ends, cancelled, and does nothing.
            deadline_.expires_at(cutOffAt_);
            WaitForDeadline();
        }
    }

    // The wait's hold on the connection ends with it.
    void NoDeadline() {
        cutOffAt_ = Clock::time_point::max();
        waitingForDeadline_ = false;
        deadline_.cancel();
    }

    void WaitForDeadline() {
        waitingForDeadline_ = true;
        deadline_.async_wait([self = this->shared_from_this()](beast::error_code cancelled) {
            if (cancelled) {
                return;
            }
            self->waitingForDeadline_ = false;
            if (Clock::now() >= self->cutOffAt_) {
                self->CutOff();
            } else if (self->cutOffAt_ != Clock::time_point::max()) {
                self->deadline_.expires_at(self->cutOffAt_);
                self->WaitForDeadline();
            }
        });
    }

    Socket& socket() { return beast::get_lowest_layer(messages_); }
    // What carries the HTTP requests: the plain socket's transport, or the TLS stream under the
    // messages.
    auto& HttpStream() {
        if constexpr (kOwnFrames) {
            return messages_;
        } else {
            return messages_.next_layer();
        }
    }

    MessageStream messages_;
    using Clock = asio::steady_timer::clock_type;
    asio::steady_timer deadline_{messages_.get_executor()};
    Clock::time_point cutOffAt_ = Clock::time_point::max();  // none
    bool waitingForDeadline_ = false;
    // Not value-initialised: that would clear its buffer, a page a connection, for nothing. The
    // handshakes under way at once are a few dozen in a crowd of players.
    using Handshakes = KeptBlocks<Handshake, 64>;
    typename Handshakes::Pointer handshake_ = Handshakes::Make();
    SocketService* socketService_ = nullptr;  // once a WebSocket
    std::string socketUser_;                  // of a backend socket, until it opens
    beast::flat_buffer incoming_;             // over TLS
    std::optional<FrameReader> frames_;       // over a plain socket, once a WebSocket
    bool emptied_ = false;                    // by the last read of the frames
    Outgoing current_;                        // while `writing_`
    std::vector<Outgoing> waiting_;           // from `next_`, for their turn
    size_t next_ = 0;
    bool writing_ = false;
    std::ptrdiff_t queuedBytes_ = 0;
    bool closing_ = false;
    bool closeStarted_ = false;
    bool lost_ = false;  // told to the socket's service
};

}  // namespace zidu::server
