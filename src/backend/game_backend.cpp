/*
 * Signs the player in to the game's server, holds the client and the socket, and offers the server
 * function calls that other backend code uses. A start runs in a fixed order: reuse a stored
 * session or sign in by device id, load the configured data, link the device after a fresh
 * sign-in, and open the socket last. A failure thrown by one step skips those after it. Pushes
 * from the socket are decoded and created in the core world. Device ids are stored plain and sent
 * with the game's prefix.
 */
#include "backend/game_backend.h"

#include <QCryptographicHash>
#include <algorithm>
#include <array>
#include <charconv>
#include <random>
#include <utility>

#include "platform/engine/engine.h"
#include "protocol/backend/accounts.h"
#include "protocol/backend/functions.h"
#include "shell/components/backend.h"

namespace zidu {
namespace {

// What UserId() gives without a session, so an empty text is no test for being signed out.
constexpr std::string_view kNoUserId = "User Id is Null";
// A stored session is signed in with again when it ends sooner than this.
constexpr std::int64_t kSessionReuseMarginSeconds = 24 * 3600;
// How long the socket may take to open.
constexpr std::chrono::milliseconds kSocketConnectTimeout{30'000};

// Put together from parts, so the setting holds scheme, host and port separately, with no path.
QUrl ServerUrl(const GameBackend::BackendSettingSchema& setting) {
    QUrl url;
    url.setScheme(QString::fromStdString(setting.scheme));
    url.setHost(QString::fromStdString(setting.serverAddress));
    url.setPort(setting.port);
    return url;
}

// How the server names a device among an account's devices.
std::string DeviceHash(std::string_view deviceId) {
    // Gives 64 lowercase hex digits. The comparison in LinkDeviceIfNotLinked is exact, so the
    // letter case matters.
    return QCryptographicHash::hash(QByteArray(deviceId.data(), static_cast<int>(deviceId.size())),
                                    QCryptographicHash::Sha256)
        .toHex()
        .toStdString();
}

// Reads a flat JSON object into a map of strings or ints. One value of another kind throws and
// discards the whole map, so callers never see a partial one.
template <class Value>
std::map<std::string, Value> ReadMap(const nlohmann::json& object) {
    std::map<std::string, Value> values;
    for (const auto& [key, value] : object.items()) {
        bool fits = value.is_string();
        // For ints, the value must be a JSON integer within int's range: 12 passes, while 1.5,
        // "12" and 3000000000 are turned down.
        if constexpr (std::is_same_v<Value, int>) {
            fits =
                value.is_number_integer() && std::in_range<int>(value.template get<std::int64_t>());
        }
        if (!fits) {
            throw BackendFailure(
                BackendError{fmt::format("The server function's \"{}\" is of another kind", key)});
        }
        values.emplace(key, value.template get<Value>());
    }
    return values;
}

template <class Map>
void LogEach(const Map& values) {
    for (const auto& [key, value] : values) {
        Log::Info("{}: {}", key, value);
    }
}

}  // namespace

// Makes a random version 4 UUID as 36 characters of lowercase hex and dashes.
std::string SystemGuid() {
    std::random_device source;
    std::array<unsigned char, 16> bytes{};
    for (unsigned char& byte : bytes) {
        byte = static_cast<unsigned char>(source());
    }
    // The high half of byte 6 is the version, 4, and the top two bits of byte 8 are the variant,
    // binary 10. A random 0xab in byte 6 becomes 0x4b, and 0xff in byte 8 becomes 0xbf.
    bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0f) | 0x40);
    bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3f) | 0x80);
    std::string text;
    for (size_t i = 0; i < bytes.size(); ++i) {
        // Dashes go before bytes 4, 6, 8 and 10, which gives groups of 8, 4, 4, 4 and 12 digits.
        text += fmt::format("{}{:02x}", i == 4 || i == 6 || i == 8 || i == 10 ? "-" : "", bytes[i]);
    }
    return text;
}

BackendFailure::BackendFailure(BackendError why)
    : std::runtime_error(why.message), error(std::move(why)) {}

