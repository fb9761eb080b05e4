#pragma once

#include "backend/game_backend.h"
#include "shell/services/clans.h"
#include "shell/zidu_app.h"

namespace zidu {

// The clans on the game's backend, asked with the backend's typed calls: groups over HTTP, their
// chat over the socket. Names are stored with the game's prefix.
class BackendClans final : public Registered<IClans> {
public:
    explicit BackendClans(GameBackend& backend) : backend_(backend) {}

    Task Create(NewClan clan, BackendOutcome<api::Group>& result) override;
    Task PlayersClans(BackendOutcome<std::vector<api::UserGroup>>& result) override;
    Task Members(std::string clanId, BackendOutcome<std::vector<api::GroupUser>>& result) override;
    Task Find(std::string name, BackendOutcome<std::vector<api::Group>>& result) override;
    Task Join(std::string clanId, BackendOutcome<api::Nothing>& result) override;
    Task Leave(std::string clanId, BackendOutcome<api::Nothing>& result) override;
    Task Step(std::string clanId, MemberStep step, std::string userId,
              BackendOutcome<api::Nothing>& result) override;
    Task JoinChat(std::string clanId, BackendOutcome<api::Channel>& result) override;
    Task LeaveChat(std::string channelId, BackendOutcome<api::Nothing>& result) override;
    Task History(std::string channelId,
                 BackendOutcome<std::vector<api::ChannelMessage>>& result) override;
    Task Say(std::string channelId, std::string content,
             BackendOutcome<api::SentMessage>& result) override;
    Task Unsay(std::string channelId, std::string messageId,
               BackendOutcome<api::Nothing>& result) override;

private:
    // The call over HTTP, or over the socket, awaited.
    template <api::Declaration Request>
    Task Asked(Request request, BackendOutcome<typename Request::Answer>& result);
    // The call's answer is a list, given as `rows`.
    template <api::Declaration Request, class Row>
    Task AskedList(Request request, std::vector<Row> Request::Answer::*rows,
                   BackendOutcome<std::vector<Row>>& result);
    // The group as the game names it.
    api::Group Unprefixed(api::Group group);

    GameBackend& backend_;
};

}  // namespace zidu
