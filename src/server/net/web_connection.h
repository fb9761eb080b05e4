#pragma once

#include <fmt/format.h>

#include <array>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <iterator>
#include <memory>
#include <optional>
#include <vector>

#include "server/net/connection.h"
#include "server/net/frame_reader.h"
#include "server/net/transport.h"

namespace zidu::server {

namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;

// Reads HTTP requests: answers /health, serves backend calls while the client keeps the connection,
// or becomes a WebSocket of the rooms or of a player's backend socket.
template <class Stream>
class WebConnection final : public Connection,
                            public std::enable_shared_from_this<WebConnection<Stream>> {
public:
    template <class... StreamArgs>
    WebConnection(Hub& hub, const asio::ip::address& address, StreamArgs&&... args)
        : Connection(hub, address), stream_(std::forward<StreamArgs>(args)...) {}

    void Start() {
        CutOffAfter(std::chrono::milliseconds(hub_.limits.handshakeMs));
        if constexpr (std::is_same_v<Stream, Socket>) {
            ReadRequest();
        } else {
            stream_.next_layer().async_handshake(Stream::handshake_type::server,
                                                 Then(&WebConnection::ReadRequest));
        }
    }

    void Send(std::string message) override { Queue({.own = std::move(message)}); }
    void SendShared(const std::shared_ptr<const std::string>& message) override {
        Queue({.shared = message});
    }

    void Close(std::string_view reason) override {
        LogClosing(reason);
        if constexpr (kOwnFrames) {
            // The close goes after what waits.
            if (!closing_) {
                SayGoodbye(websocket::close_code::normal, /*answered=*/false);
            }
            return;
        }
        closing_ = true;
        CutOffAfter(kGoodbyeTime);
        if (Unwritten() == 0) {
            WriteNext();
        }
    }

    // Over TLS the stream pings a silent backend socket itself.
    void Ping() override {
        if constexpr (kOwnFrames) {
            if (!closing_) {
                stream_.next_layer().SendPing();
            }
        }
    }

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
    // A plain socket's transport frames and writes the messages; over TLS the stream does.
    static constexpr bool kOwnFrames = std::is_same_v<Stream, Socket>;
    using Layer = std::conditional_t<kOwnFrames, Transport, Stream>;

    struct Handshake {
        beast::flat_static_buffer<kMaxRequestBytes> buffer;
        std::optional<http::request_parser<http::string_body>> request;
        http::response<http::string_body> response;
        // A backend answer while it is written; the head's text is kept for the next.
        std::string answerHead;
        std::string answerBody;
        bool keepAlive = false;
        std::string address;  // written once, for the allowances of each call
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

    // A connection that has made backend calls waits for the next one as long as a socket may
    // be silent. Bytes of a pipelined request stay in the buffer.
    void ReadRequest() {
        auto& request = handshake_->request.emplace();
        request.header_limit(kMaxRequestBytes);
        request.body_limit(hub_.backend->limits().requestBytes);
        http::async_read_header(stream_.next_layer(), handshake_->buffer, request,
                                Then(&WebConnection::Route, &WebConnection::Unreadable));
    }

    // A request that cannot be read is told so before the close. A client that went away
    // mid-request, or whose socket failed, hears nothing.
    void Unreadable(beast::error_code error) {
        if (const auto status = RefusalOf(error)) {
            Respond(*status, /*headOnly=*/false);
        } else {
            Fail(error);
        }
    }

    static std::optional<http::status> RefusalOf(beast::error_code error) {
        if (error.category() != http::make_error_code(http::error::bad_method).category()) {
            return std::nullopt;
        }
        switch (static_cast<http::error>(error.value())) {
            case http::error::end_of_stream:
            case http::error::partial_message: return std::nullopt;
            // The buffer holds the head, and no more than its limit.
            case http::error::header_limit:
            case http::error::buffer_overflow: return http::status::request_header_fields_too_large;
            case http::error::body_limit: return http::status::payload_too_large;
            default: return http::status::bad_request;
        }
    }

    // What the parser lets through but no client of this server sends: another version, which
    // may not mean what HTTP/1.1 means, or two lengths, which two readers may take differently.
    static bool IsPlainRequest(const http::request<http::string_body>& request) {
        return (request.version() == 10 || request.version() == 11) &&
               request.count(http::field::content_length) <= 1;
    }

    void Route() {
        const auto& request = handshake_->request->get();
        const bool isHead = request.method() == http::verb::head;
        const auto target = SplitTarget(request.target());
        if (!IsPlainRequest(request)) {
            Respond(http::status::bad_request, isHead);
        } else if (overflows() && target.path != "/health") {
            Respond(http::status::service_unavailable, isHead, "the server is full\n");
        } else if (target.path == "/" && websocket::is_upgrade(request)) {
            socketService_ = &hub_.roomSockets;
            SetMessageLimit(hub_.limits.messageBytes);
            stream_.async_accept(request, Then(&WebConnection::Open));
        } else if (target.path == api::kSocketPath && websocket::is_upgrade(request)) {
            OpenBackendSocket();
        } else if (BackendService::Serves(target.path)) {
            ReadBody();
        } else if (target.path != "/health") {
            Respond(http::status::not_found, isHead);
        } else if (isHead || request.method() == http::verb::get) {
            // The database's state and the peers come from the last check of a worker: this
            // thread never waits for them.
            Respond(http::status::ok, isHead,
                    std::string(hub_.backend->DatabaseAnswers() ? "database answers\n"
                                                                : "database does not answer\n") +
                        (hub_.cluster ? hub_.cluster->Health() : ""));
        } else {
            handshake_->response.set(http::field::allow, "GET, HEAD");
            Respond(http::status::method_not_allowed, isHead);
        }
    }

    void Respond(http::status status, bool headOnly, std::string_view more = {}) {
        auto& response = handshake_->response;
        response.result(status);
        response.keep_alive(false);
        response.set(http::field::content_type, "text/plain");
        response.set(http::field::cache_control, "no-store");
        response.body() = std::string(response.reason()) + "\n" + std::string(more);
        response.prepare_payload();
        if (headOnly) {
            response.body().clear();
        }
        http::async_write(stream_.next_layer(), response, Then(&WebConnection::Linger));
    }

    // After an answer that ends the connection: the caller may still be sending what the server
    // will not read, and a close with that unread would reset the connection, the answer lost
    // with it. So the sending half shuts, and what comes is dropped until the caller closes, or
    // for a while.
    void Linger() {
        beast::error_code ignored;
        socket().shutdown(Socket::shutdown_send, ignored);
        CutOffAfter(kGoodbyeTime);
        DropIncoming();
    }

    void DropIncoming() {
        auto& buffer = handshake_->buffer;
        buffer.clear();
        socket().async_read_some(buffer.prepare(buffer.max_size()),
                                 Then(&WebConnection::DropIncoming));
    }

    // The token goes in the Authorization header, as on every backend call.
    void OpenBackendSocket() {
        const auto& request = handshake_->request->get();
        const auto user = hub_.backend->UserOf(BearerToken(request[http::field::authorization]));
        if (!user) {
            Answer(ErrorResponse(api::Code::kUnauthenticated,
                                 "Sign in first: the session is not valid"),
                   /*keepAlive=*/false);
            return;
        }
        socketService_ = &hub_.backendSockets;
        socketUser_ = *user;
        SetMessageLimit(hub_.backend->limits().socketMessageBytes);
        stream_.async_accept(request, Then(&WebConnection::Open));
    }

    // A call's body most often came with its head: parsed from the buffer, it needs no read.
    void ReadBody() {
        auto& parser = *handshake_->request;
        auto& buffer = handshake_->buffer;
        while (!parser.is_done() && buffer.size() > 0) {
            beast::error_code error;
            const size_t used = parser.put(buffer.data(), error);
            buffer.consume(used);
            if (error == http::error::need_more || (!error && used == 0)) {
                break;
            }
            if (error) {
                Unreadable(error);
                return;
            }
        }
        if (parser.is_done()) {
            CallBackend();
        } else {
            http::async_read(stream_.next_layer(), buffer, parser,
                             Then(&WebConnection::CallBackend, &WebConnection::Unreadable));
        }
    }

    void CallBackend() {
        auto& request = handshake_->request->get();
        const auto target = SplitTarget(request.target());
        HttpRequest call{.method = std::string(request.method_string()),
                         .path = std::string(target.path),
                         .query = ParseQuery(target.query),
                         .authorization = std::string(request[http::field::authorization]),
                         .serverKey = std::string(request[api::kServerKeyHeader]),
                         .body = std::move(request.body()),
                         .address = AddressText()};
        const bool keepAlive = request.keep_alive();
        // The database may take longer than a handshake; the answer sets the deadline again.
        cutOffAt_ = Clock::time_point::max();
        hub_.backend->Handle(
            std::move(call),
            [self = this->shared_from_this(), keepAlive](HttpResponse response) {
                self->Answer(std::move(response), keepAlive);
            },
            hub_.Now());
    }

    // The head and the body go out in one write, without a serializer.
    void Answer(HttpResponse answer, bool keepAlive) {
        Handshake& state = *handshake_;
        state.keepAlive = keepAlive && !closing_;
        state.answerBody = std::move(answer.body);
        state.answerHead.clear();
        const auto status = static_cast<http::status>(answer.status);
        fmt::format_to(std::back_inserter(state.answerHead),
                       "HTTP/1.1 {} {}\r\nContent-Type: application/json\r\nCache-Control: "
                       "no-store\r\nContent-Length: {}\r\n{}\r\n",
                       answer.status, std::string_view(http::obsolete_reason(status)),
                       state.answerBody.size(), state.keepAlive ? "" : "Connection: close\r\n");
        size_t sent = 0;
        if constexpr (kOwnFrames) {
            // What the socket takes at once needs no completion.
            std::array<iovec, 2> pieces{{{state.answerHead.data(), state.answerHead.size()},
                                         {state.answerBody.data(), state.answerBody.size()}}};
            sent = stream_.next_layer().SendNow(pieces);
            if (sent == state.answerHead.size() + state.answerBody.size()) {
                // The next request is read after the answers that wait behind this one: by then
                // the caller has most often sent it, and the read finds it rather than nothing.
                asio::post(stream_.get_executor(),
                           [self = this->shared_from_this()] { self->Answered(); });
                return;
            }
            if (!socket().is_open()) {
                CutOff();  // it failed, and the deadline's wait must not hold the connection
                return;
            }
        }
        const size_t headSent = std::min(sent, state.answerHead.size());
        asio::async_write(stream_.next_layer(),
                          std::array{asio::buffer(state.answerHead) + headSent,
                                     asio::buffer(state.answerBody) + (sent - headSent)},
                          Then(&WebConnection::Answered));
    }

    void Answered() {
        // The body is not kept: the next answer brings its own.
        std::string().swap(handshake_->answerBody);
        if (!handshake_->keepAlive) {
            CutOff();
            return;
        }
        CutOffAfter(std::chrono::milliseconds(hub_.limits.silenceMs));
        ReadRequest();
    }

    void SetMessageLimit(size_t bytes) {
        if constexpr (kOwnFrames) {
            frames_.emplace(bytes);
        } else {
            stream_.read_message_max(bytes);
        }
    }

    void Open() {
        handshake_.reset();
        NoDeadline();
        if constexpr (kOwnFrames) {
            stream_.next_layer().BeginMessages(this->weak_from_this());
        } else {
            stream_.auto_fragment(false);
            if (socketService_ == &hub_.backendSockets) {
                // The stream pings a silent one itself, as a ping of ours would have to wait for
                // its writes; the pongs reach the backend as any ping does.
                stream_.set_option(websocket::stream_base::timeout{
                    .handshake_timeout = kGoodbyeTime,
                    .idle_timeout =
                        std::chrono::milliseconds(hub_.backend->limits().socketSilenceMs),
                    .keep_alive_pings = true});
            }
            stream_.control_callback([this](websocket::frame_type type, beast::string_view) {
                if (type != websocket::frame_type::close) {
                    socketService_->Ping(*this, hub_.Now());
                }
            });
        }
        if (socketService_ == &hub_.roomSockets) {
            hub_.service.Open(*this, hub_.Now(), address().to_string());
        } else {
            hub_.backend->realtime().Open(*this, socketUser_, hub_.Now());
            socketUser_.clear();
        }
        if constexpr (kOwnFrames) {
            ReadFrames();
        } else {
            ReadNext();
        }
    }

    // Over a plain socket the connection reads its frames itself, and goes on reading until the
    // socket closes: while it says goodbye, what still comes is read and dropped.
    void ReadFrames() {
        const std::span<char> space = frames_->Space();
        socket().async_read_some(
            asio::buffer(space.data(), space.size()),
            [self = this->shared_from_this()](beast::error_code error, size_t bytes) {
                if (error) {
                    self->Fail(error);
                    return;
                }
                self->frames_->Filled(bytes);
                self->TakeFrames();
            });
    }

    void TakeFrames() {
        for (;;) {
            const FrameReader::Frame frame = frames_->Next();
            switch (frame.kind) {
                case FrameReader::Kind::kNeedMore: ReadFrames(); return;
                case FrameReader::Kind::kMessage:
                    if (!closing_) {
                        socketService_->Receive(*this, frame.payload, hub_.Now());
                    }
                    break;
                // A ping counts towards a flood as a pong does, and is answered unless that ended
                // it.
                case FrameReader::Kind::kPing:
                case FrameReader::Kind::kPong:
                    if (!closing_) {
                        socketService_->Ping(*this, hub_.Now());
                    }
                    if (frame.kind == FrameReader::Kind::kPing && !closing_) {
                        stream_.next_layer().SendPong(frame.payload);
                    }
                    break;
                // The peer's answer to a close ends the handshake. Its own close is answered with
                // its code.
                case FrameReader::Kind::kClose:
                    if (closing_) {
                        ShutAfterSending();
                    } else {
                        Lose();
                        SayGoodbye(
                            frame.closeCode == 0 ? websocket::close_code::normal : frame.closeCode,
                            /*answered=*/true);
                    }
                    break;
                // What comes after a fault is read and dropped.
                case FrameReader::Kind::kFault:
                    if (!closing_) {
                        LogClosing(websocket::make_error_code(frame.fault).message());
                        Lose();
                        SayGoodbye(frame.fault == websocket::error::message_too_big
                                       ? websocket::close_code::too_big
                                   : frame.fault == websocket::error::bad_frame_payload
                                       ? websocket::close_code::bad_payload
                                       : websocket::close_code::protocol_error,
                                   /*answered=*/true);
                    }
                    ReadFrames();
                    return;
            }
        }
    }

    // The close goes after what waits. The sending half of the socket shuts once it is out and
    // the handshake is over: at once when this answers the peer's close or a fault, else at the
    // peer's answer. The socket closes at the peer's end of it, or after a while.
    void SayGoodbye(std::uint16_t code, bool answered) {
        closing_ = true;
        CutOffAfter(kGoodbyeTime);
        stream_.next_layer().SendClose(code);
        if (answered) {
            ShutAfterSending();
        }
    }

    void ShutAfterSending() {
        stream_.next_layer().WhenSent([this] {
            beast::error_code ignored;
            socket().shutdown(Socket::shutdown_send, ignored);
        });
    }

    void Lose() {
        if (!std::exchange(lost_, true)) {
            socketService_->Lose(*this, hub_.Now());
        }
    }

    void ReadNext() { stream_.async_read(incoming_, Then(&WebConnection::Deliver)); }

    void Deliver() {
        const auto bytes = incoming_.cdata();
        socketService_->Receive(*this, {static_cast<const char*>(bytes.data()), bytes.size()},
                                hub_.Now());
        incoming_.clear();
        if (incoming_.capacity() > kKeptBufferBytes) {
            incoming_.shrink_to_fit();
        }
        if (!closing_) {
            ReadNext();
        }
    }

    void Queue(Outgoing message) {
        if constexpr (kOwnFrames) {
            Transport& transport = stream_.next_layer();
            if (std::cmp_greater(transport.Unsent() + message.text().size(),
                                 hub_.limits.queuedBytes)) {
                if (socket().is_open()) {
                    LogClosing("not reading");
                    CutOff();
                }
            } else {
                transport.Send(std::move(message));
            }
            return;
        }
        queuedBytes_ += std::ssize(message.text());
        if (queuedBytes_ > hub_.limits.queuedBytes) {
            if (socket().is_open()) {
                LogClosing("not reading");
                CutOff();
            }
            return;
        }
        if (writing_) {
            waiting_.push_back(std::move(message));
        } else {
            Write(std::move(message));
        }
    }

    // Including the one being written.
    size_t Unwritten() const { return waiting_.size() - next_ + (writing_ ? 1 : 0); }

    // The message being written is out of the queue, whose growth would move a short text. A
    // connection that is sent one message at a time, the usual, needs no queue.
    void Write(Outgoing message) {
        current_ = std::move(message);
        writing_ = true;
        const std::string_view text = current_.text();
        stream_.async_write(asio::buffer(text.data(), text.size()), Then(&WebConnection::Written));
    }

    void WriteNext() {
        if (next_ < waiting_.size()) {
            Outgoing message = std::move(waiting_[next_++]);
            if (next_ == waiting_.size()) {
                waiting_ = {};
                next_ = 0;
            }
            Write(std::move(message));
        } else if (closing_ && !std::exchange(closeStarted_, true)) {
            stream_.async_close(websocket::close_code::normal, Then(&WebConnection::CutOff));
        }
    }

    void Written() {
        queuedBytes_ -= std::ssize(current_.text());
        current_.shared.reset();
        // Assigning an empty text would keep the memory of the last.
        std::string().swap(current_.own);
        writing_ = false;
        WriteNext();
    }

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

    Socket& socket() { return beast::get_lowest_layer(stream_); }

    const std::string& AddressText() {
        std::string& text = handshake_->address;
        if (text.empty()) {
            text = address().to_string();
        }
        return text;
    }

    websocket::stream<Layer, /*deflateSupported=*/false> stream_;
    using Clock = asio::steady_timer::clock_type;
    asio::steady_timer deadline_{stream_.get_executor()};
    Clock::time_point cutOffAt_ = Clock::time_point::max();  // none
    bool waitingForDeadline_ = false;
    // Not value-initialised: that would clear its buffer, a page a connection, for nothing.
    std::unique_ptr<Handshake> handshake_ = std::make_unique_for_overwrite<Handshake>();
    SocketService* socketService_ = nullptr;  // once a WebSocket
    std::string socketUser_;                  // of a backend socket, until it opens
    beast::flat_buffer incoming_;             // over TLS
    std::optional<FrameReader> frames_;       // over a plain socket, once a WebSocket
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
