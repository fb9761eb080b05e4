#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

namespace zidu {

struct HttpAnswer {
    int status = 0;
    nlohmann::json body;  // null when it is not JSON
};

class RawClient;

// Blocking backend calls, as any HTTP client would make them: each over a connection of its own,
// or, with `keepAlive`, all over one, as the game's client makes them. One thread at a time.
class BackendCalls {
public:
    explicit BackendCalls(int port, bool keepAlive = false);
    ~BackendCalls();
    BackendCalls(BackendCalls&&) noexcept;

    HttpAnswer Call(const std::string& method, const std::string& path,
                    const nlohmann::json& body = nullptr, const std::string& token = {}) const;
    // Signs a device in with the server key; the answer holds the token.
    HttpAnswer SignIn(const std::string& deviceId,
                      const std::string& serverKey = "defaultkey") const;
    // The same call with a body of the caller's: a name, or no account made.
    HttpAnswer Authenticate(const nlohmann::json& body,
                            const std::string& serverKey = "defaultkey") const;
    // A server function: its payload, a JSON text, parsed; or the error body.
    HttpAnswer Rpc(const std::string& id, const nlohmann::json& payload,
                   const std::string& token) const;

    // The raw exchange, headers included.
    std::string Exchange(const std::string& request) const;

private:
    std::string Closing() const;

    int port_;
    std::unique_ptr<RawClient> connection_;  // when kept alive
};

}  // namespace zidu
