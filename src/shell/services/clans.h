#pragma once

#include <string>
#include <vector>

#include "platform/engine/task.h"
#include "protocol/backend/clans.h"
#include "shell/services/backend_outcome.h"

namespace zidu {

// A clan as the creation form founds it.
struct NewClan {
    std::string name;  // as players see it
    std::string description;
    bool open = true;
    std::string badge;     // an index into the badge pictures, as decimal text
    std::string province;  // "00" to "30", or ""
    std::string metadata;  // JSON text, {"requiredLevel": ...}
};

// A leader's step on one player of the clan: accept or deny a request, remove a member, one rank
// up or down.
enum class MemberStep { kAccept, kRemove, kPromote, kDemote };

// The clans on the backend, the player's own among them, and its chat. Names go and come without
// the game's prefix; the server checks every right again. Await each call at once: `result` is
// written when it ends, and nothing is thrown across. Nothing is retried.
class IClans {
public:
    virtual ~IClans() = default;

    // Founds a clan with the player its superadmin, then writes its metadata. When that write
    // fails after the clan was made, `result` holds the clan beside the error.
    virtual Task Create(NewClan clan, BackendOutcome<api::Group>& result) = 0;
    // The player's clans with the player's state in each, the closest state first.
    virtual Task PlayersClans(BackendOutcome<std::vector<api::UserGroup>>& result) = 0;
    // A clan's members and requests, for anyone.
    virtual Task Members(std::string clanId,
                         BackendOutcome<std::vector<api::GroupUser>>& result) = 0;
    // The clans whose names start with `name`, which is matched as it stands; "" suggests some.
    virtual Task Find(std::string name, BackendOutcome<std::vector<api::Group>>& result) = 0;
    // An open clan takes the player in, a closed one files a request.
    virtual Task Join(std::string clanId, BackendOutcome<api::Nothing>& result) = 0;
    virtual Task Leave(std::string clanId, BackendOutcome<api::Nothing>& result) = 0;
    virtual Task Step(std::string clanId, MemberStep step, std::string userId,
                      BackendOutcome<api::Nothing>& result) = 0;

    // The chat, over the player's socket: from the join on, its messages arrive as pushes.
    virtual Task JoinChat(std::string clanId, BackendOutcome<api::Channel>& result) = 0;
    virtual Task LeaveChat(std::string channelId, BackendOutcome<api::Nothing>& result) = 0;
    // The newest messages first.
    virtual Task History(std::string channelId,
                         BackendOutcome<std::vector<api::ChannelMessage>>& result) = 0;
    // `content` is a JSON object without "type".
    virtual Task Say(std::string channelId, std::string content,
                     BackendOutcome<api::SentMessage>& result) = 0;
    // The player's own message, or a join request's for a leader.
    virtual Task Unsay(std::string channelId, std::string messageId,
                       BackendOutcome<api::Nothing>& result) = 0;
};

}  // namespace zidu
