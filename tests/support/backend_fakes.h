#pragma once

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <ranges>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "protocol/backend/json.h"
#include "shell/components/clans.h"
#include "shell/services/accounts.h"
#include "shell/services/analytics_backend.h"
#include "shell/services/boards.h"
#include "shell/services/clans.h"
#include "shell/services/store_backend.h"

// In-process stand-ins for the backend's subjects, which answer at once; the boards answer a frame
// later, as the game's calls do.
namespace zidu {

// The boards as the server keeps them, in memory. Each listing is whatever a test puts in
// `listings`, by board and period end (0: the current period), and the records of a current one
// are ranked as the server ranks them: the higher score first, and among equal scores the lower
// owner id. A write lands there, as on a board whose operator sets, and the player's own record
// is read from there, so the listing and the own record agree as the server's do. Every call
// ends at the start of a later frame, as the game's calls to the server do, never inside the
// frame that made it. A failure that a test sets answers every read until it is cleared, and
// writes still land, so that a write that follows a failed read shows.
class FakeBoards final : public IBoards {
public:
    Task List(std::string board, std::int64_t expiry, std::vector<std::string> ownerIds, int limit,
              BackendOutcome<BoardRecordList>& result) override {
        co_await NextFrame();
        asked.push_back({board, expiry});
        if (!(result.error = failure)) {
            result.value = listings[{board, expiry}];
            for (auto* records : {&result.value.records, &result.value.ownerRecords}) {
                std::ranges::transform(*records, records->begin(), Read);
            }
        }
    }

    // The player's own record alone, whatever the limit, or none.
    Task ListAroundPlayer(std::string board, int limit,
                          BackendOutcome<BoardRecordList>& result) override {
        co_await NextFrame();
        if ((result.error = failure)) {
            co_return;
        }
        for (const BoardRecordRef& record : listings[{board, 0}].records) {
            if (record->ownerId == kPlayerId) {
                result.value.records = {Read(record)};
            }
        }
    }

    Task Write(std::string board, int score, BackendOutcome<int>& result) override {
        co_await NextFrame();
        written.emplace_back(board, score);
        Put(board, kPlayerId, score);
        result.value = score;
    }

    // Sets the owner's record in the board's current period, and ranks the period anew.
    void Put(const std::string& board, const std::string& ownerId, int score) {
        BoardRecordList& listing = listings[{board, 0}];
        std::vector<BoardRecord> records;
        for (const BoardRecordRef& record : listing.records) {
            if (record->ownerId != ownerId) {
                records.push_back(*record);
            }
        }
        records.push_back({.leaderboardId = board,
                           .ownerId = ownerId,
                           .score = std::to_string(score),
                           .expiryTime = listing.expiryTime});
        std::ranges::sort(records, [](const BoardRecord& a, const BoardRecord& b) {
            const long long first = std::stoll(a.score);
            const long long second = std::stoll(b.score);
            return first != second ? first > second : a.ownerId < b.ownerId;
        });
        listing.records.clear();
        for (BoardRecord& record : records) {
            record.rank = std::to_string(listing.records.size() + 1);
            listing.records.push_back(std::make_shared<const BoardRecord>(std::move(record)));
        }
    }

    // Two reads of one record are two, as the game's records of two answers are.
    static BoardRecordRef Read(const BoardRecordRef& record) {
        return std::make_shared<const BoardRecord>(*record);
    }

    static constexpr const char* kPlayerId = "player";
    std::optional<BackendError> failure;
    std::map<std::pair<std::string, std::int64_t>, BoardRecordList> listings;
    std::vector<std::pair<std::string, std::int64_t>> asked;  // board and period of each listing
    std::vector<std::pair<std::string, int>> written;
};

// The player is signed in as FakeBoards::kPlayerId. A profile read is what `profiles` holds of
// the user, "" when nothing; each one saved is kept in `saved`, and as the player's profile.
class FakeAccounts final : public IAccounts {
public:
    std::string PlayerId() const override { return FakeBoards::kPlayerId; }
    Task AvatarUrl(std::string userId,
                   BackendOutcome<std::optional<std::string>>& result) override {
        result.value = profiles[userId];
        co_return;
    }
    Task AvatarUrls(
        std::vector<std::string> userIds,
        BackendOutcome<std::map<std::string, std::optional<std::string>>>& result) override {
        for (const std::string& id : userIds) {
            result.value[id] = profiles[id];
        }
        co_return;
    }
    Task SaveProfile(ZiduProfileData profile, BackendOutcome<Done>&) override {
        profiles[PlayerId()] = profile.ToString();
        saved.push_back(std::move(profile));
        co_return;
    }