GameBackend::GameBackend(Options options)
    : isDebug(options.isDebug),
      config_(std::move(options.backendConfig)),
      simulateNewUser_(options.simulateNewUser),
      specificUser_(options.specificUser),
      specificDeviceId_(std::move(options.deviceIdSpecificUser)),
      credentials_(worlds_.engine.dataFolder),
      newGuid_(std::move(options.newGuid)),
      callTimeout_(options.callTimeout) {
    if (options.autoAuthenticated) {
        // The service is passed as a parameter and not captured: a coroutine copies its parameters
        // into its frame, while captures live in the lambda object, which is gone after this
        // statement.
        Run([](GameBackend& service) -> Task {
            // A start that fails later on must leave the player's folder as it was.
            co_await NextFrame();
            co_await service.AutoAuthenticate();
        }(*this));
    }
}

GameBackend::~GameBackend() {
    if (socket) {
        // The subscriber is removed before closing, so that no push can call into this object
        // while it is being destroyed.
        socket->onPush.Clear();
        socket->Close();
    }
}

const GameBackend::BackendSettingSchema& GameBackend::ActiveSetting() const {
    return config_.isTesting ? config_.testingBackendSetting : config_.productionBackendSetting;
}

// May be called repeatedly: the client is made once, from the setting active at that moment, and
// later calls keep it together with its session.
void GameBackend::Init() {
    if (!client) {
        const BackendSettingSchema& setting = ActiveSetting();
        client = std::make_unique<BackendClient>(BackendAddress{
            .server = ServerUrl(setting), .serverKey = setting.serverKey, .timeout = callTimeout_});
    }
}

BackendClient& GameBackend::RequireClient() const {
    if (!client) {
        throw BackendFailure(BackendError{"The backend is not set up"});
    }
    return *client;
}

const std::optional<BackendSession>& GameBackend::Session() const {
    // The method returns a reference, so the "no session" answer needs an object that outlives the
    // call.
    static const std::optional<BackendSession> none;
    return client ? client->session() : none;
}

// The start of the whole sign-in. BackendFailure is handled here, from the sign-in and from the
// steps after it alike; other exceptions pass on to the awaiting code.
Task GameBackend::AutoAuthenticate() {
    Init();
    worlds_.core.Raise<BackendEntity>();
    try {
        auto restored =
            BackendSession::Restore(credentials_.GetString(BackendCredentials::kSession));
        const std::int64_t now = std::chrono::duration_cast<std::chrono::seconds>(
                                     worlds_.engine.clock.UtcNow().time_since_epoch())
                                     .count();
        // A stored session is reused only for an ordinary player and only if it lasts past the
        // margin: one with 30 hours left is taken, one with 20 hours left leads to a new sign-in
        // by device.
        if (!simulateNewUser_ && !specificUser_ && restored &&
            restored->LastsUntil(now, kSessionReuseMarginSeconds)) {
            client->SetSession(std::move(restored));
            // The empty id tells AfterSignIn that this is a reused session, so it does not check
            // the device link.
            co_await AfterSignIn(/*prefixedDeviceId=*/{});
        } else {
            co_await AuthenticateToBackend();
        }
    } catch (const BackendFailure& failure) {
        // Only a refusal by the server raises SignInRefused for the rest of the game; other
        // failures are just logged.
        if (failure.error.IsRefusal()) {
            Log::Info("Error authenticating with Device ID: {}", failure.error.message);
            worlds_.core.Raise<SignInRefused>();
        } else {
            // No server is a normal state of the game: it plays offline.
            Log::Warning("The backend could not be reached: {}", failure.error.message);
        }
    }
}

// Signs in by device id. The stored id is used if there is one, a new one is made for a first
// start or a simulated new user, and a specific user's id overrides both.
Task GameBackend::AuthenticateToBackend() {
    Init();
    std::string deviceId = credentials_.GetString(BackendCredentials::kDeviceId);
    if (deviceId.empty() || simulateNewUser_) {
        deviceId = newGuid_();
    }
    if (specificUser_) {
        // The setting may hold the id with or without the prefix. Removing it here and adding it
        // below gives exactly one: "abc" and "mygame_abc" both end as "mygame_abc".
        deviceId = UnprefixGameId(specificDeviceId_);
    }
    const std::string prefixedDeviceId = PrefixGameId(deviceId);
    // Stored before the request, so that a first start whose sign-in fails tries again with the
    // same id next time.
    credentials_.SetString(BackendCredentials::kDeviceId, deviceId);

    api::SignedIn signedIn;
    co_await Asked(*client, api::AuthenticateDevice{.id = prefixedDeviceId}, signedIn);
    // Read from the client's session, which must be set by the time the sign-in call returns. The
    // stored token is what AutoAuthenticate restores at the next start.
    credentials_.SetString(BackendCredentials::kSession, Session()->token);
    co_await AfterSignIn(prefixedDeviceId);
}

