/*
 * Reads card lists from a room's text and answers three questions of the rules: whether a card may
 * be played, which card takes a trick and what a hand is worth. The functions hold no state, and
 * text that is not a valid number or list comes back as nothing.
 */
#include "sim/referee/cards.h"

#include <algorithm>
#include <charconv>

namespace zidu::sim::referee {

std::optional<int> NumberIn(std::string_view text) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return number;
}

std::optional<std::vector<int>> CardsIn(std::string_view text) {
    std::vector<int> cards;
    // A won pile may begin with a separator.
    if (text.starts_with(',')) {
        text.remove_prefix(1);
    }
    while (!text.empty()) {
        const size_t comma = text.find(',');
        const auto card = NumberIn(text.substr(0, comma));
        if (!card || *card < 1 || *card > kDeck || std::ranges::count(cards, *card) > 0) {
            return std::nullopt;
        }
        cards.push_back(*card);
        text = comma == std::string_view::npos ? "" : text.substr(comma + 1);
    }
    return cards;
}

bool MayPlay(const std::vector<int>& hand, int card, int led) {
    if (std::ranges::count(hand, card) == 0) {
        return false;
    }
    // A led of -1 matches no suit, so on a lead each held card may be played.
    const bool canFollow =
        std::ranges::any_of(hand, [led](int held) { return SuitOf(held) == led; });
    return !canFollow || SuitOf(card) == led;
}

int TakerOf(const std::vector<int>& played, int trumpSuit) {
    int best = 0;
    for (int index = 1; index < std::ssize(played); ++index) {
        const int card = played[index];
        const int bestCard = played[best];
        // The led card is the first best, so a discard of a third suit cannot win: with hearts led
        // and spades trump, the ace of clubs loses to the 2 of hearts.
        const bool beats = SuitOf(card) == SuitOf(bestCard) ? RankOf(card) > RankOf(bestCard)
                                                            : SuitOf(card) == trumpSuit;
        if (beats) {
            best = index;
        }
    }
    return best;
}

int PointsAfterHand(int points, int losersTricks, bool hakemAmongLosers) {
    const int gain = losersTricks > 0 ? 1 : hakemAmongLosers ? 3 : 2;
    // From 6 points a gain of 3 ends at 7, not 9.
    return std::min(points + gain, kMostPoints);
}

}  // namespace zidu::sim::referee
