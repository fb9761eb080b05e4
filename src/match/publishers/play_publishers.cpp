/*
 * Publishes the play of a hand: the opening lead, each card's way from hand to ground, the suit
 * that was led, the end of a trick and the next turn. Systems tied to a step write only while the
 * master owes that step. Those for a played card instead pick the one client that may speak for
 * the seat. Since publishing leaves the worlds as they are, the systems still read the state from
 * before the change and must work out the new values themselves.
 */
#include "bots/card_memory.h"
#include "match/publishers/bot_seats.h"
#include "match/publishers/publisher.h"
#include "shell/components/deal.h"
#include "shell/components/players.h"
#include "shell/components/room_messages.h"
#include "shell/components/scores.h"
#include "shell/components/timers.h"
#include "shell/components/turns.h"

namespace zidu {
namespace {

// How long the table is given to settle before a turn's time begins.
constexpr Seconds kAfterDeal = 1s;
constexpr Seconds kAfterCard = 0.5s;
constexpr Seconds kAfterTrick = 3s;

// A lead is a turn with the counter at 1. It opens the hand from the hakem's seat and each later
// trick from the winner's. The clock is set ahead by the wait, so the turn's time starts after the
// table has settled.
void PublishLead(int seat, Seconds wait) {
    Publish(Keys::turn, seat);
    Publish(Keys::turnCounter, 1);
    PublishClock(Keys::StartTurnTime, wait);
}

struct SetFirstTurnRoomPropertiesSystem
    : StepPublisher<MatchStep::FirstTurn, Added<AllCardInHand>> {
    void Execute(Batch) {
        // The trigger alone is not enough: with the hakem unknown or a card not yet in a hand,
        // nothing is written.
        if (game.Has<Hakem>() && game.Count<HandState>() == kCardCount) {
            Publish(Keys::Set, 0);
            PublishLead(SeatOf(game.Holder<Hakem>()), kAfterDeal);
            Publish(Keys::Zamine, CardSymbolType::None);
        }
    }
};

struct SetNoneZamineRoomPropertiesSystem : ReactiveSystem<Added<TurnCounter>> {
    bool Filter(Entity counter) const {
        // Counter 1 means a new trick, so the suit of the last one is wiped before the first card
        // names another.
        return counter.Get<TurnCounter>().value == 1 && ActsAsMaster();
    }

