/*
 * Places cards in the deck, in a hand, on the table or in a won pile, as the room's texts list
 * them. A card's place is a state flag, and each reader removes or rules out the other flags
 * before it raises its own, so a card is in one place at a time. Texts are parsed and players
 * looked up before the first card moves. kRules binds each seat's keys to a template instance, so
 * the seat comes from the key, not from the text.
 */
#include "match/rules/reader/key_rules.h"
#include "shell/components/bots.h"
#include "shell/components/card_views.h"
#include "shell/components/deal.h"
#include "shell/components/match.h"
#include "shell/components/players.h"
#include "shell/components/seats.h"
#include "shell/seat.h"

namespace zidu {
namespace {

struct PileReader : KeyReader {
    bool ReadDeck() {
        const auto cards = ParseCards(value);
        if (!cards) {
            return false;
        }
        for (const int id : *cards) {
            const GameEntity card = CardWith(id);
            card.Clear<HandState, OutStatePile, GroundPileState>().Raise<DeckState>();
            ShowBackOf(game.Holder<Self>(), card);
        }
        return true;
    }

    template <int seat>
    bool ReadHand() {
        const GameEntity player = PlayerAt(seat);
        const auto cards = ParseCards(value);
        // ParseCards would take up to kCardCount ids, so the hand's own limit is checked here. An
        // empty list passes and empties PlayerHandCards.
        if (!player || !cards || cards->size() > kCardsPerSuit) {
            return false;
        }
        for (const int id : *cards) {
            const GameEntity card = CardWith(id).template Replace<PlayerId>(seat);
            // HandState is cleared too, so that raising it adds it anew for a card already in
            // hand.
            card.Clear<OutStatePile, DeckState, GroundPileState, HandState>().Raise<HandState>();
            ShowBackOf(player, card);
        }
        player.Replace<PlayerHandCards>(*cards);
        game.Raise<AllCardInHand>();
        if (game.Has<ReconnectGame>()) {
            game.Raise<MoveCardsInReconnect>();
        }
        return true;
    }

    template <int seat>
    bool ReadTableCard() {
        const GameEntity player = PlayerAt(seat);
        const auto id = ParseNumber(value, 1, kCardCount);
        if (!player || !id) {
            return false;
        }
        // A card already won stays in its pile, so a late table text cannot bring it back; the
        // value still counts as applied.
        if (const GameEntity card = CardWith(*id); !card.Has<OutStatePile>()) {
            card.Clear<HandState, DeckState>().Raise<GroundPileState>().Replace<PlayerId>(seat);
            ShowBackOf(player, card);
        }
        return true;
    }

    template <int seat>
    bool ReadWonPile() {
        // One leading comma is dropped: ",5,9" becomes "5,9" and gives cards 5 and 9, where Split
        // would otherwise yield an empty first part.
        const auto cards = ParseCards(value.substr(value.starts_with(',') ? 1 : 0));
        if (!PlayerAt(seat) || !cards) {
            return false;
        }
        for (const int id : *cards) {
            const GameEntity card = CardWith(id).template Replace<PlayerId>(seat);
            card.Clear<DeckState, GroundPileState, HandState>().Raise<OutStatePile>();
        }
        return true;
    }

    GameEntity CardWith(int id) const { return game.EntityWith<&CardId::value>(id); }

    static void ShowBackOf(GameEntity player, GameEntity card) {
        // With no Spot, or a Spot whose pointer is null, the card keeps the back it had.
        if (const Spot* spot = player.Find<Spot>(); spot != nullptr && spot->value != nullptr) {
            card.Replace<BackCardPlayerId>(spot->value->bakCard);
        }
    }
};

constexpr KeyRule<PileReader> kRules[]{
    {Keys::deckCard, kPile, &PileReader::ReadDeck},
    {Keys::Hand1Card, kPile, &PileReader::ReadHand<1>},
    {Keys::Hand2Card, kPile, &PileReader::ReadHand<2>},
    {Keys::Hand3Card, kPile, &PileReader::ReadHand<3>},
    {Keys::Hand4Card, kPile, &PileReader::ReadHand<4>},
    {Keys::ground1Card, kPile, &PileReader::ReadTableCard<1>},
    {Keys::ground2Card, kPile, &PileReader::ReadTableCard<2>},
    {Keys::ground3Card, kPile, &PileReader::ReadTableCard<3>},
    {Keys::ground4Card, kPile, &PileReader::ReadTableCard<4>},
    {Keys::Player1Out, kPile, &PileReader::ReadWonPile<1>},
    {Keys::Player2Out, kPile, &PileReader::ReadWonPile<2>},
    {Keys::Player3Out, kPile, &PileReader::ReadWonPile<3>},
    {Keys::Player4Out, kPile, &PileReader::ReadWonPile<4>},
};

}  // namespace

bool ApplyPileKey(RoomKey key, std::string_view value) { return ApplyByRule(kRules, key, value); }

}  // namespace zidu
