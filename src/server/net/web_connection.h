#pragma once

#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <list>
#include <memory>

#include "server/net/connection.h"

namespace zidu::server {

namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;

// Reads one HTTP request, and either answers it or becomes a WebSocket of the room service.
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

    void Send(std::string message) override {
        queuedBytes_ += std::ssize(message);
        if (queuedBytes_ > hub_.limits.queuedBytes) {
            if (socket().is_open()) {
                LogClosing("not reading");
                CutOff();
            }
            return;
        }
        queue_.push_back(std::move(message));
        if (queue_.size() == 1) {
            WriteNext();
        }
    }

    void Close(std::string_view reason) override {
        LogClosing(reason);
        closing_ = true;
        CutOffAfter(kGoodbyeTime);
        if (queue_.empty()) {
            WriteNext();
        }
    }

    void Stop() override {
        if (!closing_) {
            CutOff();
        }
    }

private:
    static constexpr std::chrono::seconds kGoodbyeTime{1};
    static constexpr size_t kMaxRequestBytes = 4096;
    static constexpr size_t kKeptBufferBytes = 1024;

    struct Handshake {
        beast::flat_static_buffer<kMaxRequestBytes> buffer;
        http::request_parser<http::empty_body> request;
        http::response<http::string_body> response;
    };

    // The completion that goes on with `step`, or ends the connection when the operation failed.
    auto Then(void (WebConnection::*step)()) {
        return [self = this->shared_from_this(), step](beast::error_code error, size_t = 0) {
            if (error) {
                self->Fail(error);
            } else {
                ((*self).*step)();
            }
        };
    }

    void ReadRequest() {
        handshake_->request.header_limit(kMaxRequestBytes);
        http::async_read(stream_.next_layer(), handshake_->buffer, handshake_->request,
                         Then(&WebConnection::Route));
    }

    void Route() {
        const auto& request = handshake_->request.get();
        const bool isHead = request.method() == http::verb::head;
        if (request.target() == "/" && websocket::is_upgrade(request)) {
            stream_.async_accept(request, Then(&WebConnection::Open));
        } else if (request.target() != "/health") {
            Respond(http::status::not_found, isHead);
        } else if (isHead || request.method() == http::verb::get) {
            Respond(http::status::ok, isHead);
        } else {
            handshake_->response.set(http::field::allow, "GET, HEAD");
            Respond(http::status::method_not_allowed, isHead);
        }
    }

    void Respond(http::status status, bool headOnly) {
        auto& response = handshake_->response;
        response.result(status);
        response.keep_alive(false);
        response.set(http::field::content_type, "text/plain");
        response.set(http::field::cache_control, "no-store");
        response.body() = std::string(response.reason()) + "\n";
        response.prepare_payload();
        if (headOnly) {
            response.body().clear();
        }
        http::async_write(stream_.next_layer(), response, Then(&WebConnection::CutOff));
    }

    void Open() {
        handshake_.reset();
        deadline_.cancel();
        stream_.auto_fragment(false);
        stream_.read_message_max(hub_.limits.messageBytes);
        // Beast answers pings unseen. As empty messages, they count towards a flood.
        stream_.control_callback([this](websocket::frame_type type, beast::string_view) {
            if (type != websocket::frame_type::close) {
                hub_.service.Receive(*this, "[]", hub_.Now());
            }
        });
        hub_.service.Open(*this, hub_.Now());
        ReadNext();
    }

    void ReadNext() { stream_.async_read(incoming_, Then(&WebConnection::Deliver)); }

    void Deliver() {
        const auto bytes = incoming_.cdata();
        hub_.service.Receive(*this, {static_cast<const char*>(bytes.data()), bytes.size()},
                             hub_.Now());
        incoming_.clear();
        if (incoming_.capacity() > kKeptBufferBytes) {
            incoming_.shrink_to_fit();
        }
        if (!closing_) {
            ReadNext();
        }
    }

    void WriteNext() {
        if (!queue_.empty()) {
            stream_.async_write(asio::buffer(queue_.front()), Then(&WebConnection::Written));
        } else if (closing_) {
            stream_.async_close(websocket::close_code::normal, Then(&WebConnection::CutOff));
        }
    }

    void Written() {
        queuedBytes_ -= std::ssize(queue_.front());
        queue_.pop_front();
        WriteNext();
    }

    void Fail(beast::error_code error) {
        if (error == websocket::condition::protocol_violation ||
            error == websocket::error::message_too_big) {
            LogClosing(error.message());
        }
        hub_.service.Lose(*this, hub_.Now());
        CutOff();
    }

    // The pending read then fails, which tells the room service.
    void CutOff() {
        beast::error_code ignored;
        socket().close(ignored);
        deadline_.cancel();
    }

    void CutOffAfter(std::chrono::milliseconds delay) {
        deadline_.expires_after(delay);
        deadline_.async_wait([self = this->shared_from_this()](beast::error_code cancelled) {
            if (!cancelled) {
                self->CutOff();
            }
        });
    }

    Socket& socket() { return beast::get_lowest_layer(stream_); }

    websocket::stream<Stream, /*deflateSupported=*/false> stream_;
    asio::steady_timer deadline_{stream_.get_executor()};
    std::unique_ptr<Handshake> handshake_ = std::make_unique<Handshake>();
    beast::flat_buffer incoming_;
    std::list<std::string> queue_;  // the first is being written
    std::ptrdiff_t queuedBytes_ = 0;
    bool closing_ = false;
};

}  // namespace zidu::server
