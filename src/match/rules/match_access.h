#pragma once

#include <string>
#include <vector>

#include "match/flow/match_state.h"
#include "match/rules/match_step.h"
#include "platform/rooms/room.h"
#include "shell/components/cards.h"
#include "shell/contexts.h"

// The questions that the rules and the publishers ask of the running match.
namespace zidu {

// This client is the master, is neither rejoining nor paused, and holds back none of the room's
// news: with some held back it knows only an older table, whose step may already have been taken,
// as it is when the master changes hands in the middle of that news.
bool ActsAsMaster();
bool RoomAwaits(MatchStep step);
inline bool MasterOwes(MatchStep step) { return RoomAwaits(step) && ActsAsMaster(); }

// The text at `key` as the room has taken it, which this client's own echo may be ahead of; ""
// outside a room.
std::string_view TakenText(RoomKey key);

// None while the seat is not bound.
GameEntity PlayerAt(int seat);
int SeatOf(GameEntity player);

// 0 while the card has no holder.
int HolderOf(GameEntity card);
std::vector<int> IdsOf(std::span<const GameEntity> cards);

template <class Zone>
GameContext::Group CardsOf(int seat) {
    GameContext::Group cards = Contexts::SharedInstance().game.With<Zone, CardId>();
    std::erase_if(cards, [seat](GameEntity card) { return HolderOf(card) != seat; });
    return cards;
}

CardSymbolType LedSuit();
int TricksOf(int team);
int HandPointsOf(int team);
// The team that has seven tricks, or 0.
int HandWinner();
// The hand points that win the match on the selected map.
int MatchTarget();

// Starts the player's timer from a reading of the room's clock. False when the text is not one.
bool StartTimerFrom(GameEntity player, std::string_view clockText);

}  // namespace zidu