    std::map<std::string, std::string> profiles;  // by user id, as the avatar URL holds them
    std::vector<ZiduProfileData> saved;
};

// Records what the store's purchases ask of the backend, by name ("owned", "buy coin1 a",
// "consume token...", "look up order..."); the test answers each call by its name, whenever it
// likes. The player signs in when the test calls `signIn`.
class FakeStoreBackend final : public IStoreBackend {
public:
    void WhenSignedIn(std::function<void()> then) override { signIn = std::move(then); }
    void Owned(Then then) override { Ask("owned", std::move(then)); }
    void Buy(const std::string& productId, const std::string& payload, ThenBought then) override {
        // Answered as the others are; of the purchases given, the first is the one sold.
        Ask("buy " + productId + " " + payload, [then = std::move(then)](const Purchases& answer) {
            then({.value = answer.value.empty() ? StorePurchase{} : answer.value.front(),
                  .error = answer.error});
        });
    }
    void Consume(const std::vector<std::string>& tokens, Then then) override {
        Ask(fmt::format("consume {}", fmt::join(tokens, " ")), std::move(then));
    }
    void LookUp(const std::vector<std::string>& orderIds, Then then) override {
        Ask(fmt::format("look up {}", fmt::join(orderIds, " ")), std::move(then));
    }

    // Answers the oldest call unanswered whose name begins with `call`.
    void Answer(std::string_view call, const Purchases& answer) {
        const auto asked = std::ranges::find_if(
            unanswered, [&](const auto& entry) { return entry.first.starts_with(call); });
        if (asked == unanswered.end()) {
            ADD_FAILURE() << "nothing asked of " << call;
            return;
        }
        const Then then = std::move(asked->second);
        unanswered.erase(asked);
        then(answer);
    }
    void Answer(std::string_view call, std::vector<StorePurchase> purchases) {
        Answer(call, Purchases{.value = std::move(purchases)});
    }
    // Ends the call as the store's refusal with this message.
    void Refuse(std::string_view call, std::string message) {
        Answer(call, Purchases{.error = BackendError{std::move(message), 400, 3}});
    }

    std::function<void()> signIn;
    std::vector<std::string> calls;
    std::deque<std::pair<std::string, Then>> unanswered;

private:
    void Ask(std::string call, Then then) {
        calls.push_back(call);
        unanswered.emplace_back(std::move(call), std::move(then));
    }
};

// Keeps every batch of analytics recorded, and answers each at once: with `failure` while a test
// sets it. Signed in from the start unless a test says otherwise; `SignIn` then calls those that
// waited.
class FakeAnalyticsBackend final : public IAnalyticsBackend {
public:
    bool SignedIn() const override { return signedIn; }
    void WhenSignedIn(std::function<void()> then) override {
        if (signedIn) {
            then();
        } else {
            waiting.push_back(std::move(then));
        }
    }
    void Record(std::vector<api::AnalyticsEvent> events, Then then) override {
        if (!failure) {
            batches.push_back(std::move(events));
        }
        then({.error = failure});
    }

    void SignIn() {
        signedIn = true;
        for (const auto& then : std::exchange(waiting, {})) {
            then();
        }
    }

    bool signedIn = true;
    std::optional<BackendError> failure;
    std::vector<std::vector<api::AnalyticsEvent>> batches;
    std::vector<std::function<void()>> waiting;
};

// Clans as the server keeps them, in memory, for the player FakeBoards::kPlayerId: each clan's
// members by state, the player's one membership, and what each channel was told. Rights are not
// checked, the server's to check, but the rules that the game meets as refusals hold: a name is
// taken once, a player is in one clan, a full clan takes no one, only a request is accepted, a
// leader is not removed, a clan keeps a superadmin, and its last member takes it along. Each
// change of members is told to the clan's channel as the server tells it, with the code of the
// change or, for a request, the notice's type; a joined chat hears what its channel is told
// through `push`, which a test may wire to the game's socket. Metadata longer than the server
// keeps leaves the clan made, with "{}", beside the error. A failure that a test sets answers
// every call until it is cleared. Every call is written down, with its clan or channel, in
// `asked`.
class FakeClans final : public IClans {
public:
    struct Kept {
        api::Group group;
        std::map<std::string, api::GroupState> members;  // by user id
        std::vector<api::ChannelMessage> history;        // the newest first
    };

