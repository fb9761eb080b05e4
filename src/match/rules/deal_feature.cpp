// The master draws the cards and marks them. They move when their keys come back from the room.
#include "match/match_features.h"
#include "match/rules/card_rules.h"
#include "match/rules/match_access.h"
#include "shell/components/deal.h"

namespace zidu {
namespace {

// Draws at random until the seat holds `size` cards or the deck is empty, and marks them all.
void FillHand(WorldAccess& worlds, int seat, int size) {
    GameContext::Group hand = CardsOf<PlayerId>(seat);
    std::erase_if(hand, [](GameEntity card) { return card.Has<DeckState>(); });
    while (std::ssize(hand) < size && worlds.game.Count<DeckState>() > 0) {
        const GameEntity card = worlds.engine.random.Pick(worlds.game.With<DeckState>());
        hand.push_back(card.Clear<DeckState>().Replace<PlayerId>(seat));
    }
    for (const GameEntity card : hand) {
        card.Raise<HandStateForDeal>();
    }
}

struct SetHandStateForDealCardSystem : ReactiveSystem<Added<DealOrder>> {
    bool Filter(Entity) const { return ActsAsMaster(); }

    void Execute(Batch) {
        if (RoomAwaits(MatchStep::Deal) && game.Count<DeckState>() > 0) {
            for (int seat = 1; seat <= kSeatCount; ++seat) {
                FillHand(*this, seat, kCardsPerSuit);
            }
        }
        // Also for an order that came twice and drew nothing: it is still to be cleared.
        if (game.Count<DeckState>() == 0 && game.Count<PlayerId>() == kCardCount) {
            game.Create<DeckStateAfterDeal>();
        }
    }
};

struct GiveCardsToHakemForSetZiduSystem : ReactiveSystem<Added<MustSetZidu>> {
    bool Filter(Entity) const {
        return MasterOwes(MatchStep::Draw) && game.Count<DeckState>() == kCardCount;
    }

    void Execute(Entity hakem) {
        FillHand(*this, SeatOf(hakem), kHakemFirstCards);
        game.Create<DeckStateAfterDeal>();
    }
};

}  // namespace

Feature DealCardFeature() { return Feature::Of<SetHandStateForDealCardSystem>(); }

Feature ZiduFeature() { return Feature::Of<GiveCardsToHakemForSetZiduSystem>(); }

}  // namespace zidu
