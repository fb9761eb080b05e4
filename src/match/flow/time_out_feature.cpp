#include "bots/bot_choices.h"
#include "match/flow/flow_features.h"
#include "platform/rooms/room_client.h"
#include "shell/components/cards.h"
#include "shell/components/connection.h"
#include "shell/components/deal.h"
#include "shell/components/match.h"
#include "shell/components/players.h"
#include "shell/components/room_messages.h"
#include "shell/components/timers.h"
#include "shell/components/turns.h"
#include "shell/config/game_config_service.h"

namespace zidu {
namespace {

bool IsMaster() { return RoomClient::instance().IsMasterClient(); }

struct CreateStartTimeOutSystem : ReactiveSystem<Added<TimeOut>> {
    // After a drop in the start delay, the table would only push the connection notice aside.
    bool Filter(Entity entity) {
        return entity.Has<CreateStart>() && !game.Has<Start>() &&
               RoomClient::instance().CurrentRoom() != nullptr;
    }

    void Execute(Batch) {
        game.Clear<CreateStart>();
        game.Raise<Start>();
    }
};

struct SetZiduTimeOutSystem : ReactiveSystem<Added<TimeOut>> {
    bool Filter(Entity hakem) { return hakem.Has<MustSetZidu>() && IsMaster(); }

    // Only the hakem holds cards yet.
    void Execute(Batch) {
        std::vector<int> hand;
        for (const GameEntity card : game.With<HandState, CardId>()) {
            hand.push_back(card.Get<CardId>().value);
        }
        game.Replace<RequestedZidu>(static_cast<int>(bots::ChooseZidu(hand)));
    }
};

struct MatchMakingTimeOutSystem : ReactiveSystem<Added<TimeOut>> {
    bool Filter(Entity entity) {
        return entity.Has<MatchMaking>() && core.Has<OnlineGame>() && config.FakeOnline;
    }

    void Execute(Entity matchMaking) {
        // Bots take every seat that looks free, so the player's own must be settled first.
        if (!game.Has<Self>()) {
            matchMaking.Replace<Timer>(config.MaxMatchFoundTime);
            return;
        }
        core.Raise<FakeOnline>();
        game.Replace<MatchFound>();
        RoomClient::instance().CloseRoom();
        // Should the master go before it has filled the seats, its successor gets another chance.
        if (!IsMaster()) {
            matchMaking.Replace<Timer>(0.0);
        }
    }

    const ZiduConfig& config = GameConfigService::instance().config;
};

struct MasterClientPlayAfterTimeOutInHandGameStateSystem : ReactiveSystem<Added<TimeOut>> {
    bool Filter(Entity player) { return player.Has<Turn>() && IsMaster(); }

    void Execute(Batch) {
        if (const auto legal = game.With<PlayableCard>(); !legal.empty()) {
            engine.random.Pick(legal).Raise<RoomServerMessageSelectedCard>();
        }
    }
};

}  // namespace

Feature TimeOutFeature() {
    return Feature::Of<CreateStartTimeOutSystem, SetZiduTimeOutSystem, MatchMakingTimeOutSystem,
                       MasterClientPlayAfterTimeOutInHandGameStateSystem>();
}

}  // namespace zidu
