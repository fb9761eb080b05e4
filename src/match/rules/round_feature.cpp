// Every client follows the trick for itself; only the master publishes its outcome.
#include "match/match_features.h"
#include "match/rules/card_rules.h"
#include "match/rules/match_access.h"
#include "shell/components/card_views.h"
#include "shell/components/deal.h"
#include "shell/components/match.h"
#include "shell/components/room_messages.h"
#include "shell/components/scores.h"
#include "shell/components/timers.h"
#include "shell/components/turns.h"

namespace zidu {
namespace {

// Works out the trick's leader afresh whenever a card reaches the table, from all the cards there
// rather than the new one alone.
struct CalculateEachStepOfSetMaxScorePlayerSystem : ReactiveSystem<Added<GroundPileState>> {
    void Execute(Batch) {
        Trick trick{};
        for (const Entity card : game.With<GroundPileState>()) {
            // Seat 1 goes to index 0; a seat that has not played keeps 0.
            trick.at(HolderOf(card) - 1) = card.Get<CardId>().value;
        }
        const Zidu* trump = game.Find<Zidu>();
        core.Replace<MaxScorePlayer>(
            TrickWinner(trick, LedSuit(), trump ? SuitOf(trump->value) : CardSymbolType::None));
    }
};

struct GroundCardViewForMaxScoreSystem : ReactiveSystem<Added<MaxScorePlayer>> {
    void Execute(Entity winner) {
        for (const GameEntity card : game.With<GroundPileState>()) {
            // The flag is set both ways, so when the lead passes on, the former leader's card goes
            // dark.
            card.SetFlag<EnableDarkSkin>(HolderOf(card) != winner.Get<MaxScorePlayer>().value);
        }
    }
};

struct CollectCardsInEndOfSetSystem : ReactiveSystem<Added<MaxScorePlayer>> {
    bool Filter(Entity) const {
        // This is the last position of the trick; before it, the leader is only provisional.
        const TurnCounter* counter = game.Find<TurnCounter>();
        return counter != nullptr && counter->value == kSeatCount;
    }

    void Execute(Entity winner) {
        // The old TopCard goes first, so at most one card is left with the flag.
        game.Holder<TopCard>().Clear<TopCard>();
        const auto winning = CardsOf<GroundPileState>(winner.Get<MaxScorePlayer>().value);
        if (!winning.empty()) {
            winning.back().Raise<TopCard>();
        }
        // The counter alone does not prove that every seat's card is here, so the table is counted
        // before the message is raised.
        if (game.Count<GroundPileState>() == kSeatCount) {
            game.Raise<RoomServerMessagePlayerDeck>();
        }
    }
};

// Asks the room, because a rejoin also brings the count of a hand that is not yet in it.
struct NewRoundSystem : ReactiveSystem<Added<TotalRound>> {
    // A count of zero means that no hand has been finished yet.
    bool Filter(Entity hands) const {
        return hands.Get<TotalRound>().value != 0 && RoomAwaits(MatchStep::Reset);
    }

    void Execute(Batch) { core.Raise<ResetTimer>().Replace<CoreTimer>(0.0); }
};

}  // namespace

Feature RoundFeature() {
    // The two systems after the first react to the MaxScorePlayer that it writes.
    return Feature::Of<CalculateEachStepOfSetMaxScorePlayerSystem, GroundCardViewForMaxScoreSystem,
                       CollectCardsInEndOfSetSystem, NewRoundSystem>();
}

}  // namespace zidu