    Task Create(NewClan clan, BackendOutcome<api::Group>& result) override {
        if (Answer("Create " + clan.name, result) &&
            Refuse(
                std::ranges::any_of(
                    clans, [&](const auto& kept) { return kept.second.group.name == clan.name; }),
                {"The clan's name is taken", 409, 6}, result) &&
            Refuse(InAClan(FakeBoards::kPlayerId), kInAClan, result)) {
            const std::string id = fmt::format("clan-{}", clans.size() + 1);
            clans[id] = {.group = {.id = id,
                                   .name = clan.name,
                                   .description = clan.description,
                                   .avatarUrl = clan.badge,
                                   .langTag = clan.province,
                                   .metadata = clan.metadata,
                                   .open = clan.open,
                                   .maxCount = api::kMaxClanMembers},
                         .members = {{FakeBoards::kPlayerId, api::GroupState::kSuperadmin}}};
            if (clan.metadata.size() > api::kMaxPayloadBytes) {
                clans[id].group.metadata = "{}";
                result.error = BackendError{"The clan's details are too long", 400, 3};
            }
            result.value = Listed(id);
        }
        co_return;
    }
    Task PlayersClans(BackendOutcome<std::vector<api::UserGroup>>& result) override {
        if (Answer("PlayersClans", result)) {
            for (const auto& [id, clan] : clans) {
                if (const auto in = clan.members.find(FakeBoards::kPlayerId);
                    in != clan.members.end()) {
                    result.value.push_back({Listed(id), static_cast<std::int64_t>(in->second)});
                }
            }
        }
        co_return;
    }
    Task Members(std::string clanId, BackendOutcome<std::vector<api::GroupUser>>& result) override {
        for (int frame = 0; frame < lateMembers; ++frame) {
            co_await NextFrame();
        }
        if (Answer("Members " + clanId, result) && Known(clanId, result)) {
            for (const auto& [id, state] : clans[clanId].members) {
                result.value.push_back({{.id = id,
                                         .username = id,
                                         .avatarUrl = accounts ? accounts->profiles[id] : ""},
                                        static_cast<std::int64_t>(state)});
            }
        }
        co_return;
    }
    Task Find(std::string name, BackendOutcome<std::vector<api::Group>>& result) override {
        if (Answer("Find " + name, result)) {
            for (const auto& [id, clan] : clans) {
                if (clan.group.name.starts_with(name)) {
                    result.value.push_back(Listed(id));
                }
            }
        }
        co_return;
    }
    Task Join(std::string clanId, BackendOutcome<api::Nothing>& result) override {
        if (Answer("Join " + clanId, result) && Known(clanId, result) &&
            Refuse(InAClan(FakeBoards::kPlayerId, clanId), kInAClan, result) &&
            Refuse(Full(clanId), kFull, result)) {
            Kept& clan = clans[clanId];
            if (clan.group.open) {
                clan.members[FakeBoards::kPlayerId] = api::GroupState::kMember;
                Tell(clanId, Notice(ClanMessageType::JoinedGroup, FakeBoards::kPlayerId));
            } else {
                FileRequest(clanId, FakeBoards::kPlayerId);
            }
        }
        co_return;
    }
    Task Leave(std::string clanId, BackendOutcome<api::Nothing>& result) override {
        if (Answer("Leave " + clanId, result) && Known(clanId, result) &&
            Refuse(
                clans[clanId].members.size() > 1 && LastSuperadmin(clanId, FakeBoards::kPlayerId),
                kKeepsASuperadmin, result)) {
            const bool member =
                clans[clanId].members[FakeBoards::kPlayerId] != api::GroupState::kJoinRequest;
            clans[clanId].members.erase(FakeBoards::kPlayerId);
            heard_.erase("3." + clanId);
            if (clans[clanId].members.empty()) {
                clans.erase(clanId);
            } else if (member) {
                Tell(clanId, Notice(ClanMessageType::LeftGroup, FakeBoards::kPlayerId));
            }
        }
        co_return;
    }
    // One rank a step, as the server moves it.
    Task Step(std::string clanId, MemberStep step, std::string userId,
              BackendOutcome<api::Nothing>& result) override {
        static constexpr const char* kNames[] = {"accept", "remove", "promote", "demote"};
        if (!Answer(fmt::format("Step {} {} {}", clanId, kNames[static_cast<int>(step)], userId),
                    result) ||
            !Known(clanId, result)) {
            co_return;
        }
        auto& members = clans[clanId].members;
        using enum api::GroupState;
        const auto found = members.find(userId);
        const std::optional<api::GroupState> state =
            found == members.end() ? std::nullopt : std::optional(found->second);
        const BackendError notYours{"This change of role is not yours to make", 403, 7};
        switch (step) {
            case MemberStep::kAccept:
                if (Refuse(state != kJoinRequest, {"The player has not asked to join", 412, 9},
                           result) &&
                    Refuse(InAClan(userId, clanId), kInAClan, result) &&
                    Refuse(Full(clanId), kFull, result)) {
                    members[userId] = kMember;
                    Tell(clanId, Notice(ClanMessageType::AddedToGroup, userId));
                }
                break;
            case MemberStep::kRemove:
                if (Refuse(state != kMember && state != kJoinRequest,
                           {"Only members and requests can be removed", 403, 7}, result)) {
                    members.erase(userId);
                    if (state == kMember) {
                        Tell(clanId, Notice(ClanMessageType::KickedFromGroup, userId));
                    }
                }
                break;
            case MemberStep::kPromote:
                if (Refuse(state != kMember && state != kAdmin, notYours, result)) {
                    members[userId] = state == kMember ? kAdmin : kSuperadmin;
                    Tell(clanId, Notice(ClanMessageType::PromotedInGroup, userId));
                }
                break;
            case MemberStep::kDemote:
                if (Refuse(state != kSuperadmin && state != kAdmin, notYours, result) &&
                    Refuse(LastSuperadmin(clanId, userId), kKeepsASuperadmin, result)) {
                    members[userId] = state == kSuperadmin ? kAdmin : kMember;
                    Tell(clanId, Notice(ClanMessageType::DemotedInGroup, userId));
                }
                break;
        }
    }
    Task JoinChat(std::string clanId, BackendOutcome<api::Channel>& result) override {
        if (Answer("JoinChat " + clanId, result) && Known(clanId, result)) {
            result.value = {.id = "3." + clanId, .groupId = clanId};
            heard_.insert(result.value.id);
        }
        co_return;
    }
    Task LeaveChat(std::string channelId, BackendOutcome<api::Nothing>& result) override {
        if (Answer("LeaveChat " + channelId, result)) {
            heard_.erase(channelId);
        }
        co_return;
    }
    Task History(std::string channelId,
                 BackendOutcome<std::vector<api::ChannelMessage>>& result) override {
        const std::string clanId = channelId.substr(std::min<size_t>(2, channelId.size()));
        if (Answer("History " + channelId, result) && Known(clanId, result)) {
            result.value = clans[clanId].history;
        }
        co_return;
    }
    Task Say(std::string channelId, std::string content,
             BackendOutcome<api::SentMessage>& result) override {
        if (Answer("Say " + channelId + " " + content, result)) {
            const api::ChannelMessage said =
                Tell(channelId.substr(std::min<size_t>(2, channelId.size())),
                     {.content = content, .senderId = FakeBoards::kPlayerId});
            result.value = {
                .channelId = channelId, .messageId = said.messageId, .createTime = said.createTime};
        }
        co_return;
    }
    Task Unsay(std::string channelId, std::string messageId,
               BackendOutcome<api::Nothing>& result) override {
        const std::string clanId = channelId.substr(std::min<size_t>(2, channelId.size()));
        if (Answer("Unsay " + channelId + " " + messageId, result) && clans.contains(clanId)) {
            std::erase_if(clans[clanId].history, [&](const api::ChannelMessage& message) {
                return message.messageId == messageId;
            });
        }
        co_return;
    }

