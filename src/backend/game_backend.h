#pragma once

#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "backend/backend_credentials.h"
#include "platform/backend/backend_client.h"
#include "platform/backend/backend_socket.h"
#include "platform/engine/owner.h"
#include "platform/engine/singleton.h"
#include "platform/engine/task.h"
#include "protocol/backend/accounts.h"
#include "protocol/backend/notifications.h"
#include "shell/contexts.h"
#include "shell/services/backend_outcome.h"

namespace zidu {

// What the game names itself by; its last part, in lower case, is the game id.
inline constexpr std::string_view kApplicationIdentifier = "game.zidu.Zidu";

// A backend call that failed: a refusal of the server (IsRefusal) or a lost connection.
struct BackendFailure : std::runtime_error {
    explicit BackendFailure(BackendError why);
    BackendError error;
};

// A random version-4 GUID, 8-4-4-4-12 lower-case hexadecimal digits, from the system's source of
// secrets.
std::string SystemGuid();

// Starts a call that answers once, through the callback that `start` is given, and waits for that
// answer. Await it at once: `reply` is written with the answer.
template <class Reply, class Start>
Task Awaited(Start start, Reply& reply) {
    // Shared, since the call may answer after the task is gone.
    const auto given = std::make_shared<std::optional<Reply>>();
    start([given](const Reply& answer) { *given = answer; });
    co_await Until([given] { return given->has_value(); });
    reply = std::move(**given);
}

// Asks a declared call and waits for its answer. Await it at once: `answer` is written with the
// answer; a failure throws BackendFailure.
template <api::Call Request>
Task Asked(BackendClient& client, Request request, typename Request::Answer& answer) {
    BackendReply<typename Request::Answer> reply;
    co_await Awaited([&](auto done) { client.Ask(request, std::move(done)); }, reply);
    if (reply.error) {
        throw BackendFailure(*reply.error);
    }
    answer = std::move(reply.value);
}

// Runs the steps of a call, which throw, and writes how they ended into `result`: the services of
// the subjects give a BackendOutcome, and throw nothing across their interfaces. `steps` takes the
// answer to fill and gives the task.
template <class Answer, class Steps>
Task Outcome(BackendOutcome<Answer>& result, Steps steps) {
    try {
        co_await steps(result.value);
    } catch (const BackendFailure& failure) {
        result.error = failure.error;
    } catch (const std::exception& error) {
        result.error = BackendError{error.what()};
    }
}

// The game's session with its backend: the sign-in, the client and the socket that it opens, and
// the server functions. The subjects' services in backend/<topic> are built on it.
class GameBackend : public Singleton<GameBackend>, private Owner {
public:
    struct BackendSettingSchema {
        std::string scheme = "http";
        std::string serverAddress;  // the host
        int port = 0;
        std::string serverKey;  // what the server expects of its clients
    };

    struct BackendConfig {
        bool isTesting = false;
        BackendSettingSchema productionBackendSetting;
        BackendSettingSchema testingBackendSetting;
        bool getTitleDataOnAuthenticate = true;
        bool getUserDataOnAuthenticate = true;
        bool getUserStatOnAuthenticate = true;
    };

    // The switches that a developer sets on the game; the game itself runs with
    // `autoAuthenticated` alone.
    struct Options {
        BackendConfig backendConfig;
        bool autoAuthenticated = false;
        bool isDebug = false;
        bool simulateNewUser = false;  // a new device at every start
        bool specificUser = false;     // sign in as deviceIdSpecificUser
        std::string deviceIdSpecificUser;
        // A new device id: the player's only credential, so not from the game's seeded chance.
        std::function<std::string()> newGuid = SystemGuid;
        std::chrono::milliseconds callTimeout{10'000};
    };

    using TitleData = std::map<std::string, std::string>;
    using UserData = std::map<std::string, std::string>;
    using UserStat = std::map<std::string, int>;
    // A server function's payload of texts, members in this order.
    using Payload = std::vector<std::pair<std::string, std::string>>;

    // Starts the sign-in when `autoAuthenticated` is set.
    explicit GameBackend(Options options);
    ~GameBackend();

    // Sign-in, session and socket.
    void Init();
    Task AutoAuthenticate();

    // What the socket delivers, written into the core world.
    void OnMessageReceived(const nlohmann::json& message);
    Task OnReceivedNotification(api::Notification notification);

    // Names.
    const std::string& GameId();
    std::string PrefixGameId(std::string_view str);
    std::string UnprefixGameId(std::string_view prefixedStr);
    bool IsPrefixGameId(std::string_view prefixedStr);
    // The session's user, or "User Id is Null" without one.
    std::string UserId() const;

    // Server functions. Each throws BackendFailure when the call fails or the answer is not a JSON
    // object of the expected values; the sign-in reads all three, and keeps only the title data.
    // `reply` is the function's answer, a JSON object.
    Task CallRPC(std::string functionName, Payload payload, nlohmann::json& reply);
    Task GetTitleData(std::function<void(const TitleData&)> onTitleData = {});
    Task GetUserData(std::function<void(const UserData&)> onUserData = {});
    Task GetUserStat(std::function<void(const UserStat&)> onUserStat = {});

    const std::optional<BackendSession>& Session() const;
    // Throws BackendFailure before Init().
    BackendClient& RequireClient() const;

    // Whether each step is logged.
    const bool isDebug;

    std::unique_ptr<BackendClient> client;
    std::unique_ptr<BackendSocket> socket;
    std::optional<TitleData> titleData;

private:
    const BackendSettingSchema& ActiveSetting() const;
    // A fresh sign-in with the device id, then the steps that follow every sign-in.
    Task AuthenticateToBackend();
    Task LinkDeviceIfNotLinked(api::Account account, std::string currentDeviceId);
    Task CreateSocket();
    void Receive(const std::string& kind, const nlohmann::json& body);
    // The steps after any sign-in; with the device id after a fresh one, which also reads the
    // account and links the device.
    Task AfterSignIn(std::string prefixedDeviceId);

    const BackendConfig config_;
    const bool simulateNewUser_;
    const bool specificUser_;
    const std::string specificDeviceId_;
    WorldAccess worlds_;
    BackendCredentials credentials_;
    std::function<std::string()> newGuid_;
    std::chrono::milliseconds callTimeout_;
    std::string gameId_;
};

}  // namespace zidu
