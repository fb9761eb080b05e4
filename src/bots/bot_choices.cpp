/*
 * Picks a bot's card from full knowledge of the hands, as functions of a Situation alone. The
 * opening functions look for a card, the bot's or its partner's, that the rivals cannot beat in
 * its suit. For a following card, Trick ranks the cards on the table together with those still
 * playable, and decides whether to win, to leave the trick to the partner or to give it up. A
 * Choice without a card means that the rule declines, and the lowest card is what remains then.
 */
#include "bots/bot_choices.h"

#include <algorithm>
#include <functional>
#include <initializer_list>

namespace zidu::bots {
namespace {

using Cards = std::vector<int>;
using Suit = CardSymbolType;

constexpr int TeammatePlayerId(int seat) { return NextSeat(NextSeat(seat)); }

// On a list sorted highest first, First gives the best match and Last the cheapest.
template <class Item, class Test>
std::optional<Item> First(const std::vector<Item>& items, Test test) {
    const auto found = std::find_if(items.begin(), items.end(), test);
    return found == items.end() ? std::nullopt : std::optional(*found);
}

template <class Item, class Test>
std::optional<Item> Last(const std::vector<Item>& items, Test test) {
    const auto found = std::find_if(items.rbegin(), items.rend(), test);
    return found == items.rend() ? std::nullopt : std::optional(*found);
}

auto OfSuit(Suit suit) {
    return [suit](int card) { return SuitOf(card) == suit; };
}

bool Holds(const Cards& cards, Suit suit) { return std::ranges::any_of(cards, OfSuit(suit)); }

// Cards of equal rank keep their order.
template <class Order>
Cards ByRank(Cards cards, Order order) {
    std::ranges::stable_sort(cards, order, RankOf);
    return cards;
}

Cards GetPlayableCards(const Situation& table, int seat) {
    return LegalCards(table.hands[seat - 1], table.led);
}

Cards LowestFirst(const Situation& table) {
    return ByRank(GetPlayableCards(table, table.seat), std::less{});
}

Cards HandsOf(const Situation& table, std::initializer_list<int> seats) {
    Cards cards;
    for (const int seat : seats) {
        cards.insert(cards.end(), table.hands[seat - 1].begin(), table.hands[seat - 1].end());
    }
    return cards;
}

Cards OpponentsCards(const Situation& table) {
    return HandsOf(table, {NextSeat(table.seat), TeammatePlayerId(NextSeat(table.seat))});
}

// Also true when no rival holds the suit at all, so callers that need a rival to follow suit test
// Holds as well.
bool IsTopCard(int card, const Cards& rivals) {
    return std::ranges::none_of(rivals, [card](int rival) {
        return SuitOf(rival) == SuitOf(card) && RankOf(rival) > RankOf(card);
    });
}

// `highestFirst` is nothing but trumps, and its best beats the trumps that the rivals still have.
bool CommandsTrumps(const Cards& highestFirst, const Cards& rivals, Suit trump) {
    return !highestFirst.empty() && std::ranges::all_of(highestFirst, OfSuit(trump)) &&
           Holds(rivals, trump) && IsTopCard(highestFirst.front(), rivals);
}

// The trick as it may turn out: each seat's card on the table, or all that the seat may yet play.
class Trick {
public:
    // A seat that has played contributes one card, the others all their playable ones, so each
    // later question is a search in one sorted list. The table is kept by reference and must
    // outlive this object.
    explicit Trick(const Situation& table) : table_(table) {
        for (int seat = 1; seat <= kSeatCount; ++seat) {
            if (const auto played = table.played[seat - 1]) {
                candidates_.push_back({*played, seat, true});
            } else {
                for (const int card : GetPlayableCards(table, seat)) {
                    candidates_.push_back({card, seat, false});
                }
            }
        }
        std::ranges::stable_sort(candidates_, std::greater{}, &Candidate::Rank);
        highestPlayed_ = First(candidates_, [](Candidate c) { return c.onTable; });
        highestTrump_ = First(candidates_, [&](Candidate c) { return IsTrump(c); });
        partners_ = First(candidates_, [&](Candidate c) { return IsPartners(c); });
    }

