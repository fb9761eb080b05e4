/*
 * Takes a connection from its first byte to an answer or a WebSocket. `Start` sets a deadline and
 * leads to `ReadRequest`, whose completion `Route` picks the way on: a plain-text answer that ends
 * the connection, a backend call that comes back to `ReadRequest` while the connection is kept, or
 * an upgrade that goes on in `Open`. The steps share the `handshake_` block with its buffer,
 * request and answer, so one request is under way at a time, and what a pending write sends stays
 * in place until its completion.
 */
#pragma once

#include <array>
#include <boost/asio/post.hpp>
#include <boost/asio/write.hpp>

#include "server/net/http_answers.h"
#include "server/net/web_connection.h"

// The connection's HTTP half: a request read, routed, and answered, or turned into a WebSocket.
namespace zidu::server {

template <class Stream>
void WebConnection<Stream>::Start() {
    // Covers the TLS handshake and the reading of the first request together, since `ReadRequest`
    // sets no deadline of its own.
    CutOffAfter(std::chrono::milliseconds(hub_.limits.handshakeMs));
    if constexpr (std::is_same_v<Stream, Socket>) {
        ReadRequest();
    } else {
        HttpStream().async_handshake(Stream::handshake_type::server,
                                     Then(&WebConnection::ReadRequest));
    }
}

template <class Stream>
void WebConnection<Stream>::ReadRequest() {
    Handshake& state = *handshake_;
    // The old request goes first: its fields live in the arena that `Clear` empties.
    state.request.reset();
    state.fields.Clear();
    auto& request = state.request.emplace(state.fields);
    request.header_limit(kMaxRequestBytes);
    request.body_limit(hub_.backend->limits().requestBytes);
    http::async_read_header(HttpStream(), handshake_->buffer, request,
                            Then(&WebConnection::Route, &WebConnection::Unreadable));
}

template <class Stream>
void WebConnection<Stream>::Unreadable(beast::error_code error) {
    if (const auto status = RefusalOf(error)) {
        Respond(*status, /*headOnly=*/false);
    } else {
        Fail(error);
    }
}

// Runs when only the header is read. A branch that answers without reading the body also ends the
// connection: kept open, it would take the unread body for the next request.
template <class Stream>
void WebConnection<Stream>::Route() {
    const RequestReader& request = *handshake_->request;
    const bool isHead = request.method() == http::verb::head;
    const auto target = SplitTarget(request.target());
    handshake_->head = ReadHead(request, api::kServerKeyHeader);
    if (!handshake_->head.plain) {
        Respond(http::status::bad_request, isHead);
    } else if (overflows() && target.path != "/health") {
        // `/health` is let past this check, so a full server still answers it.
        Respond(http::status::service_unavailable, isHead, "the server is full\n");
    } else if (target.path == "/" && IsUpgrade(request)) {
        // The service and the limit are set before `Upgrade`, which over a plain socket may run
        // `Open` before it returns.
        socketService_ = &hub_.roomSockets;
        SetMessageLimit(hub_.limits.messageBytes);
        Upgrade();
    } else if (target.path == api::kSocketPath && IsUpgrade(request)) {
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

template <class Stream>
void WebConnection<Stream>::Respond(http::status status, bool headOnly, std::string_view more) {
    auto& response = handshake_->response;
    response.result(status);
    response.keep_alive(false);
    response.set(http::field::content_type, "text/plain");
    response.set(http::field::cache_control, "no-store");
    response.body() = std::string(response.reason()) + "\n" + std::string(more);
    response.prepare_payload();
    // `prepare_payload` has already counted the body, so a HEAD answer names the length that a GET
    // would get: 10 for "Not Found" and its newline, though no body follows.
    if (headOnly) {
        response.body().clear();
    }
    http::async_write(HttpStream(), response, Then(&WebConnection::Linger));
}

template <class Stream>
void WebConnection<Stream>::Linger() {
    beast::error_code ignored;
    socket().shutdown(Socket::shutdown_send, ignored);
    // Set once, not at each read, so a caller that goes on sending is still cut off.
    CutOffAfter(kGoodbyeTime);
    DropIncoming();
}

// Reads the socket itself, beneath any TLS, since the bytes are dropped anyway. The loop ends
// through an error: the caller's close, or the deadline's `CutOff`, fails the read. `clear` comes
// first because `prepare` throws when the full size does not fit beside bytes still held.
template <class Stream>
void WebConnection<Stream>::DropIncoming() {
    auto& buffer = handshake_->buffer;
    buffer.clear();
    socket().async_read_some(buffer.prepare(buffer.max_size()), Then(&WebConnection::DropIncoming));
}

template <class Stream>
void WebConnection<Stream>::OpenBackendSocket() {
    auto user = hub_.backend->UserOf(BearerToken(handshake_->head.authorization));
    if (!user) {
        Answer(
            ErrorResponse(api::Code::kUnauthenticated, "Sign in first: the session is not valid"),
            /*keepAlive=*/false);
        return;
    }
    socketService_ = &hub_.backendSockets;
    socketUser_ = std::move(*user);
    SetMessageLimit(hub_.backend->limits().socketMessageBytes);
    Upgrade();
}

template <class Stream>
void WebConnection<Stream>::Upgrade() {
    Handshake& state = *handshake_;
    const RequestReader& request = *state.request;
    if constexpr (kOwnFrames) {
        std::string& answer = state.answerHead;
        answer.clear();
        state.refusal = WriteHandshakeAnswer(answer, request);
        const auto next = state.refusal ? &WebConnection::Refused : &WebConnection::Open;
        std::array<iovec, 1> pieces{{{answer.data(), answer.size()}}};
        // A result of 0 can mean a socket that takes nothing now or one that failed; `is_open`
        // tells them apart below.
        const size_t sent = HttpStream().SendNow(pieces);
        if (sent == answer.size()) {
            (this->*next)();
        } else if (!socket().is_open()) {
            CutOff();  // it failed, and the deadline's wait must not hold the connection
        } else {
            asio::async_write(HttpStream(), asio::buffer(answer) + sent, Then(next));
        }
    } else {
        // The library gets the request as a message because its bytes have already been read from
        // the stream.
        messages_.async_accept(state.upgrade.emplace(request.Message()),
                               Then(&WebConnection::Open));
    }
}

template <class Stream>
void WebConnection<Stream>::Refused() {
    Fail(handshake_->refusal);
}

template <class Stream>
void WebConnection<Stream>::ReadBody() {
    auto& parser = *handshake_->request;
    auto& buffer = handshake_->buffer;
    // With a body of 20 bytes of which 12 came with the head, `put` takes the 12, the buffer is
    // empty, and the read below fetches the other 8. A `put` that uses nothing must end the loop,
    // or it would spin on the same bytes.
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
        http::async_read(HttpStream(), buffer, parser,
                         Then(&WebConnection::CallBackend, &WebConnection::Unreadable));
    }
}

template <class Stream>
void WebConnection<Stream>::CallBackend() {
    RequestReader& request = *handshake_->request;
    if (request.chunked()) {
        handshake_->head = ReadHead(request, api::kServerKeyHeader);  // the trailer's fields too
    }
    const RequestHead& head = handshake_->head;
    const auto target = SplitTarget(request.target());
    HttpRequest call{.method = std::string(request.method_string()),
                     .path = target.path,
                     .query = ParseQuery(target.query),
                     .authorization = head.authorization,
                     .serverKey = std::string(head.serverKey),
                     .body = std::move(request.body()),
                     .address = AddressText()};
    const bool keepAlive = head.keepAlive;
    // The database may take longer than a handshake; the answer sets the deadline again.
    cutOffAt_ = Clock::time_point::max();
    // `self` keeps the connection alive until the answer. No read is pending meanwhile, so a
    // caller that leaves is noticed only when the answer is written.
    hub_.backend->Handle(
        std::move(call),
        [self = this->shared_from_this(), keepAlive](HttpResponse response) {
            self->Answer(std::move(response), keepAlive);
        },
        hub_.Now());
}

template <class Stream>
void WebConnection<Stream>::Answer(HttpResponse answer, bool keepAlive) {
    Handshake& state = *handshake_;
    // Settled before the head is written, so that what the head tells the caller and what
    // `Answered` does agree.
    state.keepAlive = keepAlive && !closing_;
    state.answerBody = std::move(answer.body);
    state.answerHead.clear();
    WriteAnswerHead(state.answerHead, answer.status, state.answerBody.size(), state.keepAlive);
    size_t sent = 0;
    if constexpr (kOwnFrames) {
        // What the socket takes at once needs no completion.
        std::array<iovec, 2> pieces{{{state.answerHead.data(), state.answerHead.size()},
                                     {state.answerBody.data(), state.answerBody.size()}}};
        sent = HttpStream().SendNow(pieces);
        if (sent == state.answerHead.size() + state.answerBody.size()) {
            // The next request is read after the answers that wait behind this one: by then
            // the caller has most often sent it, and the read finds it rather than nothing.
            asio::post(messages_.get_executor(),
                       [self = this->shared_from_this()] { self->Answered(); });
            return;
        }
        if (!socket().is_open()) {
            CutOff();  // it failed, and the deadline's wait must not hold the connection
            return;
        }
    }
    // `sent` may end in the head or in the body. With a head of 150 bytes and a body of 1000, 100
    // sent leaves 50 of the head and the whole body; 400 sent leaves the body from byte 250. Over
    // TLS it is 0, and all of it goes here.
    const size_t headSent = std::min(sent, state.answerHead.size());
    asio::async_write(HttpStream(),
                      std::array{asio::buffer(state.answerHead) + headSent,
                                 asio::buffer(state.answerBody) + (sent - headSent)},
                      Then(&WebConnection::Answered));
}

template <class Stream>
void WebConnection<Stream>::Answered() {
    // The body is not kept: the next answer brings its own.
    std::string().swap(handshake_->answerBody);
    if (!handshake_->keepAlive) {
        CutOff();
        return;
    }
    // Covers both the wait for the next request and its reading, and replaces the deadline that
    // `CallBackend` lifted.
    CutOffAfter(std::chrono::milliseconds(hub_.limits.silenceMs));
    ReadRequest();
}

template <class Stream>
const std::string& WebConnection<Stream>::AddressText() {
    std::string& text = handshake_->address;
    // `ReadRequest` leaves this text alone, so later calls find it filled.
    if (text.empty()) {
        text = AddressTextOf(address());
    }
    return text;
}

}  // namespace zidu::server
