/*
 * Scores the cards of a trick to find the winning seat, and adds up a team's points after a won
 * hand.
 */
#include "match/rules/card_rules.h"

#include <algorithm>

namespace zidu {
namespace {

int StrengthOf(int cardId, CardSymbolType led, CardSymbolType trump) {
    constexpr int kLedBonus = 15;
    constexpr int kTrumpBonus = 30;
    if (cardId == 0) {
        return 0;
    }
    const CardSymbolType suit = SuitOf(cardId);
    // With ranks below 15 the bands cannot overlap: a trump of rank 2 gets 32, a led card of rank
    // 13 gets 28. A led trump gets only 15, which still beats the bare ranks of the other suits.
    return RankOf(cardId) + (suit == led ? kLedBonus : suit == trump ? kTrumpBonus : 0);
}

}  // namespace

int TrickWinner(const Trick& trick, CardSymbolType led, CardSymbolType trump) {
    const auto best = std::max_element(trick.begin(), trick.end(), [&](int one, int other) {
        return StrengthOf(one, led, trump) < StrengthOf(other, led, trump);
    });
    // On equal strength the first seat is kept, so an empty trick gives seat 1.
    return static_cast<int>(best - trick.begin()) + 1;
}

int HandPointsAfterWin(int points, int losersTricks, bool hakemLost) {
    const int sweep = hakemLost ? 3 : 2;
    // At 6 points, a sweep worth 3 makes 9, which is cut to 7.
    return std::min(points + (losersTricks > 0 ? 1 : sweep), kMaxHandPoints);
}

}  // namespace zidu
