/*
 * Answers questions about the running match from three sources: the game world for seats, cards
 * and the owed step, the core world for scores and the selected map, and the room client for
 * mastership, room text and the clock. Nothing is cached, so each answer reflects the moment of
 * the call. Apart from StartTimerFrom, which sets a timer, these functions only read.
 */
#include "match/rules/match_access.h"

#include "match/rules/card_rules.h"
#include "match/rules/room_values.h"
#include "platform/rooms/room_client.h"
#include "rooms/room_server_service.h"
#include "shell/components/maps.h"
#include "shell/components/match.h"
#include "shell/components/players.h"
#include "shell/components/scores.h"
#include "shell/components/timers.h"
#include "shell/components/turns.h"
#include "shell/stored_text.h"

namespace zidu {
namespace {

CoreContext& Core() { return Contexts::SharedInstance().core; }
GameContext& Game() { return Contexts::SharedInstance().game; }

template <class Counter>
int CountOf() {
    // A counter that has not been set yet reads as 0, so callers need no check at the start of a
    // match.
    const Counter* counter = Core().Find<Counter>();
    return counter != nullptr ? counter->value : 0;
}

}  // namespace

bool ActsAsMaster() {
    return RoomClient::instance().IsMasterClient() && !IsMatchOnHold() &&
           !RoomServerService::instance().HasHeldChanges();
}

bool RoomAwaits(MatchStep step) {
    // Without an OwedStep no step is awaited, not even the first one.
    const OwedStep* owed = Game().Find<OwedStep>();
    return owed != nullptr && owed->value == step;
}

std::string_view TakenText(RoomKey key) {
    const Room* room = RoomClient::instance().CurrentRoom();
    // The result is a view and owns no text, so use it before the room's properties change.
    return room != nullptr ? TextAt(room->properties, key) : "";
}

GameEntity PlayerAt(int seat) { return Game().EntityWith<&Player::id>(seat); }

// Needs an entity that has Player, so test the result of PlayerAt or Holder before passing it on.
int SeatOf(GameEntity player) { return player.Get<Player>().id; }

// Seats start at 1, so a card without a holder matches none of them in CardsOf.
int HolderOf(GameEntity card) { return card.Has<PlayerId>() ? card.Get<PlayerId>().value : 0; }

std::vector<int> IdsOf(std::span<const GameEntity> cards) {
    std::vector<int> ids;
    ids.reserve(cards.size());
    for (const GameEntity card : cards) {
        ids.push_back(card.Get<CardId>().value);
    }
    return ids;
}

CardSymbolType LedSuit() {
    const Zamine* led = Game().Find<Zamine>();
    return led != nullptr ? led->value : CardSymbolType::None;
}

int TricksOf(int team) {
    // Any number other than 1 reads the second team's counter.
    return team == 1 ? CountOf<FirstTeamScore>() : CountOf<SecondTeamScore>();
}

int HandPointsOf(int team) {
    return team == 1 ? CountOf<FirstTeamRound>() : CountOf<SecondTeamRound>();
}

int HandWinner() { return TricksOf(1) == kTricksToWin ? 1 : TricksOf(2) == kTricksToWin ? 2 : 0; }

int MatchTarget() {
    const SelectedMap* selected = Core().Find<SelectedMap>();
    // With no map selected this stays an empty entity, and the target falls back to the maximum. A
    // map that asks for 5 gives 5, one that asks for 9 gives 7.
    const CoreEntity map =
        selected ? Core().EntityWith<&Map::value>(selected->value) : CoreEntity{};
    // Hand points stop at their maximum, so a higher target could never be reached.
    return map.Has<MapRounds>() ? std::min(map.Get<MapRounds>().value, kMaxHandPoints)
                                : kMaxHandPoints;
}

bool StartTimerFrom(GameEntity player, std::string_view clockText) {
    const std::optional<double> elapsed = SecondsSince(clockText, RoomClient::instance().Time());
    if (elapsed) {
        // The timer starts at the time already gone, not at zero: a clock text from 4 seconds ago
        // gives 4. A text that cannot be read leaves the present timer alone.
        player.Replace<Timer>(*elapsed);
    }
    return elapsed.has_value();
}

}  // namespace zidu
