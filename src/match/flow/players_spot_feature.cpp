/*
 * Turns requests for a seat into player entities. A request leads to a Spot on an entity, the Spot
 * to a Player with the seat's number and user id, and the Player to Self or BotPlayer where the id
 * calls for it. Once every seat has its Spot, the views of the seats start listening to their
 * players. Later changes of control between person and bot arrive through DicPlayers and only move
 * the BotPlayer flag.
 */
#include "match/flow/flow_features.h"
#include "match/flow/match_state.h"
#include "rooms/room_server_service.h"
#include "rooms/rooms_features.h"
#include "rooms/seats/room_player_property_extension.h"
#include "rooms/seats/seating.h"
#include "shell/components/match.h"
#include "shell/components/players.h"
#include "shell/components/seats.h"
#include "shell/components/ui.h"
#include "shell/room_properties_keys.h"
#include "table/seats/spot.h"

namespace zidu {
namespace {

namespace Records = RoomPlayerPropertyExtension;

// Offline the local player has a seat record too, and is bound like any other person.
template <class Request>
struct PersonSeatSystem : ReactiveSystem<Added<Request>> {
    void Execute(GameEntity request) {
        // A bot's id is left to BotSeatSystem, which listens to the same request, so exactly one
        // of the two acts on it.
        if (const std::string userId = request.Get<Request>().userId; !IsBotId(userId)) {
            Records::SetSpotValues(userId);
        }
    }
};

// A bot that takes over a person's seat takes over the player entity as well.
template <class Request>
struct BotSeatSystem : ReactiveSystem<Added<Request>> {
    void Execute(GameEntity entity) {
        const Request& request = entity.Get<Request>();
        Seat* slot = Records::FindSeat(request.userId);
        // A bot without a seat in the records has nothing to bind, so the request is dropped
        // before an entity could be created for it.
        if (!IsBotId(request.userId) || slot == nullptr) {
            return;
        }
        // Replace counts as adding the Spot even where the entity had one, so the Player below is
        // rebuilt with the bot's id.
        EntityOfSeat(request.seatId).template Replace<Spot>(slot);
        if (const auto record = Records::FindSeatRecord(request.userId)) {
            Records::ShowProfile(*slot, *record);
        }
    }

    // Looks for the entity already bound to this seat number and creates one only if there is
    // none. Reusing it keeps the count of Spots at one for each seat, which
    // AddPlayerViewToPlayerAfterAddSpotSystem relies on.
    GameEntity EntityOfSeat(int seat) {
        GameContext& world = this->game;
        for (const GameEntity bound : world.With<Spot>()) {
            if (bound.Get<Spot>().value->spotId == seat) {
                return bound;
            }
        }
        return world.Create();
    }
};

struct AddPlayerPlayerAfterAddSpotSystem : ReactiveSystem<Added<Spot>> {
    void Execute(Entity player) {
        const Seat& slot = *player.Get<Spot>().value;
        // The seat's number becomes the player's id, so ids start at 1.
        // DicPlayersBotHandlingSystem and the timers look players up by it.
        player.Replace<Player>(slot.spotId, slot.userId);
    }
};

struct AddSelfPlayerSystem : ReactiveSystem<Added<Player>> {
    void Execute(Batch) {
        if (const GameEntity own = game.EntityWith<&Player::userId>(OwnUserId())) {
            // The flag leaves its old holder first, so that one entity at most is Self. If no
            // player has the local user's id yet, the old holder keeps it.
            game.Holder<Self>().Clear<Self>();
            own.Raise<Self>();
        }
    }
};

struct AddBotPlayerSystem : ReactiveSystem<Added<Player>> {
    bool Filter(Entity player) { return IsBotId(player.Get<Player>().userId); }

    void Execute(Entity player) { player.Raise<BotPlayer>(); }
};

struct AddPlayerViewToPlayerAfterAddSpotSystem : ReactiveSystem<Added<Spot>> {
    // Nothing is set up until the last seat is bound. After that, any new Spot sets up the
    // listeners of all seats again, because Execute goes through every player and not just the
    // changed one.
    bool Filter(Entity) { return game.Count<Spot>() == kSeatCount; }