Task GameBackend::AfterSignIn(std::string prefixedDeviceId) {
    // A non-empty id stands for a sign-in made just now; a restored session passes none.
    const bool fresh = !prefixedDeviceId.empty();
    if (config_.getTitleDataOnAuthenticate) {
        co_await GetTitleData();
    }
    if (config_.getUserDataOnAuthenticate) {
        co_await GetUserData();
    }
    if (config_.getUserStatOnAuthenticate) {
        co_await GetUserStat();
    }
    if (fresh && isDebug) {
        Log::Info("Authenticated with Device ID");
    }
    // Simulated and specific users are left out, so a test sign-in never links a device to an
    // account.
    if (fresh && !simulateNewUser_ && !specificUser_) {
        api::Account account;
        co_await Asked(*client, api::GetAccount{}, account);
        co_await LinkDeviceIfNotLinked(std::move(account), prefixedDeviceId);
    }
    // Comes last: whoever sees an open socket can count on the configured data calls having
    // succeeded.
    co_await CreateSocket();
}

// `currentDeviceId` must carry the prefix, because the server's hashes are compared with the hash
// of the id as it was sent.
Task GameBackend::LinkDeviceIfNotLinked(api::Account account, std::string currentDeviceId) {
    // The server shows an account's devices only by the hashes that it keeps of them.
    if (std::ranges::find(account.devices, DeviceHash(currentDeviceId), &api::Device::idHash) !=
        account.devices.end()) {
        if (isDebug) {
            Log::Info("Device already linked.");
        }
        co_return;
    }
    api::Nothing linked;
    co_await Asked(*client, api::LinkDevice{std::move(currentDeviceId)}, linked);
    if (isDebug) {
        Log::Info("Device linked to account.");
    }
}

// Needs a client with a session, since both are read without a check. A new socket replaces an
// earlier one.
Task GameBackend::CreateSocket() {
    socket = std::make_unique<BackendSocket>(client->address().server, kSocketConnectTimeout);
    BackendResult opened;
    co_await Awaited([this](BackendDone done) { socket->Connect(*Session(), std::move(done)); },
                     opened);
    if (opened.error) {
        // After a failed connect the socket object stays in place unopened, so testing the pointer
        // alone does not show that the socket is usable.
        throw BackendFailure(*opened.error);
    }
    // Subscribed only after the socket has opened, so a failed connect leaves no subscriber
    // behind.
    socket->onPush.Subscribe(*this, [this](const std::string& kind, const nlohmann::json& body) {
        Receive(kind, body);
    });
    if (isDebug) {
        Log::Info("Socket connected");
    }
}

// Sorts pushes by kind; kinds other than these two are ignored. Malformed bodies are logged and
// dropped, so they do not throw into the socket's push handling.
void GameBackend::Receive(const std::string& kind, const nlohmann::json& body) {
    if (kind == "channel_message") {
        OnMessageReceived(body);
    } else if (kind == "notifications") {
        try {
            for (api::Notification& notification :
                 api::Decode<api::Notifications>(body).notifications) {
                Run(OnReceivedNotification(std::move(notification)));
            }
        } catch (const api::Malformed& malformed) {
            Log::Warning("Notifications that are not the server's are passed over: {}",
                         malformed.what());
        }
    }
}

void GameBackend::OnMessageReceived(const nlohmann::json& message) {
    try {
        auto received = api::Decode<api::ChannelMessage>(message);
        if (isDebug) {
            Log::Info("{}: {} {}", received.senderId, received.content, received.groupId);
        }
        worlds_.core.Create<BackendReceivedChannelMessage>(std::move(received));
    } catch (const api::Malformed& malformed) {
        Log::Warning("A chat message that is not the server's is passed over: {}",
                     malformed.what());
    }
}

