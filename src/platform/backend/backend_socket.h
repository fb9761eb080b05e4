#pragma once

#include <QObject>
#include <QUrl>
#include <chrono>
#include <map>
#include <nlohmann/json.hpp>

#include "platform/backend/backend_result.h"
#include "platform/backend/backend_session.h"
#include "platform/engine/event.h"
#include "platform/engine/lifetime.h"
#include "protocol/backend/json.h"

class QWebSocket;

namespace zidu {

// A signed-in player's live connection: pushes from the server (notifications, chat, presence) and
// requests that want a socket. Messages are JSON objects {"cid": text, kind: body}. It is not
// reopened by itself. Events and answers arrive at the start of a frame of the engine that was
// current when it was made.
class BackendSocket : public Lifetime {
public:
    BackendSocket(QUrl server, std::chrono::milliseconds timeout);
    ~BackendSocket();

    // `done` gets no error once the socket is open.
    void Connect(const BackendSession& session, BackendDone done);
    void Close();
    bool IsOpen() const { return open_; }

    // A request; its answer carries the same kind, or "error".
    void Send(const std::string& kind, const nlohmann::json& body, BackendDone done);
    // A declared request. One outside its bounds is refused here as the server would refuse it,
    // and never sent.
    template <api::SocketCall Request>
    void Ask(const Request& request,
             std::function<void(const BackendReply<typename Request::Answer>&)> done);

    // A message that answers no request, by its kind: "notifications", "channel_message", ...
    Event<const std::string&, const nlohmann::json&> onPush;
    Event<const std::string&> onClosed;  // why

private:
    struct Waiting {
        BackendDone done;
        std::string kind;
        std::chrono::steady_clock::time_point by;
    };

    // `body` is JSON text.
    void Transmit(std::string_view kind, std::string_view body, BackendDone done);
    // Ends the request with `error` on a later frame, as an answer would end it.
    void Refuse(BackendError error, BackendDone done);
    void Receive(const std::string& text);
    void Lost(const std::string& why);
    // Each frame: requests and an opening that have had their time end with an error.
    void ExpireWaiting();

    const QUrl server_;
    const std::chrono::milliseconds timeout_;
    QObject sockets_;
    QWebSocket* socket_ = nullptr;
    bool open_ = false;
    BackendDone connected_;
    std::chrono::steady_clock::time_point connectBy_;
    std::uint64_t lastCid_ = 0;
    std::map<std::uint64_t, Waiting> waiting_;
};

template <api::SocketCall Request>
void BackendSocket::Ask(const Request& request,
                        std::function<void(const BackendReply<typename Request::Answer>&)> done) {
    BackendDone read = Reading(std::move(done));
    if (auto refused = RefusalOf(request)) {
        Refuse(std::move(*refused), std::move(read));
        return;
    }
    Transmit(Request::kCall.kind, api::BodyOf(request), std::move(read));
}

}  // namespace zidu
