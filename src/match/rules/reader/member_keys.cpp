/*
 * Turns the room's texts about who is in the match into components on the game and core contexts.
 * ApplyMemberKey hands kRules to ApplyByRule, and each rule there ties a key to the method that
 * reads `value`. A method returns false only for a text it cannot use; one that has no bearing now
 * still counts as applied.
 */
#include "match/rules/reader/key_rules.h"
#include "shell/components/match.h"
#include "shell/components/players.h"
#include "shell/components/timers.h"

namespace zidu {
namespace {

struct MemberReader : KeyReader {
    bool ReadStart() {
        // Once Start exists, a repeated "true" does nothing, so the timer is not set back to zero.
        if (value == "true" && !IsMatchOnHold() && !game.Has<Start>()) {
            game.Raise<CreateStart>().Replace<Timer>(0.0);
        }
        return true;
    }

    template <int team, class TeamFlag>
    bool ReadTeam() {
        const auto userIds = ParseTeam(value);
        if (!userIds) {
            return false;
        }
        GameContext::Group members;
        // Both ids are checked before either player changes: with "a*b" and no player b, a keeps
        // the old team.
        for (const std::string_view userId : *userIds) {
            const GameEntity player = game.EntityWith<&Player::userId>(userId);
            if (!player || TeamOf(SeatOf(player)) != team) {
                return false;
            }
            members.push_back(player);
        }
        for (const GameEntity player : members) {
            player.Raise<TeamFlag>();
            player.Replace<Team>(team);
        }
        return true;
    }

    bool ReadQuitter() {
        core.Replace<PlayerLeaveTheGame>(std::string(value));
        return true;
    }

    bool ReadFirstMaster() {
        if (core.Has<OnlineGame>()) {
            game.Replace<LastMasterClientUserId>(std::string(value));
        }
        return true;
    }

    bool ReadBotSeats() {
        const auto marks = ParseBotSeats(value);
        // Offline, a well-formed list is accepted but not stored; a malformed one fails in either
        // mode.
        if (marks && core.Has<OnlineGame>()) {
            game.Replace<DicPlayers>(*marks);
        }
        return marks.has_value();
    }
};

constexpr KeyRule<MemberReader> kRules[]{
    {Keys::StartGame, kAlways, &MemberReader::ReadStart},
    {Keys::FirstTeam, kAlways, &MemberReader::ReadTeam<1, TeamOne>},
    {Keys::SecondTeam, kAlways, &MemberReader::ReadTeam<2, TeamTwo>},
    {Keys::Quitter, kUnlessEmpty, &MemberReader::ReadQuitter},
    {Keys::LastMasterClientUserId, kUnlessEmpty, &MemberReader::ReadFirstMaster},
    {Keys::DicPlayers, kUnlessEmpty, &MemberReader::ReadBotSeats},
};

}  // namespace

bool ApplyMemberKey(RoomKey key, std::string_view value) { return ApplyByRule(kRules, key, value); }

}  // namespace zidu
