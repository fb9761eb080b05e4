#pragma once

#include <algorithm>
#include <span>
#include <vector>

// The vocabulary of the table. Card ids run from 1 to 52, suit by suit, from the two to the ace.
// Seats run from 1 to 4 in playing order.
namespace zidu {

enum class CardSymbolType { heart = 0, spades = 1, diamonds = 2, clubs = 3, None = 6 };

// Numbers the suits differently: compare through SuitOf().
enum class ZiduType { spades = 0, heart = 1, clubs = 2, diamonds = 3 };

inline constexpr int kCardCount = 52;
inline constexpr int kCardsPerSuit = 13;
inline constexpr int kSeatCount = 4;
inline constexpr int kTricksToWin = 7;

constexpr CardSymbolType SuitOf(int cardId) {
    return static_cast<CardSymbolType>((cardId - 1) / kCardsPerSuit);
}

constexpr CardSymbolType SuitOf(ZiduType trump) {
    switch (trump) {
        case ZiduType::spades: return CardSymbolType::spades;
        case ZiduType::heart: return CardSymbolType::heart;
        case ZiduType::clubs: return CardSymbolType::clubs;
        case ZiduType::diamonds: return CardSymbolType::diamonds;
    }
    return CardSymbolType::None;
}

// From 2 to 14, the ace.
constexpr int RankOf(int cardId) { return (cardId - 1) % kCardsPerSuit + 2; }

constexpr int CardIdOf(CardSymbolType suit, int rank) {
    return kCardsPerSuit * static_cast<int>(suit) + rank - 1;
}

// The cards of the led suit, or the whole hand when it has none or nothing has been led. The one
// follow rule: the table's rules and the bots read it alike.
inline std::vector<int> LegalCards(std::span<const int> hand, CardSymbolType led) {
    std::vector<int> cards(hand.begin(), hand.end());
    const auto follows = [led](int cardId) { return SuitOf(cardId) == led; };
    if (std::ranges::any_of(cards, follows)) {
        std::erase_if(cards, [&](int cardId) { return !follows(cardId); });
    }
    return cards;
}

constexpr int NextSeat(int seat) { return seat % kSeatCount + 1; }
constexpr int TeamOf(int seat) { return 2 - seat % 2; }

}  // namespace zidu