    Choice Win() const {
        // The methods below dereference both optionals unchecked, so this test must come before
        // any of them.
        if (!highestPlayed_ || !partners_) {
            return {};
        }
        const bool follows = Holds(table_.hands[table_.seat - 1], table_.led);
        if (table_.led != table_.trump) {
            return follows ? FollowPlainSuit() : Ruff();
        }
        return follows ? FollowTrump() : Choice{{}, "player dont have zidu "};
    }

private:
    struct Candidate {
        int Rank() const { return RankOf(card); }

        int card;
        int seat;
        bool onTable;
    };

    bool IsTrump(Candidate c) const { return SuitOf(c.card) == table_.trump; }
    bool IsLedSuit(Candidate c) const { return SuitOf(c.card) == table_.led; }
    bool IsOwn(Candidate c) const { return c.seat == table_.seat; }
    bool IsPartners(Candidate c) const { return c.seat == TeammatePlayerId(table_.seat); }
    bool IsOpponents(Candidate c) const { return !IsOwn(c) && !IsPartners(c); }
    bool PartnerHasTrumped() const { return partners_->onTable && IsTrump(*partners_); }

    std::optional<Candidate> OpponentsLowestTrump() const {
        return Last(candidates_, [&](Candidate c) { return IsOpponents(c) && IsTrump(c); });
    }

    std::optional<int> IfOwn(std::optional<Candidate> c) const {
        return c && IsOwn(*c) ? std::optional(c->card) : std::nullopt;
    }

    // Searches from the low end: of own ranks 12, 9 and 5, a rank of 8 to beat gives 9, and 12 to
    // beat gives none.
    std::optional<int> OwnLowestAbove(Suit suit, int rank) const {
        return IfOwn(Last(candidates_, [&](Candidate c) {
            return IsOwn(c) && SuitOf(c.card) == suit && c.Rank() > rank;
        }));
    }

    // Trumps are dealt with first, as a trump beats a plain led suit whatever its rank; the rank
    // comparisons further down would mislead with one in play.
    Choice FollowPlainSuit() const {
        if (OpponentsLowestTrump()) {
            return {{}, "Boresh harif"};
        }
        if (PartnerHasTrumped()) {
            return {{}, "Boresh yar"};
        }
        const auto rival = First(candidates_, [&](Candidate c) { return IsOpponents(c); });
        if (IsPartners(*highestPlayed_) &&
            (!rival || !IsLedSuit(*rival) || rival->Rank() < partners_->Rank())) {
            return {{}, "winning yar"};
        }
        // In the last place the cheapest card that outranks the table is enough; earlier, the bot
        // plays only if its card heads all the candidates. With 11 and 13 against a 10, it plays
        // 11 when last, and 13 before that if nobody can play higher.
        return {table_.turnCounter == kSeatCount
                    ? OwnLowestAbove(table_.led, highestPlayed_->Rank())
                    : IfOwn(candidates_.front()),
                "winning player"};
    }

    Choice FollowTrump() const {
        return IsPartners(*highestPlayed_) ? Choice{{}, "winning yar"}
                                           : Choice{IfOwn(highestTrump_)};
    }

    Choice Ruff() const {
        // With 0 as the bound any trump of positive rank qualifies, so this is the bot's cheapest.
        const auto lowestTrump = OwnLowestAbove(table_.trump, 0);
        if (!lowestTrump) {
            return {{}, "player lose "};
        }
        if (!IfOwn(highestTrump_)) {
            return {{}, "player cant win"};
        }
        const auto rival = OpponentsLowestTrump();
        if (PartnerHasTrumped() && (!rival || partners_->Rank() > rival->Rank())) {
            return {{}, "winning yar boresh"};
        }
        // The test of highestTrump_ has shown that the bot owns the top trump, so one above the
        // rival's exists: with 6 and 11 against an 8, it plays 11.
        if (rival) {
            return {OwnLowestAbove(table_.trump, rival->Rank()), " boresh"};
        }
        // No opponent has a trump to play here, so the highest card of the led suit decides; if
        // that is the partner's and already on the table, the bot keeps its trump.
        const auto leader = First(candidates_, [&](Candidate c) { return IsLedSuit(c); });
        if (partners_->onTable && leader && IsPartners(*leader)) {
            return {{}, "winning yar "};
        }
        return {lowestTrump, "kamtarin boresh "};
    }