    void Execute(Batch) {
        for (const GameEntity player : game.With<Spot>()) {
            SpotOf(player).turnTimerView()->InitListener(player);
            SpotOf(player).hakemSkinView()->InitListener(player);
        }
    }
};

// The quitter's own client has dropped PlayerLeaveTheGame by now, so only the others write.
struct ReplaceBotWithLeftPlayerSystem : ReactiveSystem<Added<PlayerLeaveTheGame>> {
    void Execute(Batch) {
        RoomServerService::instance().SetRoomProperties(RoomPropertiesKeys::Quitter, "");
    }
};

struct DicPlayersBotHandlingSystem : ReactiveSystem<Added<DicPlayers>> {
    // Offline the bots are known by their user ids alone, and the list is not consulted.
    bool Filter(Entity) { return core.Has<OnlineGame>(); }

    void Execute(Entity list) {
        int seat = 0;
        for (const int playedByBot : list.Get<DicPlayers>().value) {
            // The list starts at index 0 and player ids at 1, hence the increment before the
            // lookup. With the values 0, 1, 0, 0 player 2 gets BotPlayer and players 1, 3 and 4
            // lose it.
            const GameEntity player = game.EntityWith<&Player::id>(++seat);
            if (playedByBot == 0) {
                player.Clear<BotPlayer>();
            } else if (player && !player.Has<Self>()) {
                player.Raise<BotPlayer>();
            }
        }
    }
};

struct ClearSpotInMatchFoundSystem : ReactiveSystem<Added<UiVisibleView>> {
    bool Filter(Entity view) { return view.Get<UiVisibleView>().viewName == "MatchFound"; }

    void Execute(Batch) {
        // The first spot keeps its occupant; only those after it are emptied when the screen
        // appears.
        for (Seat* slot : std::span(ZiduViewService::instance().Table().spots).subspan(1)) {
            slot->ClearSpot();
        }
    }
};

// Adds one seat system for each of the four request types. The names are matched by position, so
// names[0] must belong to RequestOfAddingSpot1 and so on.
template <template <class> class SeatSystem>
void AddForEachChannel(Feature& feature, const std::array<std::string_view, kSeatCount>& names) {
    feature.AddRow<SeatSystem<RequestOfAddingSpot1>>(names[0]);
    feature.AddRow<SeatSystem<RequestOfAddingSpot2>>(names[1]);
    feature.AddRow<SeatSystem<RequestOfAddingSpot3>>(names[2]);
    feature.AddRow<SeatSystem<RequestOfAddingSpot4>>(names[3]);
}

}  // namespace

Feature PlayersSpotFeature() {
    Feature feature;
    AddForEachChannel<PersonSeatSystem>(feature,
                                        {"CreateComponentFromPlayerPropertiesPlayerSpot1System",
                                         "CreateComponentFromPlayerPropertiesPlayerSpot2System",
                                         "CreateComponentFromPlayerPropertiesPlayerSpot3System",
                                         "CreateComponentFromPlayerPropertiesPlayerSpot4System"});
    AddForEachChannel<BotSeatSystem>(
        feature, {"CreateComponentFromPlayerPropertiesPlayerSpot1InHalalModeSystem",
                  "CreateComponentFromPlayerPropertiesPlayerSpot2InHalalModeSystem",
                  "CreateComponentFromPlayerPropertiesPlayerSpot3InHalalModeSystem",
                  "CreateComponentFromPlayerPropertiesPlayerSpot4InHalalModeSystem"});
    // The order follows the chain: Spots are bound above, then come Player, Self and BotPlayer,
    // each reacting to what an earlier system added.
    feature.Add<AddPlayerPlayerAfterAddSpotSystem, AddSelfPlayerSystem, AddBotPlayerSystem,
                AddPlayerViewToPlayerAfterAddSpotSystem, ReplaceBotWithLeftPlayerSystem,
                DicPlayersBotHandlingSystem>();
    feature.Add(BotSeatMarkerFeature());
    feature.Add<ClearSpotInMatchFoundSystem>();
    return feature;
}

}  // namespace zidu
