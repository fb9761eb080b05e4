// The service's clan operations: groups over HTTP, their chat over the socket.

#include <QUrl>
#include <QUrlQuery>

#include "backend/game_backend.h"
#include "platform/engine/engine.h"

namespace zidu {
namespace {

// Fixed sizes of the lists that the clan pages ask for.
constexpr int kGroupListLimit = 10;
// LoadMyClan uses this limit too, for the player's own groups. Only one page is asked for, so rows
// beyond the first 100 are not loaded.
constexpr int kMemberListLimit = 100;
constexpr int kHistoryLimit = 25;
// The server's kind of a group's channel.
constexpr int kGroupChannelType = 3;

// Encodes an id as one part of a path. A "/" inside it is encoded too, so "a/b" becomes "a%2Fb"
// and cannot add a path level.
std::string Segment(std::string_view text) {
    return QUrl::toPercentEncoding(QString::fromUtf8(text.data(), static_cast<int>(text.size())))
        .toStdString();
}

// Builds the query text without a leading "?", with the items in the order given. QUrlQuery
// expects values that are already percent-encoded, so a value "x_%" is added as "x_%25" and a "&"
// cannot start a new item.
std::string Query(std::initializer_list<std::pair<const char*, std::string>> items) {
    QUrlQuery query;
    for (const auto& [key, value] : items) {
        // Every reserved sign of a value, "%" above all, travels encoded.
        query.addQueryItem(QString::fromLatin1(key),
                           QUrl::toPercentEncoding(QString::fromStdString(value)));
    }
    // FullyEncoded keeps the escapes made above; the default form of toString may decode some of
    // them again.
    return query.toString(QUrl::FullyEncoded).toStdString();
}

// One member step of a leader on one user: add, kick, promote or demote.
std::string MemberStepPath(std::string_view groupId, std::string_view step,
                           std::string_view userId) {
    // Only the ids are encoded; `step` goes into the path as it stands, so it must be a plain
    // word. Group "g1", step "kick" and user "u1" give "/v1/group/g1/kick?user_ids=u1".
    return fmt::format("/v1/group/{}/{}?{}", Segment(groupId), step,
                       Query({{"user_ids", std::string(userId)}}));
}

// A text member of a record that may be anything, or "".
std::string TextOf(const nlohmann::json& record, const char* key) {
    // A default-made JSON value is null, not an object, so a record that was never filled gives ""
    // here instead of throwing.
    if (!record.is_object()) {
        return {};
    }
    const auto found = record.find(key);
    return found != record.end() && found->is_string() ? found->get<std::string>() : std::string();
}

// One call of the client, or one request of the socket, awaited: `answer` is written with what it
// gives, and a failure throws BackendFailure.
Task Ask(BackendClient& client, std::string method, std::string path, nlohmann::json body,
         nlohmann::json& answer) {
    // The lambda may capture by reference because the text and body parameters live in this
    // coroutine's frame through the whole wait. `client` and `answer` belong to the caller and
    // must last as long.
    co_await Await([&](BackendDone done) { client.Send(method, path, body, std::move(done)); },
                   answer);
}

// The type of the first argument picks the transport: a BackendSocket takes a request kind where
// the HTTP overload takes a method and a path.
Task Ask(BackendSocket& socket, std::string kind, nlohmann::json body, nlohmann::json& answer) {
    co_await Await([&](BackendDone done) { socket.Send(kind, body, std::move(done)); }, answer);
}

// A type of its own lets CreateGroupAsync report a bad argument with other words than a failed
// call.
struct InvalidInput : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace

// Gives an open socket or throws BackendFailure, so the chat methods below fail before they send
// anything when the socket was never made or has closed.
BackendSocket& GameBackend::RequireSocket() const {
    if (!Socket || !Socket->IsOpen()) {
        throw BackendFailure(BackendError{"The backend's socket is not open"});
    }
    return *Socket;
}

// Creates the group, then stores its metadata with a second call. BackendFailure and other
// standard exceptions end here as text for `error` and are not thrown on to the awaiting caller.
Task GameBackend::CreateGroupAsync(std::string groupName, std::string description, bool isOpen,
                                   int maxSize, std::string langTag, std::string metaData,
                                   std::string avatarUrl, Text success, Text error) {
    // Filled by the handlers and handed over after them. The success path leaves with co_return,
    // so the end of the method is reached only after a failure.
    std::string failure;
    try {
        // Both checks come before the first request, so a bad argument sends nothing. A `maxSize`
        // of 1 passes; 0 and negative sizes do not.
        if (groupName.empty()) {
            throw InvalidInput("Group ID cannot be null or empty");
        }
        if (maxSize < 1) {
            throw InvalidInput("Max size must be greater than 0");
        }
        nlohmann::json group;
        co_await Ask(RequireClient(), "POST", "/v1/group",
                     {{"name", PrefixGameId(groupName)},
                      {"description", description},
                      {"avatar_url", avatarUrl},
                      {"lang_tag", langTag},
                      {"open", isOpen},
                      {"max_count", maxSize}},
                     group);
        // The type is tested first, then the key, then the kind of its value, so the reads of
        // group["id"] find a string. The exception thrown here is caught by the last handler
        // below.
        if (!group.is_object() || !group.contains("id") || !group["id"].is_string()) {
            throw std::runtime_error("Failed to create group: No group object returned");
        }
        // From here on the group exists on the server. If the metadata call fails, `error` is
        // called although the group was made, and groupIdFromServer still holds its id.
        groupIdFromServer = group["id"].get<std::string>();
        nlohmann::json reply;
        co_await CallRPC("update_group_metadata",
                         {{"group_id", groupIdFromServer}, {"metadata", metaData}}, reply);
        if (isDebug) {
            Log::Info("Group created successfully with ID: {}", groupIdFromServer);
        }
        // This runs inside the try block: a standard exception thrown by `success` is caught
        // below, and `error` is then called as well.
        if (success) {
            success(groupIdFromServer);
        }
        co_return;
    } catch (const BackendFailure& refused) {
        // BackendFailure and InvalidInput both derive from std::runtime_error, so their handlers
        // must stand before the one for std::exception, which would otherwise take them.
        if (refused.error.IsRefusal()) {
            failure = fmt::format("Backend error: {} (status {}, code {})", refused.error.message,
                                  refused.error.status, refused.error.code);
            if (isDebug) {
                Log::Warning("Failed to create group: {}", failure);
            }
        } else {
            failure = fmt::format("Unexpected error creating group: {}", refused.error.message);
            if (isDebug) {
                Log::Warning("Unexpected error: {}", failure);
            }
        }
    } catch (const InvalidInput& invalid) {
        failure = fmt::format("Invalid input: {}", invalid.what());
        if (isDebug) {
            Log::Warning("{}", failure);
        }
    } catch (const std::exception& other) {
        failure = fmt::format("Unexpected error creating group: {}", other.what());
        if (isDebug) {
            Log::Warning("Unexpected error: {}", failure);
        }
    }
    if (error) {
        error(failure);
    }
}

// Gives the player's groups with unprefixed names and the player's state in each. Exactly one of
// the two callbacks is due: `action` with the full list, or `action1` with the failure's text.
Task GameBackend::LoadMyClan(std::function<void(const std::vector<GroupWithState>&)> action,
                             Text action1) {
    std::vector<GroupWithState> groups;
    try {
        nlohmann::json listed;
        co_await Ask(RequireClient(), "GET",
                     fmt::format("/v1/user/{}/group?{}", Segment(UserId()),
                                 Query({{"limit", std::to_string(kMemberListLimit)}})),
                     nullptr, listed);
        // at() and get() throw on a missing key or a value of another kind, and the handler below
        // catches that too. One bad entry therefore fails the whole load, and a half-filled list
        // is never handed out.
        for (const nlohmann::json& entry : listed.at("user_groups")) {
            const nlohmann::json& group = entry.at("group");
            groups.push_back({.Group = group,
                              .GroupName = UnprefixGameId(group.at("name").get<std::string>()),
                              .state = entry.at("state").get<int>()});
        }
    } catch (const std::exception& failure) {
        if (action1) {
            action1(failure.what());
        }
        co_return;
    }
    // Called outside the try block, so an exception from `action` is not reported as a failed
    // load.
    if (action) {
        action(groups);
    }
}

// Has no handler of its own: a failed call is thrown to whoever awaits the Task, and
// `createMemberRole` is not called. The callback gets the server's JSON unchanged.
Task GameBackend::LoadClanMembers(std::string groupKeyId, Reply createMemberRole) {
    nlohmann::json members;
    co_await Ask(RequireClient(), "GET",
                 fmt::format("/v1/group/{}/user?{}", Segment(groupKeyId),
                             Query({{"limit", std::to_string(kMemberListLimit)}})),
                 nullptr, members);
    createMemberRole(members);
}

// An empty filter leaves only the game's prefix before the wildcard, so the suggestions are groups
// of this game with any name.
Task GameBackend::LoadSuggestedClan(Reply result) {
    co_await GetGroupsByNameContains("", std::move(result));
}

// Matches names that begin with the filter, since the wildcard stands only at the end. With a game
// id of "mygame", the filter "red" asks for "mygame_red%". The names in the answer keep their
// prefix.
Task GameBackend::GetGroupsByNameContains(std::string nameFilter, Reply result) {
    nlohmann::json groups;
    co_await Ask(RequireClient(), "GET",
                 "/v1/group?" + Query({{"name", PrefixGameId(nameFilter) + "%"},
                                       {"limit", std::to_string(kGroupListLimit)}}),
                 nullptr, groups);
    if (result) {
        result(groups);
    }
}

// `result` gets back the id that was passed in; the server's answer is not looked at. A failure is
// thrown to the awaiting caller.
Task GameBackend::JoinGroup(std::string groupId, Text result) {
    nlohmann::json joined;
    co_await Ask(RequireClient(), "POST", fmt::format("/v1/group/{}/join", Segment(groupId)),
                 nullptr, joined);
    if (result) {
        result(groupId);
    }
}

// The shared request behind add, kick, promote and demote. It throws on failure, and each caller
// decides whether to catch.
Task GameBackend::MemberStep(std::string groupId, std::string step, std::string userId) {
    nlohmann::json answer;
    co_await Ask(RequireClient(), "POST", MemberStepPath(groupId, step, userId), nullptr, answer);
}

// Takes the user first and the group second, as KickGroupUsersAsync does, while promote and demote
// take the group first. Both are strings, so the compiler does not notice a swap.
Task GameBackend::AddGroupUsersAsync(std::string userId, std::string groupId, Text result) {
    co_await MemberStep(groupId, "add", userId);
    if (result) {
        result(userId);
    }
}

Task GameBackend::KickGroupUsersAsync(std::string userId, std::string groupId, Text result) {
    co_await MemberStep(groupId, "kick", userId);
    if (result) {
        result(userId);
    }
}

// Only BackendFailure is turned into `onFailure`; other exceptions go on to the awaiting caller.
// `onSuccess` runs after the try block, so its own failures are not taken for a failed leave.
Task GameBackend::LeaveGroup(std::string groupId, Text onSuccess, Failed onFailure) {
    try {
        nlohmann::json left;
        co_await Ask(RequireClient(), "POST", fmt::format("/v1/group/{}/leave", Segment(groupId)),
                     nullptr, left);
    } catch (const BackendFailure& failure) {
        if (onFailure) {
            onFailure(failure.error);
        }
        co_return;
    }
    if (onSuccess) {
        onSuccess(groupId);
    }
}

// Promote and demote differ only in `step`, which serves both as the last part of the path and as
// the verb of the log line.
Task GameBackend::RankStep(std::string groupId, std::string step, std::string userId,
                           std::function<void()> onSuccess, Failed onError) {
    try {
        co_await MemberStep(groupId, step, userId);
    } catch (const BackendFailure& failure) {
        Log::Error("Failed to {} user: {}", step, failure.error.message);
        if (onError) {
            onError(failure.error);
        }
        co_return;
    }
    if (onSuccess) {
        onSuccess();
    }
}

// Not a coroutine itself: it moves its arguments into RankStep and returns that Task. RankStep
// takes them by value, so they last through the wait.
Task GameBackend::PromoteGroupUsersAsync(std::string groupId, std::string userId,
                                         std::function<void()> onSuccess, Failed onError) {
    return RankStep(std::move(groupId), "promote", std::move(userId), std::move(onSuccess),
                    std::move(onError));
}

Task GameBackend::DemoteGroupUsersAsync(std::string groupId, std::string userId,
                                        std::function<void()> onSuccess, Failed onError) {
    return RankStep(std::move(groupId), "demote", std::move(userId), std::move(onSuccess),
                    std::move(onError));
}

// Needs an open socket. The joined channel is kept in clanChannel, where BackendSendMessage finds
// the id to send to, so a join must come before the first message.
Task GameBackend::JoinClanChatAsync(std::string groupId, Reply result) {
    nlohmann::json channel;
    co_await Ask(RequireSocket(), "channel_join",
                 {{"target", groupId},
                  {"type", kGroupChannelType},
                  {"persistence", true},
                  {"hidden", false}},
                 channel);
    clanChannel = channel;
    if (result) {
        result(channel);
    }
}

Task GameBackend::LeaveChatAsync(nlohmann::json channel, Reply result) {
    nlohmann::json left;
    co_await Ask(RequireSocket(), "channel_leave", {{"channel_id", TextOf(channel, "id")}}, left);
    if (result) {
        result(clanChannel);
    }
}

// Reads the history over HTTP, so it works without an open socket. The given id is placed in the
// path as the channel's id, and one page of at most kHistoryLimit messages is asked for.
Task GameBackend::ListChannelMessages(std::string groupId, Reply result) {
    nlohmann::json messages;
    co_await Ask(
        RequireClient(), "GET",
        fmt::format("/v1/channel/{}?{}", Segment(groupId),
                    Query({{"limit", std::to_string(kHistoryLimit)}, {"forward", "false"}})),
        nullptr, messages);
    if (result) {
        result(messages);
    }
}

// The message goes to the channel kept in clanChannel by the last join; `groupId` appears only in
// the debug log and does not choose the receiver.
Task GameBackend::BackendSendMessage(std::string groupId, std::string text, Reply result) {
    if (isDebug) {
        Log::Info("{} send Message {}", groupId, text);
    }
    nlohmann::json acknowledgement;
    co_await Ask(RequireSocket(), "channel_message_send",
                 {{"channel_id", TextOf(clanChannel, "id")}, {"content", text}}, acknowledgement);
    if (result) {
        result(acknowledgement);
    }
}

// Unlike sending, this uses the channel id that the caller passes and does not read clanChannel.
Task GameBackend::RemoveChatMessageAsync(std::string channelId, std::string messageId,
                                         Reply result) {
    nlohmann::json acknowledgement;
    co_await Ask(RequireSocket(), "channel_message_remove",
                 {{"channel_id", channelId}, {"message_id", messageId}}, acknowledgement);
    if (result) {
        result(acknowledgement);
    }
}

}  // namespace zidu