    const Situation& table_;
    std::vector<Candidate> candidates_;  // highest rank first, whatever the suit
    std::optional<Candidate> highestPlayed_;
    std::optional<Candidate> highestTrump_;
    std::optional<Candidate> partners_;  // the partner's highest
};

}  // namespace

// Ranks 5 and 9 in hearts give 14 and beat a lone spade of rank 13. With no cards all sums are 0
// and heart is returned, as the first of the list.
ZiduType ChooseZidu(std::span<const int> cards) {
    const auto strength = [cards](ZiduType trump) {
        int sum = 0;
        for (const int card : cards) {
            sum += SuitOf(card) == SuitOf(trump) ? RankOf(card) : 0;
        }
        return sum;
    };
    // A tie goes to the earlier.
    return std::ranges::max(
        {ZiduType::heart, ZiduType::spades, ZiduType::clubs, ZiduType::diamonds}, {}, strength);
}

Choice PlayHighOpeningCard(const Situation& table) {
    const int next = NextSeat(table.seat);
    const Cards others =
        HandsOf(table, {next, TeammatePlayerId(table.seat), TeammatePlayerId(next)});
    const Cards mine = ByRank(GetPlayableCards(table, table.seat), std::greater{});
    if (CommandsTrumps(mine, others, table.trump)) {
        return {mine.front()};
    }
    const Cards opponents = OpponentsCards(table);
    // An opponent must still hold the suit, since otherwise both are free to trump the lead.
    return {First(mine, [&](int card) {
        return SuitOf(card) != table.trump && IsTopCard(card, others) &&
               Holds(opponents, SuitOf(card));
    })};
}

// Looks for a card of the partner's that neither opponent can beat in its suit, then leads the
// bot's lowest of that suit; a suit that the bot lacks is passed over.
Choice PlayHighOpeningCardForTeammate(const Situation& table) {
    const Cards opponents = OpponentsCards(table);
    const Cards mine = LowestFirst(table);
    const Cards mate =
        ByRank(GetPlayableCards(table, TeammatePlayerId(table.seat)), std::greater{});
    if (CommandsTrumps(mate, opponents, table.trump) && Holds(mine, table.trump)) {
        return {First(mine, OfSuit(table.trump)), "High Opening Card For Teammate zidu"};
    }
    for (const int card : mate) {
        const Suit suit = SuitOf(card);
        if (suit != table.trump && IsTopCard(card, opponents) && Holds(opponents, suit) &&
            Holds(mine, suit)) {
            return {First(mine, OfSuit(suit)), "High Opening Card For Teammate best option"};
        }
    }
    return {};
}

Choice PlayHighCard(const Situation& table) { return Trick(table).Win(); }

Choice PlayLowestCard(const Situation& table) {
    const Cards mine = LowestFirst(table);
    auto card = First(mine, std::not_fn(OfSuit(table.trump)));
    if (!card && !mine.empty()) {
        card = mine.front();
    }
    if (table.turnCounter == 1) {
        // Leads from a plain suit that is shorter than its longest: the last such in this order.
        constexpr std::array kSuits{Suit::clubs, Suit::diamonds, Suit::heart, Suit::spades};
        const auto length = [&](Suit suit) { return std::ranges::count_if(mine, OfSuit(suit)); };
        // Trumps count towards the longest. Each suit that passes overwrites the one before: with
        // diamonds as trump and 1 club, 3 hearts and 2 spades, the club is picked first and then
        // replaced by the lowest spade.
        const auto longest = length(std::ranges::max(kSuits, {}, length));
        for (const Suit suit : kSuits) {
            if (suit != table.trump && length(suit) != 0 && length(suit) < longest) {
                card = First(mine, OfSuit(suit));
            }
        }
    }
    return {card, "Lowest Card "};
}

}  // namespace zidu::bots
