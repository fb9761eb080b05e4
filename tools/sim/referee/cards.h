#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

// The rules of the game as a referee knows them, kept apart from the game's own code so that a
// fault there cannot hide itself here.
namespace zidu::sim::referee {

inline constexpr int kSeats = 4;
inline constexpr int kDeck = 52;
inline constexpr int kRanks = 13;
inline constexpr int kHakemCards = 5;
inline constexpr int kTricksToWin = 7;
inline constexpr int kMostPoints = 7;

// Suits as the cards count them: heart 0, spades 1, diamonds 2, clubs 3.
constexpr int SuitOf(int card) { return (card - 1) / kRanks; }
// 2 to 14, the ace high.
constexpr int RankOf(int card) { return (card - 1) % kRanks + 2; }
constexpr int TeamOf(int seat) { return seat % 2 == 1 ? 1 : 2; }
constexpr int SeatAfter(int seat) { return seat % kSeats + 1; }

// A trump is written in its own order: spades 0, heart 1, clubs 2, diamonds 3.
constexpr int SuitOfTrump(int trump) {
    constexpr std::array kSuits{1, 0, 3, 2};
    return kSuits.at(trump);
}

// The card ids of a list "3,17,40"; "" is none. Nothing when the text is not such a list.
std::optional<std::vector<int>> CardsIn(std::string_view text);
std::optional<int> NumberIn(std::string_view text);

// May `card` follow `led` (-1 on a lead) from `hand`?
bool MayPlay(const std::vector<int>& hand, int card, int led);

// The index in `played` (in playing order) of the card that takes the trick.
int TakerOf(const std::vector<int>& played, int trumpSuit);

// The hand points of the team that took seven tricks.
int PointsAfterHand(int points, int losersTricks, bool hakemAmongLosers);

}  // namespace zidu::sim::referee