// Takes the notification by value because it waits for the next frame, when the decoded batch it
// came from is gone. Chat messages, by contrast, are created at once.
Task GameBackend::OnReceivedNotification(api::Notification notification) {
    co_await NextFrame();
    if (isDebug) {
        Log::Info("Received Notification: {}", api::Encode(notification));
    }
    worlds_.core.Create<BackendNotificationReceived>(std::move(notification));
}

const std::string& GameBackend::GameId() {
    if (gameId_.empty()) {
        const std::string_view identifier = kApplicationIdentifier;
        // Takes the part after the last dot. Without a dot, rfind gives npos, and npos + 1 is 0,
        // so the whole identifier is used. "com.studio.MyGame" becomes "mygame" once lowered
        // below.
        gameId_ = identifier.substr(identifier.rfind('.') + 1);
        std::ranges::transform(gameId_, gameId_.begin(),
                               [](unsigned char c) { return std::tolower(c); });
    }
    return gameId_;
}

std::string GameBackend::PrefixGameId(std::string_view str) {
    return fmt::format("{}_{}", GameId(), str);
}

// Removes one prefix and its underscore: with the game id "mygame", "mygame_red" becomes "red". A
// text without the prefix comes back unchanged, and the comparison is case-sensitive.
std::string GameBackend::UnprefixGameId(std::string_view prefixedStr) {
    return std::string(IsPrefixGameId(prefixedStr) ? prefixedStr.substr(GameId().size() + 1)
                                                   : prefixedStr);
}

bool GameBackend::IsPrefixGameId(std::string_view prefixedStr) {
    const std::string prefix = GameId() + "_";
    return prefixedStr.starts_with(prefix);
}

std::string GameBackend::UserId() const {
    return Session() ? Session()->userId : std::string(kNoUserId);
}

// Calls a server function by name. The arguments travel as JSON text inside the request, and the
// answer's text is parsed into `reply`, which is an object whenever this returns normally.
Task GameBackend::CallRPC(std::string functionName, Payload payload, nlohmann::json& reply) {
    // The ordered kind of JSON keeps the keys in the order of the payload, where the plain kind
    // would sort them.
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    for (auto& [key, value] : payload) {
        object[key] = std::move(value);
    }
    api::FunctionAnswer answer;
    co_await Asked(RequireClient(),
                   api::CallFunction{.id = std::move(functionName), .payload = object.dump()},
                   answer);
    // With exceptions off, text that is not JSON gives a discarded value. That is no object
    // either, so empty, broken and non-object answers all end in the same BackendFailure.
    reply = nlohmann::json::parse(answer.payload.value, nullptr, /*allow_exceptions=*/false);
    if (!reply.is_object()) {
        throw BackendFailure(BackendError{"The server function's answer is not a JSON object"});
    }
}

Task GameBackend::GetTitleData(std::function<void(const TitleData&)> onTitleData) {
    nlohmann::json reply;
    co_await CallRPC("get_title_data", {{"gameId", GameId()}}, reply);
    // ReadMap finishes before the assignment, so an answer of the wrong kind throws and leaves the
    // earlier titleData in place.
    titleData = ReadMap<std::string>(reply);
    if (onTitleData) {
        onTitleData(*titleData);
    }
}

// The map is not kept, unlike the title data: it goes to the callback, if there is one, and to the
// debug log.
Task GameBackend::GetUserData(std::function<void(const UserData&)> onUserData) {
    nlohmann::json reply;
    co_await CallRPC("get_user_Data", {{"gameId", GameId()}, {"userId", UserId()}}, reply);
    const UserData userData = ReadMap<std::string>(reply);
    if (onUserData) {
        onUserData(userData);
    }
    if (isDebug) {
        LogEach(userData);
    }
}

Task GameBackend::GetUserStat(std::function<void(const UserStat&)> onUserStat) {
    nlohmann::json reply;
    co_await CallRPC("get_user_statistics", {{"gameId", GameId()}, {"userId", UserId()}}, reply);
    // Statistics must be whole numbers within int's range; a single other value fails the call
    // before the callback is reached.
    const UserStat userStat = ReadMap<int>(reply);
    if (onUserStat) {
        onUserStat(userStat);
    }
    if (isDebug) {
        LogEach(userStat);
    }
}

}  // namespace zidu
