/*
 * Turns clan operations into typed backend requests and writes the answer or the error into the
 * caller's outcome. Requests pass through one awaiting step, which picks the socket or the HTTP
 * client by the request's type; list answers take a further step that lifts the rows out. Clan
 * names get the game's prefix before they are sent, and lose it again in created, found and the
 * player's own clans. Creating a clan takes two calls, the second one for its metadata.
 */
#include "backend/clans/backend_clans.h"

#include <nlohmann/json.hpp>

namespace zidu {
namespace {

// The fixed sizes of the lists that the clan pages show.
constexpr int kFoundClans = 10;

// Fills any of the four member requests, which share the same two fields. The server takes a list
// of users, and here it always holds exactly one.
template <class Step>
Step StepOn(std::string clanId, std::string userId) {
    Step step;
    step.groupId = std::move(clanId);
    step.userIds = {std::move(userId)};
    return step;
}

}  // namespace

template <api::Declaration Request>
Task BackendClans::Asked(Request request, BackendOutcome<typename Request::Answer>& result) {
    // Decided at compile time from the request's type, so each request is compiled with one
    // transport only.
    if constexpr (api::SocketCall<Request>) {
        // A missing or closed socket becomes an error in `result` rather than an exception, so
        // callers have one place to look.
        if (!backend_.socket || !backend_.socket->IsOpen()) {
            result.error = BackendError{"The backend's socket is not open"};
            co_return;
        }
        // `request` is captured by reference; it is this coroutine's own parameter and so lives
        // until the answer has arrived.
        co_await Awaited([&](auto done) { backend_.socket->Ask(request, std::move(done)); },
                         result);
    } else {
        if (!backend_.client) {
            result.error = BackendError{"The backend's client is not made yet"};
            co_return;
        }
        co_await Awaited([&](auto done) { backend_.client->Ask(request, std::move(done)); },
                         result);
    }
}

// `rows` is a pointer to the member of the answer that holds the list, for example
// &api::Groups::groups. That lets one method serve answers whose lists have different names.
template <api::Declaration Request, class Row>
Task BackendClans::AskedList(Request request, std::vector<Row> Request::Answer::*rows,
                             BackendOutcome<std::vector<Row>>& result) {
    BackendOutcome<typename Request::Answer> listed;
    co_await Asked(std::move(request), listed);
    // Error and rows are both handed over without a test, so a caller must look at the error
    // before it trusts an empty list.
    result.error = std::move(listed.error);
    result.value = std::move(listed.value.*rows);
}

api::Group BackendClans::Unprefixed(api::Group group) {
    group.name = backend_.UnprefixGameId(group.name);
    return group;
}

// Checks the texts, creates the group, then stores the metadata through a server function. Each
// step runs only if the one before it succeeded.
Task BackendClans::Create(NewClan clan, BackendOutcome<api::Group>& result) {
    const std::string name = backend_.PrefixGameId(clan.name);
    try {
        // The name is checked with its prefix, in the form in which it is sent, so the prefix
        // counts towards whatever the check demands of a name.
        api::RequireClanTexts(name, clan.description);
    } catch (const api::Refusal& refusal) {
        // A refused text is reported like a backend error, with the refusal's code, and no request
        // is sent.
        result.error = BackendError{refusal.what(), 0, static_cast<int>(refusal.code)};
        co_return;
    }
    co_await Asked(api::CreateGroup{.name = name,
                                    .description = std::move(clan.description),
                                    .avatarUrl = std::move(clan.badge),
                                    .langTag = std::move(clan.province),
                                    .open = clan.open,
                                    .maxCount = api::kMaxClanMembers},
                   result);
    // Without a created group there is no id for the metadata call.
    if (!result) {
        co_return;
    }
    result.value = Unprefixed(std::move(result.value));
    try {
        nlohmann::json reply;
        co_await backend_.CallRPC("update_group_metadata",
                                  {{"group_id", result.value.id}, {"metadata", clan.metadata}},
                                  reply);
        // Set only after the server took the metadata. If that call fails, `result` carries the
        // error together with the group already created, whose id stays readable.
        result.value.metadata = std::move(clan.metadata);
    } catch (const BackendFailure& failure) {
        result.error = failure.error;
    }
}

// Asks for the groups of the signed-in user; the names are unprefixed in place, and the other
// fields of each entry stay as they came.
Task BackendClans::PlayersClans(BackendOutcome<std::vector<api::UserGroup>>& result) {
    co_await AskedList(api::ListUserGroups{.userId = backend_.UserId()},
                       &api::UserGroups::userGroups, result);
    for (api::UserGroup& entry : result.value) {
        entry.group = Unprefixed(std::move(entry.group));
    }
}

Task BackendClans::Members(std::string clanId,
                           BackendOutcome<std::vector<api::GroupUser>>& result) {
    return AskedList(api::ListGroupUsers{.groupId = std::move(clanId)},
                     &api::GroupUsers::groupUsers, result);
}

// Finds clans whose names begin with `name`. With a game id of "mygame", "red" is sent as
// "mygame_red%", and a found "mygame_redfox" is given back as "redfox".
Task BackendClans::Find(std::string name, BackendOutcome<std::vector<api::Group>>& result) {
    // Only the final "%" is a wildcard: the name's own signs are matched as they stand.
    co_await AskedList(
        api::ListGroups{.name = backend_.PrefixGameId(name) + "%", .limit = kFoundClans},
        &api::Groups::groups, result);
    for (api::Group& group : result.value) {
        group = Unprefixed(std::move(group));
    }
}

Task BackendClans::Join(std::string clanId, BackendOutcome<api::Nothing>& result) {
    return Asked(api::JoinGroup{.groupId = std::move(clanId)}, result);
}

Task BackendClans::Leave(std::string clanId, BackendOutcome<api::Nothing>& result) {
    return Asked(api::LeaveGroup{.groupId = std::move(clanId)}, result);
}

Task BackendClans::Step(std::string clanId, MemberStep step, std::string userId,
                        BackendOutcome<api::Nothing>& result) {
    switch (step) {
        case MemberStep::kAccept:
            return Asked(StepOn<api::AddGroupUser>(std::move(clanId), std::move(userId)), result);
        case MemberStep::kRemove:
            return Asked(StepOn<api::KickGroupUser>(std::move(clanId), std::move(userId)), result);
        case MemberStep::kPromote:
            return Asked(StepOn<api::PromoteGroupUser>(std::move(clanId), std::move(userId)),
                         result);
        case MemberStep::kDemote:
            return Asked(StepOn<api::DemoteGroupUser>(std::move(clanId), std::move(userId)),
                         result);
    }
    // Reached only by a value outside the enumerators. Since this method is not a coroutine, the
    // exception leaves the call itself and not the awaited Task.
    throw std::logic_error("an unknown member step");
}

Task BackendClans::JoinChat(std::string clanId, BackendOutcome<api::Channel>& result) {
    return Asked(api::JoinChannel{.target = std::move(clanId)}, result);
}

Task BackendClans::LeaveChat(std::string channelId, BackendOutcome<api::Nothing>& result) {
    return Asked(api::LeaveChannel{.channelId = std::move(channelId)}, result);
}

Task BackendClans::History(std::string channelId,
                           BackendOutcome<std::vector<api::ChannelMessage>>& result) {
    return AskedList(api::ListChannelMessages{.channelId = std::move(channelId)},
                     &api::ChannelMessages::messages, result);
}

Task BackendClans::Say(std::string channelId, std::string content,
                       BackendOutcome<api::SentMessage>& result) {
    // Logged before the return statement, which moves both strings away.
    if (backend_.isDebug) {
        Log::Info("{} send Message {}", channelId, content);
    }
    return Asked(
        api::SendChannelMessage{.channelId = std::move(channelId), .content = std::move(content)},
        result);
}

Task BackendClans::Unsay(std::string channelId, std::string messageId,
                         BackendOutcome<api::Nothing>& result) {
    // The server's answer has a type of its own, while the interface promises api::Nothing. It is
    // received in a local outcome, and only the error is passed on.
    BackendOutcome<api::RemovedMessage> removed;
    co_await Asked(api::RemoveChannelMessage{.channelId = std::move(channelId),
                                             .messageId = std::move(messageId)},
                   removed);
    result.error = removed.error;
}

}  // namespace zidu
