#pragma once

#include <QUrl>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "platform/backend/backend_result.h"
#include "platform/backend/backend_session.h"
#include "platform/engine/lifetime.h"
#include "protocol/backend/accounts.h"
#include "protocol/backend/json.h"

class QNetworkAccessManager;

namespace zidu {

struct BackendAddress {
    QUrl server;  // http:// or https://, the room server's host and port
    std::string serverKey = "defaultkey";
    std::chrono::milliseconds timeout{10'000};
};

// The game's calls to the backend over HTTP. Each ends once, at the start of a frame of the engine
// that was current when it was made, and not at all once the client is gone. Nothing here logs a
// token, the server key or a device id.
class BackendClient : public Lifetime {
public:
    explicit BackendClient(BackendAddress address);
    ~BackendClient();

    const BackendAddress& address() const { return address_; }
    // Calls whose answers have not come in from the network yet; those that have may still wait
    // for the next frame.
    int Unanswered() const;
    const std::optional<BackendSession>& session() const { return session_; }
    void SetSession(std::optional<BackendSession> session) { session_ = std::move(session); }

    // A declared call. A request outside its bounds is refused here as the server would refuse
    // it, and never sent; an answer that is not what the call declares fails with code 0. A call
    // whose answer is a session, the device's sign-in, keeps it for the calls that follow.
    template <api::Call Request>
    void Ask(const Request& request,
             std::function<void(const BackendReply<typename Request::Answer>&)> done);

private:
    // Keeps the session that a sign-in gave; false for a token that is not a session's.
    bool Keep(const api::SignedIn& signedIn);
    // Ends the call with `error`, as an answer would end it.
    void Refuse(BackendError error, BackendDone done);
    // `target` is the path and the query; `body` JSON text or "".
    void Transmit(std::string_view method, const std::string& target, const std::string& body,
                  BackendDone done, bool signedIn);

    BackendAddress address_;
    std::optional<BackendSession> session_;
    std::unique_ptr<QNetworkAccessManager> network_;
};

template <api::Call Request>
void BackendClient::Ask(const Request& request,
                        std::function<void(const BackendReply<typename Request::Answer>&)> done) {
    using Answer = typename Request::Answer;
    if constexpr (std::is_same_v<Answer, api::SignedIn>) {
        // An answer comes only while the client lives, so `this` is still there to keep it.
        done = [this, given = std::move(done)](BackendReply<Answer> reply) {
            if (reply && !Keep(reply.value)) {
                reply.error = BackendError{"The server gave no session", 200, 0};
            }
            given(reply);
        };
    }
    BackendDone read = Reading(std::move(done));
    if (auto refused = RefusalOf(request)) {
        Refuse(std::move(*refused), std::move(read));
        return;
    }
    Transmit(api::NameOf(Request::kCall.method), api::TargetOf(request), api::BodyOf(request),
             std::move(read), Request::kCall.signedIn);
}

}  // namespace zidu