    // Another player asks to join a closed clan, as the server files it.
    void FileRequest(const std::string& clanId, const std::string& userId) {
        if (clans[clanId].members.emplace(userId, api::GroupState::kJoinRequest).second) {
            Tell(clanId, {.content = api::Encode(api::NoticeContent{
                              static_cast<int>(ClanMessageType::RequestJoinClan)}),
                          .senderId = userId});
        }
    }
    // Another member's change, as a leader or the member makes it elsewhere.
    void TellChange(const std::string& clanId, clan::ClanMessageType change,
                    const std::string& userId) {
        Tell(clanId, Notice(change, userId));
    }
    // Keeps a message in the clan's history, with its channel, an id and `stamp`, unless it has
    // its own; pushes it to a chat that has joined. Gives it as kept.
    api::ChannelMessage Tell(const std::string& clanId, api::ChannelMessage message) {
        message.channelId = "3." + clanId;
        message.groupId = clanId;
        if (message.messageId.empty()) {
            message.messageId = fmt::format("told-{}", ++told_);
        }
        if (message.createTime.empty()) {
            message.createTime = stamp;
        }
        clans[clanId].history.insert(clans[clanId].history.begin(), message);
        if (push && heard_.contains(message.channelId)) {
            push(message);
        }
        return message;
    }

