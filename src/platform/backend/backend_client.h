#pragma once

#include <QUrl>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "platform/backend/backend_result.h"
#include "platform/backend/backend_session.h"
#include "platform/engine/lifetime.h"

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

    // Signs in with the device id, the player's credential, and on success keeps the session.
    // The value is {"token", "user_id", "expires_at", "created"}.
    void AuthenticateDevice(const std::string& deviceId, bool create, const std::string& userName,
                            BackendDone done);
    // {"user": {...}, "devices": [...]}.
    void GetAccount(BackendDone done);
    // Any of "username", "display_name", "avatar_url".
    void UpdateAccount(const nlohmann::json& fields, BackendDone done);
    // {"users": [{"id", "username", "display_name", "avatar_url", "online", ...}]}.
    void GetUsers(const std::vector<std::string>& ids, BackendDone done);
    // Objects {"collection", "key", "value"}; the value is JSON text. Each write replaces.
    void WriteObjects(const nlohmann::json& objects, BackendDone done);
    // Ids {"collection", "key", "user_id"}; gives {"objects": [...]} of those that exist.
    void ReadObjects(const nlohmann::json& ids, BackendDone done);
    void DeleteObjects(const nlohmann::json& ids, BackendDone done);
    // A server function: the value is {"id", "payload"}, the payload a JSON text.
    void Rpc(const std::string& id, const std::string& payload, BackendDone done);

    // Any call, for the subsystems' own routes: "GET", "/v1/...", a JSON body or null.
    void Send(const std::string& method, const std::string& path, const nlohmann::json& body,
              BackendDone done, bool signedIn = true);

private:
    BackendAddress address_;
    std::optional<BackendSession> session_;
    std::unique_ptr<QNetworkAccessManager> network_;
};

}  // namespace zidu
