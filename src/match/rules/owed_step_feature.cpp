// Each step of a match is set off by the arrival of the one before it, and only on the master. A
// step that falls due while the master is gone, paused or rejoining is therefore never set off.
// So whenever its room has come to rest, a master raises the trigger of the step still owed.
#include "match/match_features.h"
#include "match/publishers/bot_seats.h"
#include "match/rules/match_access.h"
#include "match/rules/room_values.h"
#include "rooms/room_server_service.h"
#include "shell/components/bots.h"
#include "shell/components/connection.h"
#include "shell/components/deal.h"
#include "shell/components/match.h"
#include "shell/components/players.h"
#include "shell/components/scores.h"
#include "shell/components/timers.h"
#include "shell/components/turns.h"
#include "shell/room_properties_keys.h"

namespace zidu {
namespace {

// Something has happened since the owed step was last looked into.
struct RoomUnchecked : GameComponent<Unique> {};

struct NoteUncheckedRoomSystem
    : ReactiveSystem<Added<RoomPropertiesThatChanged>, Added<Start>, Added<MasterClientSwitched>,
                     Added<PlayerLeftRoom>, Added<PlayerEnteredRoom>> {
    void Execute(Batch) { game.Raise<RoomUnchecked>(); }
};

struct TakeOwedStepSystem : System {
    void Execute() {
        if (!game.Has<RoomUnchecked>() || !IsAtRest()) {
            return;
        }
        game.Clear<RoomUnchecked>();
        if (ActsAsMaster()) {
            MendSeats();
            RaiseTriggerOf(game.Get<OwedStep>().value);
        }
    }

    // The worlds show all that the room holds, and have had their chance to answer it.
    bool IsAtRest() const {
        return game.Has<Start>() && game.Has<OwedStep>() && game.Has<Self>() && !IsMatchOnHold() &&
               game.Count<Player>() == kSeatCount && game.Count<CardId>() == kCardCount &&
               game.Count<RoomPropertiesThatChanged>() == 0 && !game.Has<TimeOut>() &&
               !RoomServerService::instance().HasUnreadWrites();
    }

    void MendSeats() {
        const PropertyTable& room = RoomServerService::instance().LatestRoomProperties();
        if (TextAt(room, RoomPropertiesKeys::FirstTeam).empty()) {
            const GameEntity self = game.Holder<Self>();
            self.Replace<Player>(SeatOf(self), self.Get<Player>().userId);
        }
        if (core.Has<OnlineGame>()) {
            PublishBotSeatsOfRoom();
        }
    }

    // A step that is only waiting for its time is left to wait.
    void RaiseTriggerOf(MatchStep step) {
        switch (step) {
            case MatchStep::Deck: game.Create<AllCardInstantiated>(); break;
            case MatchStep::Hakem: RaiseAgain<AllCardInDeck>(game.Holder<AllCardInDeck>()); break;
            case MatchStep::Draw: RaiseAgain<MustSetZidu>(game.Holder<Hakem>()); break;
            case MatchStep::Trump:
                KeepClocksRunning(game.Holder<Hakem>(), RoomPropertiesKeys::StartTimeOfSetZidu);
                break;
            case MatchStep::Deal: game.Raise<DealOrder>(); break;
            case MatchStep::FirstTurn: game.Raise<AllCardInHand>(); break;
            case MatchStep::Play:
                KeepClocksRunning(game.Holder<Turn>(), RoomPropertiesKeys::StartTurnTime);
                break;
            case MatchStep::NextTurn:
            case MatchStep::EndOfTrick: LayLastCardAgain(); break;
            case MatchStep::EndOfHand:
                game.Replace<TurnCounter>(1);
                core.Replace<TotalSet>(TricksOf(1) + TricksOf(2));
                break;
            case MatchStep::Reset:
                if (!core.Has<ResetTimer>()) {
                    core.Raise<CanReset>();
                }
                break;
            case MatchStep::Winner: RaiseAgain<EndRound>(game.Holder<EndRound>()); break;
            case MatchStep::Start:
            case MatchStep::None: break;
        }
    }

    template <class Flag>
    static void RaiseAgain(GameEntity holder) {
        if (holder.Has<Flag>()) {
            holder.Replace<Flag>();
        }
    }

    void LayLastCardAgain() {
        if (const GameEntity player = game.Holder<Turn>()) {
            for (const GameEntity card : CardsOf<GroundPileState>(SeatOf(player))) {
                RaiseAgain<GroundPileState>(card);
            }
        }
    }

    // A bot's think time or a time-out that ran out under the last master has left no timer.
    void KeepClocksRunning(GameEntity player, RoomKey startKey) {
        if (!player) {
            return;
        }
        if (core.Has<OnlineGame>() && !player.Has<Timer>()) {
            StartTimerFrom(player,
                           TextAt(RoomServerService::instance().LatestRoomProperties(), startKey));
        }
        if (player.Has<BotPlayer>() && !game.Has<BotActionTimer>()) {
            player.Add<BotActionTimer>(0.0);
        }
    }
};

}  // namespace

Feature OwedStepFeature() { return Feature::Of<NoteUncheckedRoomSystem, TakeOwedStepSystem>(); }

}  // namespace zidu
