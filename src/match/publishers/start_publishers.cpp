#include "match/flow/match_state.h"
#include "match/publishers/publisher.h"
#include "rooms/seats/seating.h"
#include "shell/components/connection.h"
#include "shell/components/match.h"
#include "shell/components/players.h"

namespace zidu {
namespace {

std::vector<int> BotSeatsBeforeStart(CoreContext& core) {
    const auto* seats = core.Find<BotPlayersBeforeStart>();
    return seats != nullptr ? seats->value : std::vector<int>(kSeatCount);
}

// Also takes the mark off again when a latecomer has taken a bot's seat.
struct SetBotPlayerWhenUserIdIsBotBeforeStartRoomPropertiesSystem : ReactiveSystem<Added<Player>> {
    static bool IsBot(Entity player) { return IsBotId(player.Get<Player>().userId); }

    bool Filter(Entity player) const {
        return !game.Has<Start>() && ActsAsMaster() && core.Has<OnlineGame>() &&
               (IsBot(player) || BotSeatsBeforeStart(core).at(SeatOf(player) - 1) != 0);
    }

    void Execute(Batch players) {
        std::vector<int> seats = BotSeatsBeforeStart(core);
        for (const Entity player : players) {
            seats.at(SeatOf(player) - 1) = IsBot(player) ? 1 : 0;
        }
        core.Replace<BotPlayersBeforeStart>(seats);
        Publish(Keys::DicPlayers, ListText(seats));
        Log::Info("{}", ListText(seats));
    }
};

// Also for a client that inherits a complete room whose master never started it, and for a master
// that held off as the room became complete because some of the room's news still waited behind
// unread changes. That news reaches it as changes of the room, so the start is looked into again
// as each one is read; a master alone with bots would otherwise never be asked again.
struct SetStartRoomPropertySystem : ReactiveSystem<Added<MatchFound>, Added<MasterClientSwitched>,
                                                   Added<RoomPropertiesThatChanged>> {
    bool Filter(Entity) const {
        return game.Has<MatchFound>() && !game.Has<Start>() && MasterOwes(MatchStep::Start);
    }

    void Execute(Batch) {
        Publish(Keys::StartGame, "true");
        Publish(Keys::NextHakem, engine.random.Range(1, kSeatCount + 1));
        for (const RoomKey counter :
             {Keys::FirstTeamSetScore, Keys::SecondTeamSetScore, Keys::FirstTeamRoundScore,
              Keys::SecondTeamRoundScore, Keys::Set, Keys::Round}) {
            Publish(counter, 0);
        }
        Publish(Keys::LastMasterClientUserId, OwnUserId());
        Publish(Keys::DicPlayers, ListText(BotSeatsBeforeStart(core)));
        for (const RoomKey slot : Keys::kGrounds) {
            Publish(slot, "");
        }
    }
};

struct SetTeamsRoomPropertySystem : ReactiveSystem<Added<Player>> {
    bool Filter(Entity) const {
        return ActsAsMaster() && PlayerAt(1) && PlayerAt(2) && PlayerAt(3) && PlayerAt(4);
    }

    void Execute(Batch) {
        const auto userAt = [](int seat) { return PlayerAt(seat).Get<Player>().userId; };
        Publish(Keys::FirstTeam, TeamText(userAt(1), userAt(3)));
        Publish(Keys::SecondTeam, TeamText(userAt(2), userAt(4)));
    }
};

}  // namespace

Feature StartPublishers() {
    return Feature::Of<SetBotPlayerWhenUserIdIsBotBeforeStartRoomPropertiesSystem,
                       SetStartRoomPropertySystem, SetTeamsRoomPropertySystem>();
}

}  // namespace zidu
