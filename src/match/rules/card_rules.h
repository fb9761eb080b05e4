#pragma once

#include <array>
#include <span>
#include <vector>

#include "shell/cards.h"

namespace zidu {

inline constexpr int kHakemFirstCards = 5;
inline constexpr int kMaxHandPoints = 7;

// The card ids on the table by seat - 1; 0 where a seat has not played.
using Trick = std::array<int, kSeatCount>;

// LegalCards, the follow rule, lies with the cards in shell/cards.h, where the bots reach it too.

// The seat whose card is winning. `trump` is None while there is no trump.
int TrickWinner(const Trick& trick, CardSymbolType led, CardSymbolType trump);

// A team's hand points after it has won a hand.
int HandPointsAfterWin(int points, int losersTricks, bool hakemLost);

// The hakem stays for as long as his team wins.
constexpr int HakemAfter(int hakem, int winningTeam) {
    return TeamOf(hakem) == winningTeam ? hakem : NextSeat(hakem);
}

}  // namespace zidu
