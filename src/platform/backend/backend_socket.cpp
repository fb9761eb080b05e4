/*
 * Carries requests, their answers and the server's pushes over one WebSocket. Transmit files each
 * request in waiting_ under a fresh cid, and Receive uses the cid in a message to find the
 * callback, or raises onPush. Socket signals are posted to the engine, so the state changes in its
 * frames and not inside Qt's handlers. Lost fails everything outstanding, and ExpireWaiting does
 * so for what took too long.
 */
#include "platform/backend/backend_socket.h"

#include <QNetworkRequest>
#include <QWebSocket>

#include "platform/devices/web_sockets.h"
#include "platform/engine/engine.h"
#include "protocol/backend/api.h"
#include "protocol/backend/refusals.h"
#include "protocol/json_text.h"

namespace zidu {
namespace {

constexpr quint64 kMaxMessageBytes = 1 << 20;

// A refusal over the socket; one that is not the server's counts as a lost answer (code 0).
BackendError RefusalOf(const nlohmann::json& body) {
    try {
        auto refusal = api::Decode<api::SocketRefusalBody>(body);
        return {std::move(refusal.message), 0, static_cast<int>(refusal.code)};
    } catch (const api::Malformed&) {
        return {"The socket's refusal is not the server's", 0, 0};
    }
}

}  // namespace

BackendSocket::BackendSocket(QUrl server, std::chrono::milliseconds timeout)
    : server_(std::move(server)), timeout_(timeout) {
    // Time-outs have no timer of their own: they are noticed when the engine raises onReceive.
    Engine::Current().onReceive.Subscribe(*this, [this] { ExpireWaiting(); });
}

BackendSocket::~BackendSocket() { Close(); }

// Replaces an earlier connection, whose callbacks are dropped without being called. The outcome
// comes through done: an empty result once open, or an error from Lost.
void BackendSocket::Connect(const BackendSession& session, BackendDone done) {
    Close();
    connected_ = std::move(done);
    connectBy_ = std::chrono::steady_clock::now() + timeout_;
    QUrl url = server_;
    url.setScheme(server_.scheme() == "https" ? "wss" : "ws");
    url.setPath(QString::fromStdString(std::string(api::kSocketPath)));
    socket_ = NewWebSocket(sockets_, kMaxMessageBytes, url);
    Engine& engine = Engine::Current();
    // What a socket reports after it was closed or replaced is not heard.
    const auto later = [this, &engine, socket = socket_](auto step) {
        // The sockets are compared when the step runs, not when it is posted, so a Close or a new
        // Connect in between silences it.
        engine.Post(token(), [this, socket, step = std::move(step)] {
            if (socket == socket_) {
                step();
            }
        });
    };
    QObject::connect(socket_, &QWebSocket::connected, &sockets_, [this, later] {
        later([this] {
            open_ = true;
            // Taken out before it is called, so that the callback may start another connection and
            // ExpireWaiting no longer sees one pending.
            if (auto done = std::exchange(connected_, nullptr)) {
                done({});
            }
        });
    });
    QObject::connect(socket_, &QWebSocket::textMessageReceived, &sockets_,
                     [this, later](const QString& text) {
                         later([this, message = text.toStdString()] { Receive(message); });
                     });
    // A failure may report both an error and a disconnect. The first to run makes Lost close the
    // socket, after which the second no longer matches socket_.
    const auto lost = [this, later] {
        later([this] { Lost(socket_->errorString().toStdString()); });
    };
    QObject::connect(socket_, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error),
                     &sockets_, lost);
    QObject::connect(socket_, &QWebSocket::disconnected, &sockets_, lost);

    QNetworkRequest request(url);
    request.setRawHeader("Authorization",
                         QByteArray::fromStdString(std::string(api::kBearer) + session.token));
    socket_->open(request);
}

// Tells no callback anything; Lost moves them out beforehand when they are to hear of the failure.
void BackendSocket::Close() {
    QWebSocket* socket = std::exchange(socket_, nullptr);
    open_ = false;
    connected_ = nullptr;
    waiting_.clear();
    LetGo(socket, sockets_);
}

void BackendSocket::Send(const std::string& kind, const nlohmann::json& body, BackendDone done) {
    Transmit(kind, body.dump(), std::move(done));
}

void BackendSocket::Refuse(BackendError error, BackendDone done) {
    Engine::Current().Post(token(), [done = std::move(done), error = std::move(error)] {
        done({{}, error});
    });
}

void BackendSocket::Transmit(std::string_view kind, std::string_view body, BackendDone done) {
    // Requests made before the socket is open are refused, not queued.
    if (!open_) {
        Refuse({"Not connected", 0, 0}, std::move(done));
        return;
    }
    const std::uint64_t cid = ++lastCid_;
    waiting_.emplace(cid, Waiting{std::move(done), std::string(kind),
                                  std::chrono::steady_clock::now() + timeout_});
    // With cid 7, kind "ping" and body {}, the message is {"cid":"7","ping":{}}. The body is
    // appended as it is, so it must already be JSON text.
    std::string message = R"({"cid":")" + std::to_string(cid) + R"(",)";
    wire::WriteText(message, kind);
    message += ':';
    message += body;
    message += '}';
    socket_->sendTextMessage(QString::fromStdString(message));
}

void BackendSocket::Receive(const std::string& text) {
    auto message = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!message.is_object()) {
        return;
    }
    std::uint64_t cid = 0;
    if (const auto found = message.find("cid"); found != message.end() && found->is_string()) {
        // Text that is no number gives 0, which below means that the message answers no request.
        cid = std::strtoull(found->get<std::string>().c_str(), nullptr, 10);
        message.erase("cid");
    }
    // With the cid gone, exactly one member must be left: its key is the kind and its value the
    // body.
    if (message.size() != 1) {
        return;
    }
    const std::string kind = message.begin().key();
    const nlohmann::json& body = message.begin().value();
    const auto waiting = waiting_.find(cid);
    if (cid == 0 || waiting == waiting_.end()) {
        onPush.Raise(kind, body);
        return;
    }
    // The entry is erased before the callback runs, so that the callback may send again or close
    // the socket.
    BackendDone done = std::move(waiting->second.done);
    waiting_.erase(waiting);
    if (kind == "error") {
        done({{}, RefusalOf(body)});
    } else {
        done({body, std::nullopt});
    }
}

// The callbacks are moved out first because Close clears them, and they run once the socket is
// gone, so that one may connect anew. onClosed is raised only if the socket had opened; a failed
// attempt is told to its own callback.
void BackendSocket::Lost(const std::string& why) {
    const bool wasOpen = open_;
    auto connected = std::exchange(connected_, nullptr);
    auto waiting = std::exchange(waiting_, {});
    Close();
    if (connected) {
        connected({{}, BackendError{why, 0, 0}});
    }
    for (auto& [cid, request] : waiting) {
        request.done({{}, BackendError{why, 0, 0}});
    }
    if (wasOpen) {
        onClosed.Raise(why);
    }
}

// A connection that does not open by its deadline is lost as a whole, while a late answer fails
// its own request and leaves the socket open.
void BackendSocket::ExpireWaiting() {
    const auto now = std::chrono::steady_clock::now();
    if (connected_ && now >= connectBy_) {
        Lost("The socket did not open in time");
        return;
    }
    for (auto at = waiting_.begin(); at != waiting_.end();) {
        if (now < at->second.by) {
            ++at;
            continue;
        }
        BackendDone done = std::move(at->second.done);
        at = waiting_.erase(at);
        done({{}, BackendError{"No answer in time", 0, 0}});
    }
}

}  // namespace zidu
