/*
 * Clears away what the search for a match left behind and prepares the table when Start is raised.
 * Joining a room removes the traces of the previous connection and result. Start then stops the
 * search timers, renews the bots' card memory, empties the card views and opens the game screen;
 * it does so for every hand, not just the first. The local player's id and team are copied into
 * the core world as they become known.
 */
#include "bots/card_memory.h"
#include "match/flow/flow_features.h"
#include "match/flow/match_state.h"
#include "shell/components/connection.h"
#include "shell/components/match.h"
#include "shell/components/players.h"
#include "shell/components/room_messages.h"
#include "shell/components/timers.h"
#include "shell/ui_signals.h"
#include "shell/zidu_view_service.h"

namespace zidu {
namespace {

struct DestroyMatchMakingAfterCreateStartOrderSystem : ReactiveSystem<Added<CreateStart>> {
    // While the match is on hold, MatchMaking stays. Once it is cleared, its time limit can no
    // longer fire.
    bool Filter(Entity) { return !IsMatchOnHold(); }

    void Execute(Batch) { game.Clear<MatchMaking>(); }
};

struct ReadGameForStartNewGameSystem : ReactiveSystem<Added<JoinedRoom>> {
    void Execute(Batch) {
        // An old OnDisconnected or EndMatch would otherwise still be found during the new match.
        game.Clear<OnDisconnected, LeftRoom>();
        core.Clear<EndMatch>();
    }
};

struct ReadyGameForAfterStartSystem : ReactiveSystem<Added<Start>> {
    void Execute(Batch) {
        // Without their timers the search can neither time out nor go on counting seconds during
        // play.
        game.Holder<MatchMaking>().Clear<Timer>();
        game.Holder<RequestConnectToRoomServer>().Clear<Timer>();
        // Replaced and not kept, so that no knowledge of the last hand's cards carries over.
        game.Replace<BotCardKnowledgeTracker>();
        // The table's page, before it is shown: a hand resumed as the game starts may begin before
        // the rules reach a seat.
        ZiduViewService& views = ZiduViewService::instance();
        views.Table();
        views.cards.clear();
    }
};

struct GoToGameBorderSystem : ReactiveSystem<Added<Start>> {
    // A cancel in this very frame has left the matchmaking screen already, and ends the match.
    bool Filter(Entity) { return core.Count<CancelMatchMaking>() == 0; }

    void Execute(Batch) { SendSignal(Signals::GoToGameBorder); }
};

struct CreateRoomServerMessageSystem : ReactiveSystem<Added<Start>> {
    void Execute(Batch) { game.Raise<RoomServerMessage>(); }
};

struct SetSelfPlayerIdInCoreSystem : ReactiveSystem<Added<Self>> {
    void Execute(Entity self) {
        // Self is raised on an entity found by its Player, so the Player can be read here without
        // a check.
        const Player& player = self.Get<Player>();
        core.Replace<SelfPlayerId>(player.id, player.userId);
    }
};

struct SetSelfPlayerTeamCoreSystem : ReactiveSystem<Added<Team>> {
    void Execute(Batch) {
        // Any player's team triggers this. If the local player has none yet, nothing is stored,
        // and the player's own Team triggers it again later.
        if (const auto* team = game.Holder<Self>().Find<Team>()) {
            core.Replace<SelfPlayerTeam>(team->value);
        }
    }
};

}  // namespace

Feature StartGameFeature() {
    return Feature::Of<DestroyMatchMakingAfterCreateStartOrderSystem, ReadGameForStartNewGameSystem,
                       ReadyGameForAfterStartSystem, GoToGameBorderSystem,
                       CreateRoomServerMessageSystem, SetSelfPlayerIdInCoreSystem,
                       SetSelfPlayerTeamCoreSystem>();
}

}  // namespace zidu