    void Execute(Batch) { Publish(Keys::Zamine, CardSymbolType::None); }
};

struct SetZamineRoomPropertiesSystem : StepPublisher<MatchStep::NextTurn, Added<GroundPileState>> {
    void Execute(Entity card) {
        // Only the first card of a trick sets the suit. With the counter at 2 or more, the card
        // follows a suit already named and leaves it alone.
        if (game.Has<TurnCounter>() && game.Get<TurnCounter>().value == 1) {
            Publish(Keys::Zamine, card.Get<CardSymbol>().value);
        }
    }
};

// Two cards for one turn would spoil the hand, so at any moment one client may play for a seat:
// its person, or the master for a bot and after a time-out.
struct PlayPublisher : ReactiveSystem<Added<RoomServerMessageSelectedCard>> {
    bool Filter(Entity card) const {
        const int seat = HolderOf(card);
        const Entity player = PlayerAt(seat);
        // The world may lag behind the room, so the latest turn written is checked as well: a card
        // from seat 2 is dropped once that text says 3. A text that cannot be read counts as the
        // card's own seat, and leaves the decision to the other tests.
        if (!card.Has<HandState>() || !player.Has<Turn>() || !RoomAwaits(MatchStep::Play) ||
            ParseSeat(LatestText(Keys::turn)).value_or(seat) != seat) {
            return false;
        }
        if (ActsAsMaster()) {
            // The master plays its own seat, a bot's, or the seat whose time has run out.
            return player.Has<Self>() || game.Has<TimeOut>() || IsPlayedByBot(player);
        }
        // Other clients play only their own seat, and not while the list gives it to a bot.
        return player.Has<Self>() && !IsPlayedByBot(player);
    }
};

struct SetHandCardsAfterSendCardFromHandToGroundRoomPropertiesSystem : PlayPublisher {
    void Execute(Batch cards) {
        const int seat = HolderOf(cards.front());
        GameContext::Group hand = CardsOf<HandState>(seat);
        // The filter admits only cards still in a hand, so the played card is in this group and
        // has to be taken out, or the room would list it in the hand and on the ground.
        std::erase(hand, cards.front());
        Publish(Keys::kHands[seat - 1], ListText(IdsOf(hand)));
    }
};

struct SetGroundCardsAfterSendCardFromHandToGroundRoomPropertiesSystem : PlayPublisher {
    void Execute(Batch cards) {
        const int seat = HolderOf(cards.front());
        const std::vector<int> ids = IdsOf(cards);
        // The tracker is optional; without one the card is published all the same.
        if (const auto* memory = game.Find<BotCardKnowledgeTracker>()) {
            for (const int id : ids) {
                SmarterBot{seat, memory->value}.ObservePlayedCard(Card::WithId(id), seat);
            }
        }
        // The front card is also the one taken out of the hand above, so the two properties agree.
        Publish(Keys::kGrounds[seat - 1], ids.front());
    }
};

using TrickPublisher = StepPublisher<MatchStep::EndOfTrick, Added<RoomServerMessagePlayerDeck>>;

struct SetGroundForPlayersOutRoomPropertiesSystem : TrickPublisher {
    void Execute(Batch) {
        for (const RoomKey slot : Keys::kGrounds) {
            Publish(slot, "");
        }
    }
};

// From the cards rather than the pile on the screen, which lacks those that are still in flight.
struct SetOutForPlayersOutRoomPropertiesSystem : TrickPublisher {
    void Execute(Batch) {
        const int winner = core.Get<MaxScorePlayer>().value;
        GameContext::Group pile = game.With<GroundPileState>();
        const GameContext::Group earlier = CardsOf<OutStatePile>(winner);
        // The property holds everything the seat has won, so the new trick is joined with the
        // earlier ones. With 4 cards on the ground and 8 won before, 12 ids are written. Seat 3
        // writes to slot 2, since slots count from 0.
        pile.insert(pile.end(), earlier.begin(), earlier.end());
        Publish(Keys::kOuts[winner - 1], ListText(IdsOf(pile)));
    }
};

using TurnPublisher = StepPublisher<MatchStep::NextTurn, Added<RoomServerMessageTurn>>;

struct SetTurnRoomPropertiesSystem : TurnPublisher {
    // The turn's holder is still the seat that has just played, so the next seat is counted from
    // there.
    void Execute(Batch) { Publish(Keys::turn, NextSeat(SeatOf(game.Holder<Turn>()))); }
};

struct SetTurnCounterRoomPropertiesSystem : TurnPublisher {
    // The counter is read before the room's change comes back: after the second card it is still
    // 2, and 3 is written.
    void Execute(Batch) { Publish(Keys::turnCounter, game.Get<TurnCounter>().value + 1); }
};

struct SetTimeOfStartTurnRoomPropertiesSystem : TurnPublisher {
    void Execute(Batch) { PublishClock(Keys::StartTurnTime, kAfterCard); }
};

// After a seventh trick too: that turn is what ends the hand.
struct SetTurnForNewSetRoomPropertiesSystem : TrickPublisher {
    // The winner leads, so the counter returns to 1 rather than going up, and the longer wait
    // leaves time for the trick to be cleared.
    void Execute(Batch) { PublishLead(core.Get<MaxScorePlayer>().value, kAfterTrick); }
};

}  // namespace

Feature LeadPublishers() {
    return Feature::Of<SetFirstTurnRoomPropertiesSystem, SetNoneZamineRoomPropertiesSystem,
                       SetZamineRoomPropertiesSystem>();
}

// The order here is the order of the writes. The hand loses its card before the ground gains it,
// and a finished trick is cleared and credited to its winner before the next lead goes out.
Feature PlayPublishers() {
    return Feature::Of<SetHandCardsAfterSendCardFromHandToGroundRoomPropertiesSystem,
                       SetGroundCardsAfterSendCardFromHandToGroundRoomPropertiesSystem,
                       SetGroundForPlayersOutRoomPropertiesSystem,
                       SetOutForPlayersOutRoomPropertiesSystem, SetTurnRoomPropertiesSystem,
                       SetTurnCounterRoomPropertiesSystem, SetTimeOfStartTurnRoomPropertiesSystem,
                       SetTurnForNewSetRoomPropertiesSystem>();
}

}  // namespace zidu