    std::function<void(const api::ChannelMessage&)> push;
    std::shared_ptr<FakeAccounts> accounts;  // whose profiles the members' listing carries
    std::string stamp;                       // the server's time, as a message's createTime
    std::optional<BackendError> failure;
    int lateMembers = 0;  // frames that a listing of members takes, for a test to ask again
    std::map<std::string, Kept> clans;
    std::vector<std::string> asked;

private:
    using ClanMessageType = clan::ClanMessageType;

    static api::ChannelMessage Notice(ClanMessageType change, const std::string& userId) {
        return {.code = static_cast<int>(change), .content = "{}", .senderId = userId};
    }

    std::set<std::string> heard_;  // the channels of the chats joined
    int told_ = 0;
    inline static const BackendError kInAClan{"The player is in a clan already", 412, 9};
    inline static const BackendError kFull{"The clan is full", 412, 9};
    inline static const BackendError kKeepsASuperadmin{
        "Make another member a superadmin before you step down", 412, 9};

    // Whether the user is a member of a clan other than `except`.
    bool InAClan(const std::string& userId, const std::string& except = "") {
        return std::ranges::any_of(clans, [&](const auto& kept) {
            const auto in = kept.second.members.find(userId);
            return kept.first != except && in != kept.second.members.end() &&
                   in->second != api::GroupState::kJoinRequest;
        });
    }
    bool Full(const std::string& clanId) {
        return Listed(clanId).edgeCount >= clans[clanId].group.maxCount;
    }
    bool LastSuperadmin(const std::string& clanId, const std::string& userId) {
        const auto& members = clans[clanId].members;
        const auto found = members.find(userId);
        return found != members.end() && found->second == api::GroupState::kSuperadmin &&
               std::ranges::count(members | std::views::values, api::GroupState::kSuperadmin) == 1;
    }
    // Answers with `refusal` when `refused`; whether the call goes on.
    template <class Value>
    static bool Refuse(bool refused, const BackendError& refusal, BackendOutcome<Value>& result) {
        if (refused) {
            result.error = refusal;
        }
        return !refused;
    }
    // The group as a listing gives it, its members counted.
    api::Group Listed(const std::string& id) {
        api::Group group = clans[id].group;
        group.edgeCount = std::ranges::count_if(clans[id].members, [](const auto& member) {
            return member.second != api::GroupState::kJoinRequest;
        });
        return group;
    }
    template <class Value>
    bool Answer(std::string call, BackendOutcome<Value>& result) {
        asked.push_back(std::move(call));
        result.error = failure;
        return !failure;
    }
    template <class Value>
    bool Known(const std::string& clanId, BackendOutcome<Value>& result) {
        if (!clans.contains(clanId)) {
            result.error = BackendError{"No such clan", 404, 5};
        }
        return !result.error;
    }
};

}  // namespace zidu
